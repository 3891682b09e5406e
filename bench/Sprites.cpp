/*
 * Draws the same swarm of moving discs through the display tree and through SDL's renderer, and
 * compares the median frame times. Both paths take their positions from placeOf and their timing
 * from timeFrames, and both end a frame with Painter::finish, so they differ in how they draw and
 * not in what. Each round builds and tears down its own window and picture, while the times gather
 * over all rounds.
 */
#include <SDL.h>

#include <stdexcept>

#include "Benchmarks.h"
#include "Measure.h"
#include "platform/core/Context.h"
#include "platform/display/Image.h"
#include "platform/display/Screen.h"
#include "platform/render/Painter.h"
#include "platform/runtime/Window.h"

namespace purr::bench {
namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 16;
constexpr int kRounds = 4;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 40;

// The remainders keep a sprite wholly inside the window: x is at most 1263.25, which puts its
// right edge at 1279.25 of 1280. Sprite 100 in frame 1 gives 3703 % 1264 + 0.25 = 1175.25. The
// quarter keeps sprites off whole pixels.
Point placeOf(int sprite, int frame) {
  return {(sprite * 37 + frame * 3) % (kWidth - kSide) + 0.25,
          (sprite * 91 + frame * 2) % (kHeight - kSide) + 0.25};
}

void timeFrames(std::vector<double>& times, const Callback& frame) {
  // These frames run untimed, so that one-off work such as first uploads and growing buffers stays
  // out of the samples.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (int i = 0; i < kFrames; ++i) {
    const Stopwatch watch;
    frame();
    times.push_back(watch.milliseconds());
  }
}

/// Gives the allocations of the last frame.
std::size_t drawWithDisplayTree(std::vector<double>& times) {
  const Window window("", kWidth, kHeight, Window::Mode::Offscreen);
  Context context;
  Screen& screen = Screen::open(kWidth, kHeight);
  const Texture texture = Texture::fromBitmap(Bitmap::disc(kSide / 2));
  auto& swarm = screen.gpuStage().add<Container>();
  for (int i = 0; i < kSprites; ++i) swarm.add<Image>(texture);
  swarm.animate(1s).x(1).swing();
  // The counter lives in the closure, hence mutable. The children were added in order, so index i
  // is sprite i.
  swarm.eachFrame([&swarm, frame = 0](Seconds /*time*/) mutable {
    ++frame;
    for (int i = 0; i < kSprites; ++i) swarm.children()[i]->setPosition(placeOf(i, frame));
  });

  std::size_t allocated = 0;
  timeFrames(times, [&] {
    const std::size_t before = allocations();
    context.step();
    screen.draw(kWidth, kHeight);
    Painter::finish();
    // Overwritten in each frame, so what remains comes from the last one, long after the warm-up.
    allocated = allocations() - before;
  });
  return allocated;
}

void drawWithSdl(std::vector<double>& times) {
  const Window video("", 1, 1, Window::Mode::Offscreen);
  // SDL reads the driver and batching hints when it creates a renderer and the scale quality when
  // it creates a texture, so all three are set first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
  // Declared after the window, so it is destroyed before it. Destroying the renderer also frees
  // its textures.
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
  if (!renderer) throw std::runtime_error(SDL_GetError());
  SDL_Texture* texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  // The last argument is the length of a row in bytes: 16 pixels of 4 bytes make 64.
  SDL_UpdateTexture(texture, nullptr, Bitmap::disc(kSide / 2).rgba(), kSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  int frame = 0;
  timeFrames(times, [&] {
    ++frame;
    SDL_RenderClear(renderer.get());
    for (int i = 0; i < kSprites; ++i) {
      const Point place = placeOf(i, frame);
      const SDL_FRect area{static_cast<float>(place.x), static_cast<float>(place.y), kSide, kSide};
      SDL_RenderCopyF(renderer.get(), texture, nullptr, &area);
    }
    // With batching on, SDL holds the copies back. Without the flush, Painter::finish would wait
    // for work that GL had not been given.
    SDL_RenderFlush(renderer.get());
    Painter::finish();
  });
}

}  // namespace

void sprites() {
  std::vector<double> ours;
  std::vector<double> sdl;
  std::size_t allocated = 0;
  for (int round = 0; round < kRounds; ++round) {  // in turns, so that both meet the same load
    // The highest count of the rounds is kept, so one round that allocates is enough to show.
    allocated = std::max(allocated, drawWithDisplayTree(ours));
    drawWithSdl(sdl);
  }
  report("sprites_ms", median(ours));
  report("sprites_vs_sdl", median(ours) / median(sdl));
  report("steady_frame_allocations", static_cast<double>(allocated));
}

}  // namespace purr::bench
