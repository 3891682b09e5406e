#pragma once

#include <stdexcept>

namespace purr::server {

/// A request that breaks a rule. It changes nothing, and the player reads the text.
/// The client logs the player out after any refusal that does not contain the word "password".
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace purr::server
