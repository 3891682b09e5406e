#include <gtest/gtest.h>

#include "game/helpers/GuestLogIn.h"

namespace purr::test {
namespace {

using game::GuestLogIn;

/// Plays events from the start of a run: 't' asks for a try, 'r' reaches the game, 'a' answers a
/// request in play. Gives what each try was told, '+' for yes and '-' for no.
std::string play(std::string_view events) {
  GuestLogIn logIn;
  std::string told;
  for (const char event : events) {
    if (event == 't') told += logIn.take() ? '+' : '-';
    if (event == 'r') logIn.reached();
    if (event == 'a') logIn.answeredInPlay();
  }
  return told;
}

TEST(GuestLogIn, TriesOnceForEachFailureAndNeverAgainstAServerThatFailsWhateverComesFirst) {
  const struct {
    const char* what;
    const char* events;
    const char* told;
  } cases[] = {
      {"at the start, once", "tt", "+-"},
      {"the start's try spent, the game reached", "trt", "++"},
      {"a failure in play after an answer", "rtrat", "++"},
      {"each failure after its own answer", "rtratrat", "+++"},
      {"reached again with nothing answered", "rtrt", "+-"},
      {"reached again and again", "rtrtrtrt", "+---"},
      {"an answer after that opens one more", "rtrtat", "+-+"},
      {"reached twice before a failure", "rrtt", "+-"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(play(each.events), each.told);
  }
}

}  // namespace
}  // namespace purr::test
