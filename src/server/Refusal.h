#pragma once

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "protocol/LoginKept.h"

namespace purr::server {

/// Every text with which the server refuses a request or fails a call. Each "{}" is filled in where it is
/// thrown.
enum class Refused {
  // Any request
  NotText,
  NotFlag,
  NotWhole,
  NotExactly,
  NoSuchCard,
  NoSuchRequest,
  SessionNotValid,
  OthersGame,
  // Logging in and registering
  NameMissing,
  NameTooLong,
  NameInvisible,
  NameOvermarked,
  NamePadded,
  NameStartsWithMark,
  NameReserved,
  NameTaken,
  NameLooksTaken,
  DisplayNameTooLong,
  PasswordTooShort,
  EmailNotValid,
  AlreadyRegistered,
  PasswordMismatch,
  PasswordTriedTooOften,
  PasswordsBusy,
  NoSuchPlayer,
  NoMail,
  // Play
  NotEnoughCoins,
  NoCardInPlay,
  CardInPlay,
  InTournament,
  NoBonusThere,
  BonusPlayed,
  BonusStepOutOfOrder,
  BonusUnfinished,
  AchievementIncomplete,
  BankNotReady,
  BankFullyUpgraded,
  PromotionTaken,
  // A purchase's `errorMessage`
  NotStorePlatform,
  NotSold,
  PurchaseNotVerified,
  // Scoreboards
  NoScore,
  // Requests that the server cannot take at all
  TooLarge,
  HeadersTooLarge,
  AddressTooLong,
  NotHttp,
  NoSuchFile,
  PastTheEnd,
  Busy,
  NotSigned,
  NoSuchService,
  NotJsonCall,
  AccountUnreadable,
  ServerFailed,
};

struct RefusalText {
  Refused id;
  std::string_view text;
  /// Whether the player stays logged in after it (`protocol::keepsPlayerLoggedIn`); checked below against its
  /// wording, so that a text cannot log out a player whom it was meant to keep.
  bool keepsLogin = false;
};

inline constexpr bool kKeepsLogin = true;

// clang-format off
inline constexpr auto kRefusals = std::to_array<RefusalText>({
    {Refused::NotText, "The {} must be a text."},
    {Refused::NotFlag, "The {} must be true or false."},
    {Refused::NotWhole, "The {} must be a whole number from {} to {}."},
    {Refused::NotExactly, "The {} must be {}."},
    {Refused::NoSuchCard, "There is no such kind of card."},
    {Refused::NoSuchRequest, "The server does not know that request."},
    {Refused::SessionNotValid, "Session Id not valid."},
    {Refused::OthersGame, "That game belongs to another player."},
    // A slip in the login or registration form must not log out the guest who opened it.
    {Refused::NameMissing, "Please choose a username to go with your password.", kKeepsLogin},
    {Refused::NameTooLong, "A username can have at most {} characters. Please choose a shorter one to go with your "
                           "password.", kKeepsLogin},
    {Refused::NameInvisible, "A username cannot contain invisible or control characters. Please choose another one "
                             "to go with your password.", kKeepsLogin},
    {Refused::NameOvermarked, "A username cannot put more than {} marks on one letter. Please choose another one "
                              "to go with your password.", kKeepsLogin},
    {Refused::NamePadded, "A username cannot begin or end with a space or a blank. Please remove it; your password "
                          "can stay as it is.", kKeepsLogin},
    {Refused::NameStartsWithMark, "A username cannot begin with a mark, such as an accent or a point, that belongs "
                                  "on a letter. Please choose another one to go with your password.", kKeepsLogin},
    {Refused::NameReserved, "That username is reserved for the game. Please choose another one to go with your "
                            "password.", kKeepsLogin},
    {Refused::NameTaken, "That username is already taken. If it is yours, use its password.", kKeepsLogin},
    {Refused::NameLooksTaken, "That username looks too much like one that is already taken. Please choose another "
                              "one to go with your password.", kKeepsLogin},
    {Refused::DisplayNameTooLong, "A display name can have at most {} characters on one line. Please shorten it to "
                                  "go with your password.", kKeepsLogin},
    {Refused::PasswordTooShort, "Password must be at least {} characters.", kKeepsLogin},
    {Refused::EmailNotValid, "We need a valid email in case you forget your password.", kKeepsLogin},
    {Refused::AlreadyRegistered, "This account is already registered."},
    {Refused::PasswordMismatch, "Username/Password did not match.", kKeepsLogin},
    {Refused::PasswordTriedTooOften, "Too many wrong passwords were tried for this username. Please try again in "
                                     "{}.", kKeepsLogin},
    {Refused::PasswordsBusy, "The server is checking too many passwords at once. Please try again in {}.",
     kKeepsLogin},
    {Refused::NoSuchPlayer, "No registered player has that username."},
    {Refused::NoMail, "This server cannot send email."},
    {Refused::NotEnoughCoins, "You don't have enough coins."},
    {Refused::NoCardInPlay, "There is no card in play."},
    {Refused::CardInPlay, "Finish the card in play first."},
    {Refused::InTournament, "You are already in a tournament."},
    {Refused::NoBonusThere, "That space holds no bonus."},
    {Refused::BonusPlayed, "That bonus has already been played."},
    {Refused::BonusStepOutOfOrder, "That bonus step is out of order."},
    {Refused::BonusUnfinished, "Finish the bonus game first."},
    {Refused::AchievementIncomplete, "That achievement is not complete yet."},
    {Refused::BankNotReady, "Your Bank is not ready yet."},
    {Refused::BankFullyUpgraded, "Your Bank is fully upgraded."},
    {Refused::PromotionTaken, "You have already taken that promotion."},
    {Refused::NotStorePlatform, "Coin bags cannot be bought on this platform."},
    {Refused::NotSold, "The store does not sell that item."},
    {Refused::PurchaseNotVerified, "Your purchase could not be verified."},
    {Refused::NoScore, "That player has no score on this board."},
    {Refused::TooLarge, "The request is too large."},
    {Refused::HeadersTooLarge, "The request's headers are too large."},
    {Refused::AddressTooLong, "The request's address is too long."},
    {Refused::NotHttp, "The request breaks the rules of HTTP."},
    {Refused::NoSuchFile, "There is no such file."},
    {Refused::PastTheEnd, "The range lies past the end of the file."},
    {Refused::Busy, "The server is busy. Please try again."},
    {Refused::NotSigned, "The request is not signed by this game."},
    {Refused::NoSuchService, "The server has no such service."},
    {Refused::NotJsonCall, "The request is not a JSON call."},
    {Refused::AccountUnreadable, "The server cannot read this account."},
    {Refused::ServerFailed, "The server failed: {}."},
});
// clang-format on

constexpr bool isInOrderAndWordedAsMarked() {
  for (std::size_t at = 0; at < kRefusals.size(); ++at) {
    if (static_cast<std::size_t>(kRefusals[at].id) != at ||
        protocol::keepsPlayerLoggedIn(kRefusals[at].text) != kRefusals[at].keepsLogin) {
      return false;
    }
  }
  return true;
}
static_assert(isInOrderAndWordedAsMarked(),
              "each text stands at its own place, and mentions the password exactly when it keeps the login");

/// The number of "{}" in `text`.
constexpr std::size_t placesIn(std::string_view text) {
  std::size_t places = 0;
  for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++places;
  return places;
}

/// A refusal, made only where the text is known when the code is built, so that the build fails when the
/// arguments given cannot fill it in.
template <typename... Args>
struct CheckedRefusal {
  // NOLINTNEXTLINE(google-explicit-constructor): taken from the bare id at every place of use
  consteval CheckedRefusal(Refused refused)
      : id(refused), format(kRefusals.at(static_cast<std::size_t>(refused)).text) {
    if (placesIn(kRefusals.at(static_cast<std::size_t>(refused)).text) != sizeof...(Args)) {
      throw std::logic_error("each {} of a refusal's text takes one argument, and each argument one {}");
    }
  }

  Refused id;
  fmt::format_string<Args...> format;
};

template <typename... Args>
using RefusalOf = CheckedRefusal<std::type_identity_t<Args>...>;

/// The text of `refused`, filled in with `args`.
template <typename... Args>
[[nodiscard]] std::string refusalText(RefusalOf<const Args&...> refused, const Args&... args) {
  return fmt::format(refused.format, args...);
}

/// A request that breaks a rule. It changes nothing, and the player reads the text.
class Refusal : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Refusal(RefusalOf<const Args&...> refused, const Args&... args)
      : std::runtime_error(refusalText(refused, args...)) {}
};

}  // namespace purr::server
