/*
 * Makes coins on the stage and lets them fly to a registered or given point. A burst launches its
 * coins in one go with random delays, while a stream is a repeating task, kept under its key so
 * that it can be stopped or replaced. Both build their coins with addCoin and leave the flight to
 * AnimTweenSin.
 */
#include "game/view/CoinTotalTweener.h"

#include "game/data/GameCurrent.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/ScreenScope.h"
#include "game/view/animators/AnimSpin3D.h"
#include "game/view/animators/AnimTweenSin.h"
#include "platform/core/Context.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace purr::game {

namespace {

constexpr double kScaleAtStart = 0.6;
constexpr double kShrinksTo = 0.3;

constexpr Seconds kBurstFlight = 1s;
constexpr Seconds kBurstSpread = 1s;
constexpr int kBurstSwing = 200;
constexpr Seconds kBurstSoundDelay = 0.2s;

constexpr Seconds kStreamFlight = 2s;
constexpr int kStreamSwing = 100;

constexpr Seconds kCheevoPeriod = 50ms;
constexpr Seconds kCheevoStreamTime = 0.2s;
constexpr double kCheevoScale = 0.6;

// Holder is the kind of object that carries the icon: Sprite3D for a coin that spins, else
// Container. A flying coin takes no touches, so it does not block what it passes over.
template <class Holder>
Holder& addCoin(Point position, double scale) {
  auto& coin = gpuStage().add<Holder>();
  ScreenScope::adopt(coin);
  coin.setName("coin_flying");
  coin.setTouchable(false);
  coin.setScale(kScaleAtStart * scale);
  coin.setPosition(position);
  coin.template add<Image>(GameCurrent::getTexture("iconCoin"));
  return coin;
}

}  // namespace

CoinTotalTweener& CoinTotalTweener::inst() {
  return appState<CoinTotalTweener>();
}

void CoinTotalTweener::startTweenBurst(Point pointGlobalStart, int ccoin, bool f3D) const {
  // Until the HUD has registered its point, a burst does nothing at all, not even play the sound.
  if (!_pointHud) return;
  for (int i = 0; i < ccoin; ++i) {
    Sprite3D* spinning = f3D ? &addCoin<Sprite3D>(pointGlobalStart, 1) : nullptr;
    Container& coin = spinning ? *spinning : addCoin<Container>(pointGlobalStart, 1);
    const int swing = chance().integer(-kBurstSwing, kBurstSwing);
    AnimTweenSin::start(coin, *_pointHud, kBurstFlight, swing, kBurstSpread * chance().real(), kShrinksTo);
    if (spinning) AnimSpin3D::start(*spinning);
  }
  if (GameLoader* loader = GameCurrent::loaderGame())
    loader->playSound("cash_register", {}, kBurstSoundDelay);
}

void CoinTotalTweener::startTween(Lifetime owner, const std::string& key, Point pointGlobalStart,
                                  Seconds period, double scale, std::optional<Point> pointEndOverride) {
  stopTween(key);
  const auto launch = [this, pointGlobalStart, scale, pointEndOverride] {
    // Looked up at each launch, so a stream without an end of its own follows a HUD point that is
    // registered or changed after it began.
    const std::optional<Point> end = pointEndOverride ? pointEndOverride : _pointHud;
    if (!end) return;
    auto& coin = addCoin<Sprite3D>(pointGlobalStart, scale);
    AnimTweenSin::start(coin, *end, kStreamFlight, chance().integer(-kStreamSwing, kStreamSwing), 0s,
                        kShrinksTo);
    AnimSpin3D::start(coin);
  };
  _mpkey_stream[key] = Context::current().scheduler().every(std::move(owner), period, launch);
}

void CoinTotalTweener::stopTween(const std::string& key) {
  // Extracting also removes the entry, so ended keys do not pile up here; an unknown key is
  // ignored.
  if (const auto stream = _mpkey_stream.extract(key)) stream.mapped().cancel();
}

void CoinTotalTweener::startTweenFromCardToCheevo(const DisplayObject& imageCoin, int idCheevo) {
  if (!_pointCard) return;
  const std::string key = "cheevo" + std::to_string(idCheevo);
  const Point end =
      imageCoin.localToGlobal(imageCoin.position() + Point{imageCoin.width(), imageCoin.width()});
  // The icon owns the stream, so no more coins start once it has gone. At one coin every 50 ms,
  // the 0.2 s make about four.
  startTween(imageCoin, key, *_pointCard, kCheevoPeriod, kCheevoScale, end);
  after(kCheevoStreamTime, [this, key] { stopTween(key); });
}

}  // namespace purr::game
