#pragma once

#include <string>

namespace purr {

/// What the system round the app does for it. The window is one; the app's is `service<Desktop>()`.
class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Shows an address in the browser. False when that could not be done.
  virtual bool browse(const std::string& url) = 0;
  [[nodiscard]] virtual std::string clipboardText() const = 0;
  virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace purr
