#include <unistd.h>

#include <thread>

#include "Benchmarks.h"
#include "LivePlayer.h"
#include "platform/core/Log.h"
#include "server/Rules.h"
#include "support/app/RecordingSoundDevice.h"

namespace purr::bench {
namespace {

constexpr int kShortSession = 50;
constexpr int kLongSession = 500;
constexpr int kLogins = 20;
constexpr int kCardsPerLogin = kLongSession / kLogins;
constexpr int kCardsPerBackground = 5;
constexpr int kFramesPerPicture = 120;

/// Plays as fast as it can: time slows down only for loads, and a picture is drawn now and then.
class HastyPlayer final : public LivePlayer {
 public:
  /// Plays on, through all the backgrounds again and again, until it has had that many cards.
  void playUpTo(int cards) {
    for (; _cards < cards; ++_cards) {
      if (_cards % kCardsPerLogin == 0) logIn();
      const auto& bets = server::rules::kBackgroundBets;
      playCard(std::max(server::rules::kMinBet, bets.at(_cards / kCardsPerBackground % bets.size())));
      // What the harness would keep is not the game's.
      app().sounds().clear();
      setLogSink([](std::string_view) {});
    }
  }

 private:
  void runFrame() override {
    if (app().app().awaitsArrivals()) std::this_thread::sleep_for(kFrameTime / 4);
    app().app().step();
    if (++_frames % kFramesPerPicture != 0) return;
    draw();
    window.present();
  }

  int _cards = 0;
  int _frames = 0;
};

}  // namespace

void longSession() {
  HastyPlayer player;
  player.playUpTo(kShortSession);
  const double early = residentMegabytes(getpid());
  player.playUpTo(kLongSession);
  report("memory_after_50_cards_mb", early);
  report("memory_growth", residentMegabytes(getpid()) / early);
}

}  // namespace purr::bench
