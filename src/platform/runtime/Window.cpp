/*
 * Opens an SDL window with an OpenGL ES 2 context and answers the app's questions about size,
 * cursor, clipboard and browser. Construction follows the order of the members: Video sets the
 * hints and starts SDL, then come the window, its context and the cursor, each needing the one
 * before. A failure at one of the first three throws through fail. Window units and device pixels
 * may differ, and density() converts between them.
 */
#include "platform/runtime/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Painter.h"

namespace purr {
namespace {

constexpr std::string_view kAdviceGl = "install the graphics driver of the system, such as Mesa's";

[[noreturn]] void fail(std::string_view what, std::string_view advice) {
  // SDL_GetError tells of the latest error, so this has to be called before any other SDL call can
  // replace it.
  throw std::runtime_error(fmt::format("{} ({}): {}", what, SDL_GetError(), advice));
}

/// Left to choose, SDL would fall back on a driver that shows nothing. The environment still overrides this.
const char* driversThatShow() {
  // Without a runtime directory, merely trying Wayland prints a complaint.
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Xlib ends the program at a refused request, such as for a GL context. SDL can report that instead.
void surviveXErrors() {
  using Handler = int (*)(void* display, void* error);
  // Found by name at run time, so nothing here links to Xlib; where the symbol is not found,
  // nothing is done. The handler keeps the program alive simply by returning.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "XSetErrorHandler")) {
    reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
  }
}

/// The GL driver keeps memory until exit; unloaded before that, it would look like a leak of ours.
void keepDriverLoaded() {
  std::vector<std::string> libraries;
  // The names are only collected during the walk, and the libraries opened after it, so the loader
  // is not called from inside its own callback. Returning 0 continues the walk.
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    const bool isDriver = library.ends_with("_dri.so") || library.find("libEGL_mesa") != std::string::npos;
    // NOLOAD finds the library only if it is loaded already, and NODELETE then makes it stay,
    // whatever is closed later.
    if (isDriver) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

SDL_Window* createWindow(const std::string& title, int width, int height, Window::Mode mode) {
  // SDL picks the window's pixel format from these attributes, so they must be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // With ALLOW_HIGHDPI the window may have more pixels than units, which is why sizes are asked of
  // the drawable.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Window::Mode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) fail("Cannot open a window with OpenGL ES 2", kAdviceGl);
  return window;
}

}  // namespace

// SDL_Init reads the video driver hint, so the hints come before it.
Window::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    // Overrides even a driver named in the environment, so an offscreen run does not open on a
    // real display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversThatShow());
  }
  // Else SDL would report a touch a second time, as a mouse event, and InputPump would pass on
  // both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the app.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  surviveXErrors();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("Cannot open the display", "start the game on a desktop");
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, Mode mode)
    : _video(mode),
      _window(createWindow(title, width, height, mode), SDL_DestroyWindow),
      _gl(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
      _hand(nullptr, SDL_FreeCursor) {
  if (!_gl) fail("Cannot draw with OpenGL ES 2", kAdviceGl);
  // Comes after the context, whose creation loads the driver.
  keepDriverLoaded();
  _hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  // Applies to the current context, which the new one became on creation. A refusal is ignored:
  // FramePacer still limits the pace.
  SDL_GL_SetSwapInterval(1);
}

// Members go in reverse order: cursor, context, window, and last SDL itself.
Window::~Window() = default;

int Window::pixelWidth() const {
  int width = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, nullptr);
  return width;
}

int Window::pixelHeight() const {
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), nullptr, &height);
  return height;
}

double Window::density() const {
  int width = 0;
  SDL_GetWindowSize(_window.get(), &width, nullptr);
  // 1600 pixels over 800 units give 2. A width of 0 gives 1, which avoids the division.
  return width > 0 ? static_cast<double>(pixelWidth()) / width : 1;
}

Point Window::fullScreenSize() const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0) {
    return {static_cast<double>(pixelWidth()), static_cast<double>(pixelHeight())};
  }
  // The display's size is taken as window units: 1440 at a density of 2 gives 2880 pixels.
  return {mode.w * density(), mode.h * density()};
}

bool Window::minimized() const {
  return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present() {
  // Comparing with a string_view compares the text; two plain pointers would compare addresses.
  SDL_GL_SwapWindow(_window.get());
  // With no display to wait for, unfinished frames would pile up in the driver.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) Painter::finish();
}

void Window::setHandCursor(bool hand) {
  // updateHover asks in every frame, so an unchanged cursor is left alone. Without a hand cursor
  // the default one stays.
  if (!_hand || hand == _showsHand) return;
  _showsHand = hand;
  SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());
}

bool Window::browse(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string Window::clipboardText() const {
  // SDL hands over memory that must go back through SDL_free, which the handle sees to on return.
  const Handle<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

}  // namespace purr
