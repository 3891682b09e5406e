/*
 * Keeps a list of named holds and delays callbacks until it is empty. Removing the last hold emits
 * `emptyDlg`, which wakes the callers that found a hold in place.
 */
#include "game/helpers/ClientQueue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Context.h"

namespace purr::game {
namespace {

/// Lets a hold that the same answer is about to cause come first.
constexpr Seconds kLookDelay = 0.1s;

}  // namespace

ClientQueue& ClientQueue::inst() {
  return appState<ClientQueue>();
}

void ClientQueue::addDlgHold(std::string_view name) {
  _rgstHold.emplace_back(name);
}

void ClientQueue::removeDlgHold(std::string_view name) {
  const auto hold = std::ranges::find(_rgstHold, name);
  if (hold == _rgstHold.end()) throw std::logic_error("removing dlg hold that's not there");
  // Erases one entry only, so a name held twice still blocks after one removal.
  _rgstHold.erase(hold);
  if (_rgstHold.empty()) emptyDlg.emit();
}

void ClientQueue::ensureEmptyDlg(const Owner& owner, Callback callback) {
  owner.after(kLookDelay, [this, &owner, callback = std::move(callback)] {
    // Checked when the delay ends, not at the call, so holds added meanwhile count.
    if (_rgstHold.empty()) {
      callback();
    } else {
      emptyDlg.once(owner, callback);
    }
  });
}

}  // namespace purr::game
