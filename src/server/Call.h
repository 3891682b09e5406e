#pragma once

#include "server/AccountStore.h"
#include "server/Dealer.h"
#include "server/Fields.h"
#include "server/PasswordGuard.h"
#include "server/Scoreboards.h"
#include "server/ServerConfig.h"

namespace purr::server {

/// One request being answered, with everything that its handler may use. A handler writes the stores only
/// inside `database.transact` (the dev build refuses the writing connection anywhere else), and hashes a
/// password only outside it, through `passwords`.
///
/// Two kinds of read run outside a transaction on purpose: `authenticate` finds the account by its name
/// before the password is checked, so that a wrong guess takes no lock, and the scoreboard calls read their
/// pages and ranks, so that a long board holds no game call up. Both go through `Database::read`, which sees
/// the last commit through a connection of its own (with a file): never half of a transaction, and never in
/// the way of one. What such a read found is only a guess at what the transaction will find, so
/// `authenticate` reads the account again inside its transaction and opens a session only if it is still the
/// one whose password matched.
struct Call {
  Fields body;
  Time now;
  const ServerConfig& config;
  Database& database;
  PasswordGuard& passwords;
  AccountStore& accounts;
  Scoreboards& scoreboards;
  Dealer& dealer;
};

}  // namespace purr::server
