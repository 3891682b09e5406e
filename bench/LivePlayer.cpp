/*
 * Sets up a real local backend with a ready-made rich account and plays against it through the
 * game's own forms. The account is written to disk before the host starts on the same directory.
 * logIn() then swaps the current player for that account, after which playCard() can be called
 * again and again.
 */
#include "LivePlayer.h"

#include "TestPaths.h"
#include "game/helpers/InGame.h"
#include "game/messaging/SreqLogOut.h"

namespace purr::bench {
namespace {

using namespace game;

constexpr const char* kUsername = "highroller";
constexpr const char* kPassword = "nine-lives";
constexpr server::Coins kCoins = 900'000'000;
/// So far on that no level-up interrupts the play.
constexpr int kLevel = 9'000;
constexpr std::uint64_t kSeed = 1;

server::ServerConfig configWithPlayer(const std::filesystem::path& dataDirectory) {
  server::ServerConfig config = test::TestServer::config();
  // The account's hash and the host's configuration share this cost.
  config.hashCost = server::HashCost::Interactive;
  config.keepDataIn(dataDirectory);

  server::RandomDealer dealer(kSeed);
  server::ApiServer api(config, dealer);
  // This server exists just to save the account. It is destroyed on return, before LocalHost is
  // built from the configuration.
  api.transact([&] {
    server::Account player = api.accounts().create();
    player.guest = false;
    player.username = kUsername;
    player.passwordHash = server::secrets::hashPassword(kPassword, config.hashCost);
    player.coins = kCoins;
    player.level = kLevel;
    api.accounts().save(player);
  });
  return config;
}

}  // namespace

LivePlayer::LivePlayer()
    : _host(configWithPlayer(home->path()), {.assetDirectory = test::kAssetDir, .seed = kSeed}) {
  // The addresses come from the host, so they can be filled in only after it has been constructed.
  config.backend.url = _host.apiUrl();
  config.assetUrl = _host.assetUrl();
}

void LivePlayer::adjust(test::TestAppOptions& options) {
  Player::adjust(options);
  options.transport = &_transport;
  options.workerThreads = Workers::kUsualThreads;
}

void LivePlayer::logIn() {
  // The game has to be entered once before there is a session to log out of.
  enterGame();
  app().app().dispatch([] { SreqLogOut().send(appOwner(), {}); });
  await("the start screen", [] { return findNamed("buttonLogin") != nullptr; });
  app().tapNamed("buttonLogin");
  submitForm(kUsername, kPassword);
  enterGame();
}

void LivePlayer::playCard(double bet) {
  buyCard(bet);
  finishCard();
  collect();
  // Waiting for the old card to go lets the next call begin without it.
  await(
      "the card to leave", [] { return find<SpriteCardCat>() == nullptr; }, 30s);
}

}  // namespace purr::bench
