/*
 * Turns a table of animation data into clips and portraits. `createMovieClip` hooks the clip's
 * completion, so that after each run `loopIdle` sends it back to its idle frame, at once or after
 * a rest. `Galactic` also starts to bob when its first run ends. The table is not in order of id,
 * so `fromKcat` searches it by cat.
 */
#include "game/card/cat/Kcatanim.h"

#include <algorithm>
#include <stdexcept>

#include "game/helpers/AssetScale.h"
#include "game/helpers/GameLoader.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

constexpr double kBobDepth = 28;
constexpr double kAlphaSilhouette = 0.4;

void loopIdle(MovieClip& clip, int frameIdle, Seconds pause) {
  if (pause <= 0s) {
    // Without a pause the clip is never stopped: it plays on from the idle frame.
    clip.setCurrentFrame(frameIdle);
    return;
  }
  clip.pause();
  // The random part makes the rest differ from loop to loop. Meanwhile the clip stands on the
  // frame where it stopped, and it jumps to the idle frame only as it starts again.
  clip.after(pause + Seconds(chance().real()), [&clip, frameIdle] {
    clip.setCurrentFrame(frameIdle);
    clip.play();
  });
}

void bob(MovieClip& clip) {
  // The movement is measured from the height at this moment, so the clip must be in its place
  // before its first run ends.
  clip.animate(2s, Transition::EaseInOut).y(clip.y() + px(kBobDepth)).swing();
}

}  // namespace

// clang-format off
const std::array<Kcatanim, Kcat::kCount - 1> Kcatanim::rg{{
    // cat           atlas                 name       idle thumb  fps pause scale  y     x
    {Kcat::Tabby,    "angeltom",           "tom",     17,  "19",  12, 0s,   0.85,  -60, -84},
    {Kcat::Black,    "blackcool",          "black",   13,  "18",  12, 0s,   0.85,  -74,  40},
    {Kcat::Siamese,  "goldensiamesefire",  "siamese", 11,  "20",  12, 0s,   1,     -16,   0},
    {Kcat::Cool,     "blackcool",          "cool",    16,  "17",  12, 0s,   0.75, -100, -20},
    {Kcat::Dapper,   "rainbowdapperspace", "dapper",  16,  "28",  12, 0s,   0.85, -120,  48},
    {Kcat::Rainbow,  "rainbowdapperspace", "rainbow", 16,  "18",  12, 2s,   0.8,  -120,  20},
    {Kcat::Galactic, "rainbowdapperspace", "space",   11,  "14",   6, 0s,   0.9,   -80,  50},
    {Kcat::Golden,   "goldensiamesefire",  "final",    9,  "11",  12, 1s,   0.85,  -80, -24},
    {Kcat::Angel,    "angeltom",           "angel",   24,  "020", 16, 0s,   1,    -100,   0},
    {Kcat::Fire,     "goldensiamesefire",  "fire",    12,  "24",  14, 0s,   0.8,  -136, -92},
}};
// clang-format on

const Kcatanim& Kcatanim::fromKcat(Kcat kcat) {
  const auto* const found = std::ranges::find(rg, kcat, &Kcatanim::kcat);
  // The table has one entry fewer than there are cats, so callers must sort out empty spaces
  // beforehand.
  if (found == rg.end()) throw std::logic_error("An empty space has no animation");
  return *found;
}

Ref<MovieClip> Kcatanim::createMovieClip(const GameLoader& loader) const {
  auto mc = make<MovieClip>(loader.getTexturesFromAtlas(atlas, name), fps);
  MovieClip& clip = *mc;
  clip.setTouchable(false);
  clip.setScale(scale);
  // The handler refers to the clip without owning it; a `Ref` held here would let the clip keep
  // itself alive.
  clip.completed.connect(clip, [&clip, idle = frameIdle, rest = pause] { loopIdle(clip, idle, rest); });
  if (kcat == Kcat::Galactic) clip.completed.once(clip, [&clip] { bob(clip); });
  return mc;
}

Ref<Image> Kcatanim::getImageCardBack(const GameLoader& loader, bool fFound) const {
  // For `Tabby` this is "tom-19" in the atlas "angeltom". The number is text because its zeros
  // count, as in "angel-020".
  const Texture frame = loader.getTextureFromAtlas(atlas, std::string(name) + "-" + frameThumbnail);
  auto image = make<Image>(frame.trimmed());
  if (!fFound) {
    // Black hides the picture's colours and leaves only the outline of the cat.
    image->setColor(kBlack);
    image->setAlpha(kAlphaSilhouette);
  }
  return image;
}

}  // namespace purr::game
