#pragma once

#include <string>
#include <vector>

#include "game/data/AnswerClass.h"
#include "game/data/iCard.h"
#include "game/data/ui/LayoutUI.h"
#include "platform/core/Owner.h"

namespace purr {
class AssetManager;
class DisplayObject;
}  // namespace purr

namespace purr::game {

class GameLoader;
class Kcoinpromo;
class SpriteCard;
class SretvalCollectCard;
class SretvalEnterGame;
class SretvalGameInfo;
class SretvalJSON;

/// A kind of scratch card. Generic code never names a kind's classes: it asks this entry for them.
class Kcard {
 public:
  static constexpr int kIdPurrvana = 0;

  /// Registers a kind for the rest of the run, giving it the plain answers where it names none.
  static const Kcard& add(Kcard kcard);
  /// Null when no kind has that id.
  [[nodiscard]] static const Kcard* fromId(int id);
  /// The same, for an id that came as a number or as its text.
  [[nodiscard]] static const Kcard* fromJson(const Json& id);
  [[nodiscard]] static const Kcard& Purrvana();

  /// Hands over the animated logo, which `owner` owns, once it has loaded; a failure is only logged.
  void loadSwfLogo(Owner& owner, std::function<void(DisplayObject&)> callbackLoader) const;

  int id = 0;
  std::string name;
  /// Its folder in every branch of the asset host.
  std::string stfolder;
  /// Whether it has a UI atlas and a font of its own.
  bool fCustomUI = false;
  std::vector<Kcoinpromo*> rgkcoinpromo;
  std::vector<double> rgpriceTourney;

  /// A new, empty card record.
  std::function<std::shared_ptr<iCard>()> buildCard;
  /// A new view of a card. It may call `functionBuilt` before this returns.
  std::function<Ref<SpriteCard>(std::shared_ptr<const iCard> card, GameLoader& loader,
                                AssetManager& assetmanUI, Callback functionBuilt)>
      buildSpriteCard;
  /// A new asset loader, queued but not yet loading.
  std::function<Ref<GameLoader>()> getGameLoader;
  std::function<LayoutUI()> classLayoutUI = [] { return LayoutUI(); };

  AnswerClass<SretvalGameInfo> classSretvalInfo;
  AnswerClass<SretvalEnterGame> classSretvalEnterGame;
  AnswerClass<SretvalCollectCard> classSretvalCollect;
  AnswerClass<SretvalJSON> classSretvalChoice;
};

}  // namespace purr::game
