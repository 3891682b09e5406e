#pragma once

#include <memory>

#include "platform/core/Desktop.h"
#include "platform/core/Geometry.h"

struct SDL_Cursor;
struct SDL_Window;

namespace purr {

/// A resizable window with its GL context, which is current for as long as the window lives.
class Window final : public Desktop {
 public:
  enum class Mode { Shown, Offscreen };

  /// Throws, with one line for the player, when there is no display or no GL.
  Window(const std::string& title, int width, int height, Mode mode = Mode::Shown);
  ~Window() override;

  /// In device pixels.
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  /// The device pixels to one of the units in which the mouse is reported.
  [[nodiscard]] double density() const;
  /// Of its display, in device pixels.
  [[nodiscard]] Point fullScreenSize() const;
  [[nodiscard]] bool minimized() const;

  /// Shows what has been drawn, at the display's next refresh where the driver can wait for that.
  void present();
  void setHandCursor(bool hand);

  bool browse(const std::string& url) override;
  [[nodiscard]] std::string clipboardText() const override;
  void setClipboardText(const std::string& text) override;

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _gl;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
  bool _showsHand = false;
};

}  // namespace purr
