#pragma once

#include <string>

#include "platform/core/Context.h"

namespace purr::game {

/// The social network's login. Only the web page has one, and it logs in by itself.
class FBH {
 public:
  static void init() {}
  static void login() {}

  /// The player's id in the network, once the page has reported it.
  [[nodiscard]] static std::string& id() { return appState<FBH>()._id; }

 private:
  std::string _id;
};

}  // namespace purr::game
