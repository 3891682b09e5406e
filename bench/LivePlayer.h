#pragma once

#include "Player.h"
#include "platform/net/CurlTransport.h"
#include "server/LocalHost.h"

namespace purr::bench {

/// A rich player of the game as it ships: worker threads, and HTTP to a backend with a database on disk.
class LivePlayer : public Player {
 public:
  ~LivePlayer() override { kill(); }

 protected:
  /// Cards come in the same order in every run.
  LivePlayer();

  void adjust(test::TestAppOptions& options) override;

  /// Logs out whoever plays, logs in through the form, and waits for the HUD.
  void logIn();
  /// Buys a card, scratches it, collects, and waits until it has gone.
  void playCard(double bet);

 private:
  server::LocalHost _host;
  CurlTransport _transport;
};

}  // namespace purr::bench
