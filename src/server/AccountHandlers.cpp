#include "server/AccountHandlers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "server/Refusal.h"
#include "server/Replies.h"
#include "server/Username.h"

namespace purr::server::handlers {
namespace {

using nlohmann::json;

constexpr std::size_t kGuestPasswordBytes = 24;
constexpr std::size_t kResetPasswordBytes = 6;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxNameLength = 32;
constexpr std::size_t kMaxEmailLength = 254;

bool isOneLine(std::string_view text, std::size_t maxLength) {
  return usernames::characterCount(text) <= maxLength &&
         std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

/// The scoreboards' sentinel, and every name that a guest may be given, or one that looks like them. A
/// guest's number reads the same in the digits of any script.
bool isReserved(const std::string& username) {
  const usernames::LookAlikeKeys keys = usernames::lookAlikeKeys(usernames::withDigitValues(username));
  static const usernames::LookAlikeKeys guest = usernames::lookAlikeKeys("guest");
  static const usernames::LookAlikeKeys digits = usernames::lookAlikeKeys("0123456789");
  static const usernames::LookAlikeKeys sentinel = usernames::lookAlikeKeys(Scoreboards::kSentinel);
  const auto reserved = [](const std::string& name, const std::string& guest, const std::string& digits,
                           const std::string& sentinel) {
    const bool guestLike = name.starts_with(guest) && name.size() > guest.size() &&
                           name.find_first_not_of(digits, guest.size()) == std::string::npos;
    return guestLike || name == sentinel;
  };
  return reserved(keys.folded, guest.folded, digits.folded, sentinel.folded) ||
         reserved(keys.asWritten, guest.asWritten, digits.asWritten, sentinel.asWritten);
}

void checkSpelling(const std::string& username) {
  switch (usernames::flawOf(username, kMaxNameLength)) {
    case usernames::Flaw::Missing:
      throw Refusal(Refused::NameMissing);
    case usernames::Flaw::TooLong:
      throw Refusal(Refused::NameTooLong, kMaxNameLength);
    case usernames::Flaw::Invisible:
      throw Refusal(Refused::NameInvisible);
    case usernames::Flaw::Overmarked:
      throw Refusal(Refused::NameOvermarked, usernames::kMostMarksOnALetter);
    case usernames::Flaw::Padded:
      throw Refusal(Refused::NamePadded);
    case usernames::Flaw::StartsWithMark:
      throw Refusal(Refused::NameStartsWithMark);
    case usernames::Flaw::None:
      break;
  }
}

void checkFree(Call& call, const std::string& username) {
  if (isReserved(username)) {
    throw Refusal(Refused::NameReserved);
  }
  if (const auto taken = call.accounts.findByName(username)) {
    if (usernames::folded(taken->username) == usernames::folded(username)) {
      throw Refusal(Refused::NameTaken);
    }
    throw Refusal(Refused::NameLooksTaken);
  }
}

struct Registration {
  std::string username;
  std::string password;
  std::string email;
  std::string displayName;
};

Registration readRegistration(Call& call) {
  Registration form{.username = call.body.text("usernameRegister"),
                    .password = call.body.text("password"),
                    .email = call.body.text("email"),
                    .displayName = call.body.textOrEmpty("nameDisplay")};
  checkSpelling(form.username);
  if (!isOneLine(form.displayName, kMaxNameLength)) {
    throw Refusal(Refused::DisplayNameTooLong, kMaxNameLength);
  }
  if (usernames::characterCount(form.password) < kMinPasswordLength) {
    throw Refusal(Refused::PasswordTooShort, kMinPasswordLength);
  }
  if (form.email.empty() || !isOneLine(form.email, kMaxEmailLength)) {
    throw Refusal(Refused::EmailNotValid);
  }
  checkFree(call, form.username);
  return form;
}

json loggedIn(const Call& call, const Account& account, const std::string& sessionId) {
  json reply = replies::profile(account, call.now);
  reply["sessionID"] = sessionId;
  return reply;
}

}  // namespace

Account sessionAccount(Call& call) {
  const auto account = call.accounts.findBySession(call.body.textOrEmpty("sessionId"));
  const std::string username = call.body.textOrEmpty("username");
  // A request built while the registration was under way still carries the guest's name.
  if (!account || (username != account->username && username != account->guestName()) ||
      (call.body.has("docId") && call.body.text("docId") != account->docId())) {
    throw Refusal(Refused::SessionNotValid);
  }
  return *account;
}

json createGuest(Call& call) {
  Account account = call.accounts.create();
  const std::string password = secrets::randomToken(kGuestPasswordBytes);
  account.passwordHash = secrets::hashToken(password);
  call.accounts.save(account);

  json reply = loggedIn(call, account, call.accounts.openSession(account));
  reply["passwordGuest"] = password;
  return reply;
}

json registerUser(Call& call) {
  const bool fromGuest = call.body.flag("fFromGuest");
  // Read before the hash, so that a refused form costs none, and again after it, as the name may have been
  // taken or the session closed meanwhile.
  const auto readAll = [&] {
    Registration form = readRegistration(call);
    Account account = fromGuest ? sessionAccount(call) : Account{};
    if (fromGuest && !account.guest) throw Refusal(Refused::AlreadyRegistered);
    return std::pair{std::move(form), std::move(account)};
  };
  std::string password;
  call.database.transact([&] { password = readAll().first.password; });
  const std::string hash =
      call.passwords.hash([&] { return secrets::hashPassword(password, call.config.hashCost); });

  json reply;
  call.database.transact([&] {
    auto [form, account] = readAll();
    if (!fromGuest) account = call.accounts.create();
    call.scoreboards.rename(account.username, form.username);
    account.guest = false;
    account.username = form.username;
    account.email = form.email;
    account.displayName = form.displayName;
    account.passwordHash = hash;
    if (fromGuest) account.coins += rules::kRegistrationCoins;
    call.accounts.save(account);
    // The guest's password no longer opens the account, so neither does a session that it opened elsewhere.
    const std::string sessionId =
        fromGuest ? call.body.text("sessionId") : call.accounts.openSession(account);
    call.accounts.closeAllSessions(account, sessionId);
    reply = loggedIn(call, account, sessionId);
  });
  return reply;
}

json authenticate(Call& call) {
  const std::string username = call.body.textOrEmpty("username");
  const std::string password = call.body.textOrEmpty("password");
  const auto opened = [&](const Account& account) {
    json reply = loggedIn(call, account, call.accounts.openSession(account));
    if (account.guest) reply["passwordGuest"] = password;
    return reply;
  };
  // Read without a transaction, so that a wrong guess takes no lock at all.
  const std::optional<Account> account = call.accounts.findByName(username);
  if (!account) throw Refusal(Refused::PasswordMismatch);
  // A guest's password is a long random token, which no one guesses and a quick hash checks, so a guest's
  // silent login never waits for anyone.
  const bool matched =
      secrets::isSlow(account->passwordHash)
          ? call.passwords.check(account->id, call.now,
                                 [&] { return secrets::matchesHash(password, account->passwordHash); })
          : secrets::matchesHash(password, account->passwordHash);
  if (!matched) throw Refusal(Refused::PasswordMismatch);

  json reply;
  call.database.transact([&] {
    // A reset, or another account taking the name, since the check: the password opens nothing now.
    const auto current = call.accounts.findByName(username);
    if (!current || current->id != account->id || current->passwordHash != account->passwordHash) {
      throw Refusal(Refused::PasswordMismatch);
    }
    reply = opened(*current);
  });
  return reply;
}

json resetPassword(Call& call) {
  const std::string username = call.body.text("userName");
  const auto registered = [&] {
    auto account = call.accounts.findByName(username);
    if (!account || account->guest) throw Refusal(Refused::NoSuchPlayer);
    if (!call.config.sendMail) throw Refusal(Refused::NoMail);
    return *account;
  };
  call.database.transact([&] { (void)registered(); });
  const std::string password = secrets::randomToken(kResetPasswordBytes);
  const std::string hash =
      call.passwords.hash([&] { return secrets::hashPassword(password, call.config.hashCost); });

  call.database.transact([&] {
    // The new password is random, so it may go to whichever account holds the name by now.
    Account account = registered();
    account.passwordHash = hash;
    call.accounts.save(account);
    // Whoever held the old password may have opened them.
    call.accounts.closeAllSessions(account);
    // If the mail cannot be written this throws, and the old password stands.
    call.config.sendMail(
        fmt::format("To: {}\nSubject: Your Purrvana password\n\nUsername: {}\nNew password: {}\n\n",
                    account.email, account.username, password));
  });
  return {{"success", true}};
}

json userData(Call& call, Account& account) {
  return replies::profile(account, call.now);
}

json logout(Call& call, Account& /*account*/) {
  call.accounts.closeSession(call.body.text("sessionId"));
  return json::object();
}

}  // namespace purr::server::handlers
