#pragma once

#include "server/AccountStore.h"
#include "server/Dealer.h"
#include "server/Fields.h"
#include "server/PasswordGuard.h"
#include "server/Scoreboards.h"
#include "server/ServerConfig.h"

namespace purr::server {

/// One request being answered, with everything that its handler may use. A handler reads and writes the
/// stores only inside `database.transact`, and hashes a password only outside it, through `passwords`.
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
