#include <cstdio>
#include <cstdlib>
#include <random>

#include "BuildSettings.h"
#include "game/Config.h"
#include "game/MainUITester.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/core/Log.h"
#include "platform/net/CurlTransport.h"
#include "platform/runtime/Allocator.h"
#include "platform/runtime/App.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/FatalError.h"
#include "platform/runtime/MainLoop.h"
#include "platform/runtime/Window.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Directories.h"
#include "platform/storage/KeyringCredentialStore.h"
#include "server/LocalHost.h"

namespace purr {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "purrvana";
constexpr const char* kTitle = "Purrvana";

std::unique_ptr<server::LocalHost> startOwnBackend(const fs::path& dataDirectory) {
  server::ServerConfig config{std::string(build::kAppKey), std::string(build::kSecretKey),
                              std::string(build::kStorePublicKey)};
  config.keepDataIn(dataDirectory);
  const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  // The loaders would only tell the player to check a connection that plays no part here.
  if (build::kAssetUrl.empty() && !fs::is_directory(assets)) {
    throw std::runtime_error(
        fmt::format("There is no asset folder {}: install the game again", assets.string()));
  }
  // A socket file in the player's own folder, which no other user's program can reach to crowd out the game.
  return std::make_unique<server::LocalHost>(
      std::move(config),
      server::LocalHost::Options{.assetDirectory = assets, .socketFile = dataDirectory / "backend.socket"});
}

game::Config configFor(const std::string& backendUrl) {
  game::Config config;
  config.backend = {backendUrl + "/api", std::string(build::kAppKey), std::string(build::kSecretKey)};
  config.assetUrl = build::kAssetUrl.empty() ? backendUrl + "/assets" : std::string(build::kAssetUrl);
  config.debugAssetUrl = build::kDebugAssetUrl.empty() ? config.assetUrl : std::string(build::kDebugAssetUrl);
  config.storePublicKey = build::kStorePublicKey;
  config.reviewUrl = build::kReviewUrl;
  config.promoUrl = build::kPromoUrl;
  config.promoIconUrl = build::kPromoIconUrl;
  config.debug = {.fEnabled = build::kDebug,
                  .fEnableMultipleGuest = build::kDebugMultipleGuest,
                  .fShowExtendableBounds = build::kDebugTouchBounds,
                  .fTourneyButton = build::kDebugTourneyButton,
                  .fSkipJS = build::kDebugSkipJs};
  return config;
}

App::Setup setupFor(const Window& window) {
  App::Setup setup;
  setup.stageWidth = window.pixelWidth();
  setup.stageHeight = window.pixelHeight();
  setup.runtime.descriptor = Runtime::describe(kTitle, build::kVersion);
  setup.runtime.fullScreenSize = window.fullScreenSize();
  setup.seed = std::random_device()();
  setup.workerThreads = Workers::kUsualThreads;
  return setup;
}

/// Sets `started` once the game is up, so that an error after that is not called one of starting. Gives
/// the exit status the game chose: not 0 after an error it showed itself.
int play(const CommandLine& commandLine, bool& started) {
  tuneAllocator();
  Directories directories = Directories::fromEnvironment(kProgram);
  const DataFolderLock lock(directories.data);
  const auto ownBackend = build::kBackendUrl.empty() ? startOwnBackend(directories.data) : nullptr;
  game::Config config = configFor(ownBackend ? ownBackend->url() : std::string(build::kBackendUrl));

  Window window(kTitle, commandLine.width, commandLine.height);
  CurlTransport transport(TransferLimits{}, ownBackend
                                                ? SocketRoute{ownBackend->url(), ownBackend->socketFile()}
                                                : SocketRoute{});
  OpenAlDevice sound;
  KeyringCredentialStore credentials(directories.data);

  App app(setupFor(window), window, transport, sound);
  app.provide<game::Config>(config);
  app.provide<Directories>(directories);
  app.provide<CredentialStore>(credentials);
  app.dispatch(game::MainUITester::start);
  started = true;
  MainLoop(window, app).run();
  return app.runtime().exitStatus();
}

}  // namespace
}  // namespace purr

int main(int argc, char** argv) {
  const auto commandLine =
      purr::CommandLine::parse({argv, argv + argc}, purr::kProgram, purr::build::kVersion);
  if (commandLine.reply) return commandLine.reply->print();
  bool started = false;
  try {
    return purr::play(commandLine, started);
  } catch (const std::exception& error) {
    // Not fmt::print, which throws when even this cannot be written, as on a full disk.
    std::fputs(fmt::format("{}: {}\n", purr::kProgram, error.what()).c_str(), stderr);
    // A player who started the game from a menu sees no terminal.
    purr::showFatalError(fmt::format("{} {}", purr::kTitle, started ? "has stopped" : "cannot start"),
                         error.what());
    return EXIT_FAILURE;
  }
}
