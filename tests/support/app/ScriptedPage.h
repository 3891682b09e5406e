#pragma once

#include <map>

#include "platform/core/Owner.h"
#include "platform/page/Page.h"

namespace purr::test {

/// A page that records the app's calls and answers as it has been told to.
class ScriptedPage final : public Page {
 public:
  struct Call {
    std::string function;
    std::vector<Json> arguments;

    bool operator==(const Call&) const = default;
  };

  [[nodiscard]] bool isAvailable() const override { return available; }
  void call(const std::string& function, const std::vector<Json>& arguments) override;
  void expose(const std::string& name, Lifetime owner, Handler handler) override;

  /// Calls a handler of the app at once, and tells whether there is one by that name.
  bool invoke(const std::string& name, const Json& first, const Json& second = {}) const;
  /// From now on each call of `function` is answered on the next frame by invoking the handler `name`.
  void answer(const std::string& function, std::string name, Json first, Json second = {});

  bool available = true;
  /// Every call that the app has made, oldest first, even while the page was not available.
  std::vector<Call> calls;

 private:
  struct Exposed {
    Lifetime owner;
    Handler handler;
  };

  std::map<std::string, Exposed> _exposed;
  std::map<std::string, Callback> _answers;
  Owner _events;
};

}  // namespace purr::test
