#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>

#include "BuildSettings.h"
#include "server/LocalHost.h"
#include "server/RequestText.h"

namespace {

using namespace purr;

constexpr const char* kUsage = "Usage: purrvana-server --port N --data DIR --assets DIR [--seed N]";

struct Arguments {
  std::filesystem::path dataDirectory;
  server::LocalHost::Options host;
};

template <typename Number>
Number parseNumber(std::string_view text) {
  const auto number = server::wholeNumber(text);
  if (!number || *number > std::numeric_limits<Number>::max()) throw std::invalid_argument(kUsage);
  return static_cast<Number>(*number);
}

Arguments parseArguments(std::span<char*> words) {
  Arguments arguments;
  for (; words.size() >= 2; words = words.subspan(2)) {
    const std::string_view option = words[0];
    const std::string_view value = words[1];
    if (option == "--port") {
      arguments.host.port = parseNumber<std::uint16_t>(value);
    } else if (option == "--data") {
      arguments.dataDirectory = value;
    } else if (option == "--assets") {
      arguments.host.assetDirectory = value;
    } else if (option == "--seed") {
      arguments.host.seed = parseNumber<std::uint64_t>(value);
    } else {
      break;
    }
  }
  if (!words.empty() || arguments.dataDirectory.empty() || arguments.host.assetDirectory.empty()) {
    throw std::invalid_argument(kUsage);
  }
  if (!std::filesystem::is_directory(arguments.host.assetDirectory)) {
    throw std::invalid_argument("There is no asset folder " + arguments.host.assetDirectory.string());
  }
  return arguments;
}

void serveUntilStopped(const Arguments& arguments) {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::ServerConfig config{.appKey = std::string(build::kAppKey),
                              .secretKey = std::string(build::kSecretKey),
                              .storeKey = std::string(build::kStorePublicKey)};
  config.keepDataIn(arguments.dataDirectory);
  const server::LocalHost host(config, arguments.host);
  fmt::print("Serving the backend at {} and the assets at {}\n", host.apiUrl(), host.assetUrl());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    serveUntilStopped(parseArguments(std::span(argv, argc).subspan(1)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
