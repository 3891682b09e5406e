/*
 * Joins the general parts of the game to the concrete classes of its card and dialogs. The card is
 * described by a Kcard full of factories, and the dialogs are put behind DlgHooks, so code that
 * uses either needs no include of the classes named here. composeGame() does both; until it has
 * run, neither the card nor these hooks are in place.
 */
#include "game/Composition.h"

#include <cstdlib>

#include "game/NativeAppStartup.h"
#include "game/card/cat/CardCat.h"
#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/LayoutUICat.h"
#include "game/card/cat/SpriteCardCat.h"
#include "game/data/Kcard.h"
#include "game/data/Kcoinpromo.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/InGame.h"
#include "game/messaging/cards/cat/SretvalCatBonus.h"
#include "game/messaging/cards/cat/SretvalCatInfo.h"
#include "game/messaging/cards/cat/SretvalCollectCardCat.h"
#include "game/messaging/cards/cat/SretvalEnterGameCat.h"
#include "game/view/dlg/DlgLabel.h"
#include "game/view/dlg/DlgPurchaseComplete.h"
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "game/view/dlgFlash/DlgFlashYesNo.h"

namespace purr::game {
namespace {

constexpr double kPriceTourneyCat = 3000;

Kcard purrvana() {
  Kcard kcard;
  kcard.id = Kcard::kIdPurrvana;
  kcard.name = "Purrvana";
  kcard.stfolder = "cat";
  kcard.fCustomUI = true;
  kcard.rgkcoinpromo = {&Kcoinpromo::Review(), &Kcoinpromo::Tollbrook().setBit(1)};
  kcard.rgpriceTourney = {kPriceTourneyCat};

  // The factories below belong together: buildSpriteCard casts its arguments to the very types
  // that buildCard and getGameLoader make.
  kcard.buildCard = [] { return std::make_shared<CardCat>(); };
  kcard.buildSpriteCard = [](const auto& card, GameLoader& loader, AssetManager&, Callback functionBuilt) {
    // The two casts fail differently. A card of another type turns into a null pointer, while a
    // loader of another type throws std::bad_cast.
    return make<SpriteCardCat>(std::dynamic_pointer_cast<const CardCat>(card),
                               dynamic_cast<GameLoaderCat&>(loader), std::move(functionBuilt));
  };
  kcard.getGameLoader = [] { return make<GameLoaderCat>(); };
  kcard.classLayoutUI = [] { return LayoutUICat(); };

  // These four choose the type that an answer from the server is built as, so each has to fit its
  // own request.
  kcard.classSretvalInfo = buildAnswer<SretvalCatInfo>;
  kcard.classSretvalEnterGame = buildAnswer<SretvalEnterGameCat>;
  kcard.classSretvalCollect = buildAnswer<SretvalCollectCardCat>;
  kcard.classSretvalChoice = buildAnswer<SretvalCatBonus>;
  return kcard;
}

void connectDialogs() {
  // Assigns the whole set at once, so hooks that were set earlier are replaced and not merged.
  DlgHooks::inst() = {
      .fGpuReady = Dlg::fReady,
      .showGpuFailure = [](const std::string& text) -> Lifetime {
        return *make<DlgLabel>(text, /*fOkay=*/true, /*fOutlivesScreen=*/true);
      },
      .showNative = [](const std::string& text) -> Lifetime { return *make<DlgFlashOkay>(text); },
      .askNative =
          [](const std::string& text, const std::string& yes, const std::string& no, const Lifetime& owner,
             const Callback& onYes, const Callback& onNo) {
            make<DlgFlashYesNo>(text, owner, onYes, onNo, Answers{yes, no});
          },
      .showFatal =
          [](const std::string& text) {
            // The program exits from the dialog's callback and not from this call, so the caller
            // carries on after showFatal returns.
            make<DlgFlashOkay>(text, appOwner(), [] { NativeAppStartup::exit(EXIT_FAILURE); });
          },
      .showLabel =
          [](const std::string& text) { InGame::when(appOwner(), [text] { make<DlgLabel>(text); }); },
      .showPurchaseComplete = [](const Kbuybag& kbuybag) { make<DlgPurchaseComplete>(kbuybag); },
  };
}

}  // namespace

void composeGame() {
  Kcard::add(purrvana());
  connectDialogs();
}

}  // namespace purr::game
