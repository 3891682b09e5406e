#pragma once

#include <functional>
#include <string>

namespace purr::game {

/// Tells the player that the app cannot go on, and ends it once that has been read. Filled in from above.
class FatalLoadError {
 public:
  using Presenter = std::function<void(const std::string& message)>;

  static void setPresenter(Presenter presenter);
  static void report(const std::string& message);
};

}  // namespace purr::game
