#pragma once

#include "server/AccountStore.h"
#include "server/Dealer.h"
#include "server/Fields.h"
#include "server/Scoreboards.h"
#include "server/ServerConfig.h"

namespace purr::server {

/// One request being answered, with everything that its handler may use.
struct Call {
  Fields body;
  Time now;
  const ServerConfig& config;
  AccountStore& accounts;
  Scoreboards& scoreboards;
  Dealer& dealer;
};

}  // namespace purr::server
