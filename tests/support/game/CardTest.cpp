/*
 * Plays scratch cards through the stage as a player would: it finds views by type or name, waits
 * until they can be used, then taps or strokes them. `buyCard` leads to a landed card,
 * `finishCard` scratches its spaces and hands Galactic ones to `finishBonus`, and `collect` ends
 * the card. The waits run the game, and throw when it does not get there in time.
 */
#include "support/game/CardTest.h"

#include "game/data/Settings.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusStep.h"
#include "game/view/SpriteCoinLabelTween.h"
#include "game/view/SpriteNumberFlipper.h"
#include "platform/display/Screen.h"

namespace purr::test {

using namespace game;

namespace {

/// To and fro over `area`, in rows close enough to leave nothing.
void appendZigzag(std::vector<Point>& path, const Rect& area) {
  // Eight gaps make nine passes: with an inside height of 80 they lie 10 apart, from 0 to 80.
  // Direction alternates, so each pass starts on the side where the last one ended.
  constexpr int kRows = 8;
  const Rect inside = area.grown(-2, -2);
  for (int row = 0; row <= kRows; ++row) {
    const double y = inside.y + inside.height * row / kRows;
    path.push_back({row % 2 == 0 ? inside.x : inside.right(), y});
    path.push_back({row % 2 == 0 ? inside.right() : inside.x, y});
  }
}

bool fOffersChoices() {
  auto* step = StageSearch::find<SpriteBonusStep>();
  if (!step) return false;
  // One touched cover rules the step out, so a step whose choice is already made is not taken for
  // the next one.
  return std::ranges::all_of(StageSearch::findAll<ScratchImage>(step), [](const ScratchImage* cover) {
    return cover->takesTouches() && !cover->fStarted() && !cover->fCompleted();
  });
}

}  // namespace

void CardTest::makeHighRoller() {
  backend.setCoins(900'000);
  backend.setLevel(90);
}

SpriteCardCat& CardTest::buyCard(std::optional<double> bet) {
  enterGame();
  // The previous card must be gone too, or `awaitCard` could return that one.
  await("the bet selector", [] { return !find<SpriteCardCat>() && TestApp::canTap(named("buy")); });
  run(1s);
  if (bet) get<SpriteNumberFlipper>().setValue(*bet);
  app().tapNamed("buy");
  return awaitCard();
}

SpriteCardCat& CardTest::awaitCard() {
  await("a card to land", [] {
    const auto* card = find<SpriteCardCat>();
    return card != nullptr && card->rotation() == 0 && card->takesTouches();
  });
  return get<SpriteCardCat>();
}

SpriteCover& CardTest::space(int iPosition) {
  return dynamic_cast<SpriteCover&>(named("space" + std::to_string(iPosition)));
}

Rect CardTest::areaOf(const ScratchImage& cover) {
  return cover.stageTransform().map(Rect{0, 0, cover.getWidthTrue(), cover.getHeightTrue()});
}

void CardTest::scratch(ScratchImage& cover) {
  // As a player would, it waits for the cover to rest, and to be uncovered long enough to take a press.
  await("a cover to take touches", [&cover] {
    return cover.takesTouches() && !cover.moving() &&
           !service<Screen>().ignores(areaOf(cover).center(), false);
  });
  if (Settings::inst().fTapScratch) {
    app().tap(areaOf(cover).center());
  } else {
    // The stroke starts at the centre because that is the point the wait above has checked.
    std::vector<Point> path{areaOf(cover).center()};
    appendZigzag(path, areaOf(cover));
    app().stroke(path);
  }
  if (!cover.fCompleted()) throw std::runtime_error("Scratched in vain: " + describe(&cover));
}

void CardTest::scratchInOneStroke(std::initializer_list<int> rgiPosition) {
  awaitCard();
  std::vector<Point> path;
  // The areas are read before the stroke starts, so the card must already lie still. Unlike
  // `scratch`, this does not check that the covers came off.
  for (const int iPosition : rgiPosition) appendZigzag(path, areaOf(space(iPosition).scratchImage()));
  app().stroke(path);
}

void CardTest::finishCard() {
  for (SpriteCover* next : findAll<SpriteCover>()) {
    if (next->fFinished()) continue;
    scratch(next->scratchImage());
    if (next->getKcat() == Kcat::Galactic) finishBonus();
  }
}

ScratchImage& CardTest::awaitChoice(int iChoice) {
  await("the bonus game's choices", fOffersChoices, 90s);
  return dynamic_cast<ScratchImage&>(named(std::to_string(iChoice), &get<SpriteBonusStep>()));
}

void CardTest::finishBonus() {
  // Without this wait, a bonus game that has not appeared yet would look like one that is over.
  await("the bonus game", [] { return findNamed("bonus") != nullptr; });
  while (true) {
    await(
        "the bonus game to go on", [] { return !findNamed("bonus") || fOffersChoices(); }, 90s);
    if (!findNamed("bonus")) return;
    pickChoice(0);
  }
}

double CardTest::amountOf(std::string_view name) {
  return dynamic_cast<SpriteCoinLabelTween&>(named(name)).getValue();
}

double CardTest::collect() {
  await("Collect", [] {
    const DisplayObject* text = findText("COLLECT", find<SpriteCardCat>());
    return text != nullptr && TestApp::canTap(*text);
  });
  // Read before the tap, while the card is sure to be there; a card without a total label counts
  // as 0.
  const double total = findNamed("total") ? amountOf("total") : 0;
  app().tap(withText("COLLECT", &get<SpriteCardCat>()));
  return total;
}

}  // namespace purr::test
