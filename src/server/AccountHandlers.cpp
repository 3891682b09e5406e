#include "server/AccountHandlers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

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

/// The scoreboards' sentinel, and every name that a guest may be given, or one that looks like them.
bool isReserved(const std::string& username) {
  const usernames::LookAlikeKeys keys = usernames::lookAlikeKeys(username);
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

// Each of these texts mentions the password, so that a slip in the form does not log the guest out.
void checkSpelling(const std::string& username) {
  switch (usernames::flawOf(username, kMaxNameLength)) {
    case usernames::Flaw::Missing:
      throw Refusal("Please choose a username to go with your password.");
    case usernames::Flaw::TooLong:
      throw Refusal(fmt::format(
          "A username can have at most {} characters. Please choose a shorter one to go with your password.",
          kMaxNameLength));
    case usernames::Flaw::Invisible:
      throw Refusal(
          "A username cannot contain invisible or control characters. Please choose another one to go with "
          "your password.");
    case usernames::Flaw::Overmarked:
      throw Refusal(fmt::format(
          "A username cannot put more than {} marks on one letter. Please choose another one to go with your "
          "password.",
          usernames::kMostMarksOnALetter));
    case usernames::Flaw::Padded:
      throw Refusal(
          "A username cannot begin or end with a space or a blank. Please remove it; your password can stay "
          "as it is.");
    case usernames::Flaw::None:
      break;
  }
}

void checkFree(Call& call, const std::string& username) {
  if (isReserved(username)) {
    throw Refusal(
        "That username is reserved for the game. Please choose another one to go with your password.");
  }
  if (const auto taken = call.accounts.findByName(username)) {
    if (usernames::folded(taken->username) == usernames::folded(username)) {
      throw Refusal("That username is already taken. If it is yours, use its password.");
    }
    throw Refusal(
        "That username looks too much like one that is already taken. Please choose another one to go with "
        "your password.");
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
    throw Refusal(
        fmt::format("A display name can have at most {} characters on one line. Please shorten it to go with "
                    "your password.",
                    kMaxNameLength));
  }
  if (usernames::characterCount(form.password) < kMinPasswordLength) {
    throw Refusal(fmt::format("Password must be at least {} characters.", kMinPasswordLength));
  }
  if (form.email.empty() || !isOneLine(form.email, kMaxEmailLength)) {
    throw Refusal("We need a valid email in case you forget your password.");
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
    throw Refusal("Session Id not valid.");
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
  const Registration form = readRegistration(call);
  Account account = fromGuest ? sessionAccount(call) : call.accounts.create();
  if (!account.guest) throw Refusal("This account is already registered.");

  call.scoreboards.rename(account.username, form.username);
  account.guest = false;
  account.username = form.username;
  account.email = form.email;
  account.displayName = form.displayName;
  account.passwordHash = secrets::hashPassword(form.password, call.config.hashCost);
  if (fromGuest) account.coins += rules::kRegistrationCoins;
  call.accounts.save(account);
  // The guest's password no longer opens the account, so neither does a session that it opened elsewhere.
  const std::string sessionId = fromGuest ? call.body.text("sessionId") : call.accounts.openSession(account);
  call.accounts.closeAllSessions(account, sessionId);
  return loggedIn(call, account, sessionId);
}

json authenticate(Call& call) {
  const auto account = call.accounts.findByName(call.body.textOrEmpty("username"));
  const std::string password = call.body.textOrEmpty("password");
  if (!account || !secrets::matchesHash(password, account->passwordHash)) {
    throw Refusal("Username/Password did not match.");
  }
  json reply = loggedIn(call, *account, call.accounts.openSession(*account));
  if (account->guest) reply["passwordGuest"] = password;
  return reply;
}

json resetPassword(Call& call) {
  auto account = call.accounts.findByName(call.body.text("userName"));
  if (!account || account->guest) throw Refusal("No registered player has that username.");
  if (!call.config.sendMail) throw Refusal("This server cannot send email.");

  const std::string password = secrets::randomToken(kResetPasswordBytes);
  account->passwordHash = secrets::hashPassword(password, call.config.hashCost);
  call.accounts.save(*account);
  // Whoever held the old password may have opened them.
  call.accounts.closeAllSessions(*account);
  // If the mail cannot be written this throws, and the old password stands.
  call.config.sendMail(
      fmt::format("To: {}\nSubject: Your Purrvana password\n\nUsername: {}\nNew password: {}\n\n",
                  account->email, account->username, password));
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
