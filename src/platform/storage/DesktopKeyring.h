#pragma once

#include <functional>

#include "platform/core/Time.h"
#include "platform/storage/Keyring.h"

namespace purr {

/// The desktop session's secret service. It never prompts the player, and after one failure other than
/// being locked it is left alone until `retry`.
class DesktopKeyring final : public Keyring {
 public:
  /// Items of different scopes are different items.
  explicit DesktopKeyring(std::string scope) : _scope(std::move(scope)) {}

  [[nodiscard]] std::optional<std::string> read(const std::string& item) override;
  void write(const std::string& item, const std::optional<std::string>& secret) override;
  void retry() override { _failed = false; }

 private:
  class Session;
  using Errand = std::function<std::optional<std::string>(Session&)>;

  std::optional<std::string> run(const std::string& item, Seconds patience, Errand errand);

  std::string _scope;
  bool _failed = false;
};

}  // namespace purr
