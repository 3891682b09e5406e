#include "server/PasswordGuard.h"

#include <algorithm>

#include "server/Refusal.h"

namespace purr::server {
namespace {

/// How many accounts may be followed before those with nothing left to wait for are swept out. It is no
/// cap: the accounts still waiting stay, however many there are.
constexpr std::size_t kSweepAbove = 4'096;

/// A wait as the player reads it: whole seconds, at least one.
std::string inSeconds(Time wait) {
  const auto seconds = std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(wait).count());
  return seconds == 1 ? std::string("1 second") : fmt::format("{} seconds", seconds);
}

Time waitAfter(int wrong) {
  const int doublings = std::min(wrong - PasswordGuard::kFreeTries, 16);
  return std::min(PasswordGuard::kLongestWait, PasswordGuard::kFirstWait * (1 << doublings));
}

}  // namespace

template <typename Work>
auto PasswordGuard::inSlot(const Work& work) {
  if (!_slots.try_acquire()) {
    throw Refusal(Refused::PasswordsBusy, inSeconds(std::chrono::duration_cast<Time>(kBusyRetry)));
  }
  struct Release {
    std::counting_semaphore<kSlots>& slots;
    ~Release() { slots.release(); }
  } release{_slots};
  return work();
}

bool PasswordGuard::check(std::int64_t accountId, Time now, const std::function<bool()>& verify) {
  admit(accountId, now);
  bool matched = false;
  try {
    matched = inSlot(verify);
  } catch (...) {
    const std::scoped_lock lock(_guard);
    --_tries[accountId].running;
    forgetIfClear(accountId);
    throw;
  }
  record(accountId, now, matched);
  return matched;
}

std::string PasswordGuard::hash(const std::function<std::string()>& make) {
  return inSlot(make);
}

void PasswordGuard::admit(std::int64_t accountId, Time now) {
  const std::scoped_lock lock(_guard);
  if (_tries.size() >= kSweepAbove) forgetOld(now);
  Tries& tries = _tries[accountId];
  // The wall clock may be set back, which must stretch neither a wait past the longest nor the memory of
  // wrong tries past its length.
  tries.nextTry = std::min(tries.nextTry, now + kLongestWait);
  tries.lastWrong = std::min(tries.lastWrong, now);
  if (now - tries.lastWrong > kMemory) tries.wrong = 0;
  if (now < tries.nextTry) throw Refusal(Refused::PasswordTriedTooOften, inSeconds(tries.nextTry - now));
  // Tries sent together count as wrong until they are known, so that a crowd of them gets no more than one.
  if (tries.running > 0 && tries.wrong + tries.running >= kFreeTries) {
    throw Refusal(Refused::PasswordTriedTooOften, inSeconds(kFirstWait));
  }
  ++tries.running;
}

void PasswordGuard::record(std::int64_t accountId, Time now, bool matched) {
  const std::scoped_lock lock(_guard);
  Tries& tries = _tries[accountId];
  --tries.running;
  if (matched) {
    tries.wrong = 0;
    tries.nextTry = Time(0);
  } else {
    ++tries.wrong;
    tries.lastWrong = now;
    if (tries.wrong >= kFreeTries) tries.nextTry = now + waitAfter(tries.wrong);
  }
  forgetIfClear(accountId);
}

void PasswordGuard::forgetIfClear(std::int64_t accountId) {
  const auto found = _tries.find(accountId);
  if (found != _tries.end() && found->second.running == 0 && found->second.wrong == 0) _tries.erase(found);
}

void PasswordGuard::forgetOld(Time now) {
  std::erase_if(_tries, [now](const auto& entry) {
    const Tries& tries = entry.second;
    return tries.running == 0 && now >= tries.nextTry && now - tries.lastWrong > kMemory;
  });
}

}  // namespace purr::server
