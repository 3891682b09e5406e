#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/data/Usr.h"
#include "game/helpers/InGame.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/SpriteMain.h"
#include "journeys/Journey.h"
#include "platform/core/Log.h"

namespace purr::test {
namespace {

using namespace game;

constexpr int kShards = 8;

TEST(JourneyTest, TouchesEveryScreen) {
  World world;
  Journey(world).travel();
  EXPECT_THAT(world.tally.unreached(), testing::Each(testing::StartsWith("cards on")));
}

/// Breaks the journey at every point in turn; each shard takes its share of the points.
class BrokenJourney : public testing::TestWithParam<int> {
 protected:
  /// `attempt` gives false for a point beyond the journey's end.
  static void forEachPoint(const std::function<bool(World&, int point)>& attempt) {
    int point = GetParam();
    for (bool more = true; more && !HasFailure(); point += kShards) {
      World world;
      try {
        more = attempt(world, point);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "At point " << point << ": " << error.what();
      }
    }
    EXPECT_GT(point, GetParam() + kShards) << "The journey was never broken";
  }

  /// Fails that one of the requests for which `counts` holds, and has the player get over it.
  static bool failRequest(World& world, int point, Mishap mishap,
                          const std::function<bool(const Errand&)>& counts) {
    int sent = 0;
    world.network.decide = [&](const Errand& errand) {
      if (!counts(errand) || sent++ != point) return Fate();
      trace("Failing {} {}", errand.url, errand.body["msg"].dump());
      return Fate{.mishap = mishap};
    };
    Journey journey(world);
    if (!journey.travelUntil([&] { return sent > point; })) return false;
    journey.recover();
    return true;
  }

  static bool isCall(const Errand& errand) { return errand.url.starts_with(LocalBackend::kApiUrl); }
};

TEST_P(BrokenJourney, AnyRequestMayBeLost) {
  forEachPoint(
      [](World& world, int point) { return failRequest(world, point, Mishap::RequestLost, isCall); });
}

TEST_P(BrokenJourney, AnyAnswerMayBeLost) {
  forEachPoint([](World& world, int point) { return failRequest(world, point, Mishap::AnswerLost, isCall); });
}

TEST_P(BrokenJourney, AnyFileMayFailToLoad) {
  forEachPoint([](World& world, int point) {
    // Every start loads the same files again; each fails the first time.
    std::set<std::string> seen;
    return failRequest(world, point, Mishap::RequestLost, [&seen](const Errand& errand) {
      return !isCall(errand) && seen.insert(errand.url).second;
    });
  });
}

TEST_P(BrokenJourney, ALogoutMayComeAtAnyStep) {
  forEachPoint([](World& world, int point) {
    Journey journey(world);
    if (!journey.travelUntil([&] { return journey.moves() > point; })) return false;
    // So that it also meets the animations which the step began at different stages.
    world.wait(0.4s * (point % 5));
    const bool fGuestKept = Usr::inst().fGuest && Usr::inst().getPasswordGuest();
    world.app().app().dispatch([] { SreqLogOut(LogOutBy::Failure).send(appOwner(), {}); });
    world.wait(0.2s);
    if (!StageSearch::find<SpriteMain>()) complain("The logout did not lead to the start screen");
    if (fGuestKept) {
      // A guest, who knows no password, is logged in again from there.
      for (int tries = 0; tries < 40 && !InGame::fNow(); ++tries) world.wait(0.5s);
      if (!InGame::fNow()) complain("The guest was not brought back into the game");
    } else if (!StageSearch::findNamed("buttonLogin") || !StageSearch::findNamed("buttonRegister")) {
      complain("The logout did not offer Login and Register");
    }
    journey.recover();
    return true;
  });
}

INSTANTIATE_TEST_SUITE_P(Shard, BrokenJourney, testing::Range(0, kShards));

}  // namespace
}  // namespace purr::test
