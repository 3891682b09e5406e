#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

namespace purr {

enum class GpuProfile { BaselineConstrained, BaselineExtended };

/// What the runtime tells the app about itself and its device.
struct RuntimeInfo {
  /// Three letters for the system, then a number.
  std::string version = "LNX 1.0";
  /// The application descriptor, as XML.
  std::optional<std::string> descriptor;
  /// In device pixels.
  Point fullScreenSize;
};

/// The system as the game sees it: `service<Runtime>()`.
class Runtime {
 public:
  explicit Runtime(RuntimeInfo info) : _info(std::move(info)) {}

  /// An application descriptor whose `versionNumber` is `version`.
  [[nodiscard]] static std::string describe(std::string_view name, std::string_view version);

  [[nodiscard]] const std::string& version() const { return _info.version; }
  [[nodiscard]] Point fullScreenSize() const { return _info.fullScreenSize; }
  /// The text of the descriptor's first element of that name in the descriptor's own namespace, if any.
  [[nodiscard]] std::optional<std::string> descriptorText(std::string_view element) const;

  /// Only recorded: the painter needs no more than the lower profile offers.
  [[nodiscard]] GpuProfile gpuProfile() const { return _gpuProfile; }
  void setGpuProfile(GpuProfile profile) { _gpuProfile = profile; }

  /// Ends the app once the running event has been handled, with that exit status.
  void exit(int status = 0) {
    _exiting = true;
    _exitStatus = status;
  }
  [[nodiscard]] bool exiting() const { return _exiting; }
  [[nodiscard]] int exitStatus() const { return _exitStatus; }

  /// Shows an http or https address in the browser. Any other is logged and left unopened.
  static void openUrl(const std::string& url);

  /// The window has the keyboard again, or has lost it. An app starts out active.
  Signal<> activated;
  Signal<> deactivated;

 private:
  RuntimeInfo _info;
  GpuProfile _gpuProfile = GpuProfile::BaselineConstrained;
  bool _exiting = false;
  int _exitStatus = 0;
};

}  // namespace purr
