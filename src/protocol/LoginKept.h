#pragma once

#include <string_view>

/// What the client and the server agree on beyond the shape of the messages. Both sides include this folder,
/// and it includes nothing of either.
namespace purr::protocol {

/// Whether the client keeps the player logged in after a refusal with this text. It logs the player out after
/// any other: most refusals mean that client and server no longer agree on the player's state. A slip in a
/// login or registration form must not end the session that the form was opened from (often a guest's), so
/// every refusal of a form's name, password or e-mail mentions the password.
constexpr bool keepsPlayerLoggedIn(std::string_view refusal) {
  return refusal.find("password") != std::string_view::npos ||
         refusal.find("Password") != std::string_view::npos;
}

}  // namespace purr::protocol
