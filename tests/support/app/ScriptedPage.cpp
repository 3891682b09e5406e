/*
 * Plays the page's side in both directions: it records the app's calls, and runs the handlers that
 * the app exposed, at once or as a prepared answer.
 */
#include "support/app/ScriptedPage.h"

namespace purr::test {

void ScriptedPage::call(const std::string& function, const std::vector<Json>& arguments) {
  calls.push_back({function, arguments});
  const auto found = _answers.find(function);
  if (available && found != _answers.end()) _events.after(Seconds::zero(), found->second);
}

void ScriptedPage::expose(const std::string& name, Lifetime owner, Handler handler) {
  _exposed[name] = {std::move(owner), std::move(handler)};
}

bool ScriptedPage::invoke(const std::string& name, const Json& first, const Json& second) const {
  const auto found = _exposed.find(name);
  // A handler whose owner is gone counts as missing.
  if (found == _exposed.end() || !found->second.owner.alive()) return false;
  const Handler handler = found->second.handler;  // it may replace itself
  handler(first, second);
  return true;
}

void ScriptedPage::answer(const std::string& function, std::string name, Json first, Json second) {
  // The name is looked up when the answer runs, so its handler may be exposed or replaced until
  // then.
  _answers[function] = [this, name = std::move(name), first = std::move(first), second = std::move(second)] {
    invoke(name, first, second);
  };
}

}  // namespace purr::test
