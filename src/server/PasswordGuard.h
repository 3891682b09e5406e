#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <semaphore>
#include <string>
#include <unordered_map>

#include "server/Account.h"

namespace purr::server {

/// Keeps the slow password hashes from costing the server more than they cost whoever asks for them. One
/// hashes at a time, so that no number of callers takes every core, and an account that wrong passwords were
/// tried for takes the next try only after a growing wait, which the refusal names. Neither holds a thread
/// while it waits.
class PasswordGuard {
 public:
  /// Wrong passwords in a row that cost nothing; the one after waits `kFirstWait`, and each further one twice
  /// as long, up to `kLongestWait`.
  static constexpr int kFreeTries = 5;
  static constexpr Time kFirstWait = std::chrono::seconds(1);
  static constexpr Time kLongestWait = std::chrono::minutes(1);
  /// Wrong passwords are forgotten after this long without another.
  static constexpr Time kMemory = std::chrono::minutes(15);
  /// Hashes at a time: each takes about a tenth of a second and 64 MiB, and one at a time keeps a crowd of
  /// guessers from doubling the server's memory.
  static constexpr std::ptrdiff_t kSlots = 1;
  /// When a caller that found no free slot is told to try again. It is refused at once rather than kept
  /// waiting, so that a crowd of guessers holds no thread that a player's call could use.
  static constexpr std::chrono::milliseconds kBusyRetry{500};

  /// Whether `verify`, a slow check of a password of the account `accountId`, succeeds. Throws a `Refusal`
  /// when the account must wait, or when no slot is free; in both cases `verify` does not run.
  [[nodiscard]] bool check(std::int64_t accountId, Time now, const std::function<bool()>& verify);
  /// The slow hash that `make` makes, in a free slot; throws a `Refusal` when none is free.
  [[nodiscard]] std::string hash(const std::function<std::string()>& make);

 private:
  struct Tries {
    int wrong = 0;
    int running = 0;
    Time lastWrong{0};
    Time nextTry{0};
  };

  void admit(std::int64_t accountId, Time now);
  void record(std::int64_t accountId, Time now, bool matched);
  void forgetOld(Time now);
  void forgetIfClear(std::int64_t accountId);
  template <typename Work>
  auto inSlot(const Work& work);

  std::mutex _guard;
  std::unordered_map<std::int64_t, Tries> _tries;
  std::counting_semaphore<kSlots> _slots{kSlots};
};

}  // namespace purr::server
