#include "platform/runtime/FatalError.h"

#include <SDL.h>

namespace purr {
namespace {

/// The message box breaks lines only where it is told to.
constexpr std::size_t kLineLength = 72;

std::string wrap(const std::string& text) {
  std::string wrapped;
  std::size_t lineStart = 0;
  std::size_t lastSpace = std::string::npos;
  for (const char letter : text) {
    if (letter == ' ') lastSpace = wrapped.size();
    wrapped += letter;
    if (wrapped.size() - lineStart > kLineLength && lastSpace != std::string::npos && lastSpace > lineStart) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
    }
  }
  return wrapped;
}

}  // namespace

void showFatalError(const std::string& title, const std::string& text) {
  // SDL opens a display of its own for this, so it serves also when the error came before any window.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrap(text).c_str(), nullptr);
}

}  // namespace purr
