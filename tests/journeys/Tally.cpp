/*
 * Keeps one counter per name, fed from two sides: looks at the display tree for screens, and
 * replies from the server for deeds. The names worth reaching are entered at zero from the start,
 * which is how a run can tell what it missed. Names that callers make up are added when first
 * counted.
 */
#include "journeys/Tally.h"

#include <array>

#include "game/card/cat/KbackgroundCat.h"
#include "game/card/cat/SpriteBigWinCat.h"
#include "game/card/cat/SpriteCardCat.h"
#include "game/card/cat/SpritePayTableCat.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusCat.h"
#include "game/view/SpriteMain.h"
#include "game/view/dlg/DlgBankCollect.h"
#include "game/view/dlg/DlgBankInfo.h"
#include "game/view/dlg/DlgBankUpgradeConfirm.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgFinalCollect.h"
#include "game/view/dlg/DlgLabel.h"
#include "game/view/dlg/DlgLevelup.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/dlg/DlgSettings.h"
#include "game/view/dlgFlash/DlgFlashInput.h"
#include "game/view/dlgFlash/DlgFlashLogin.h"
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "game/view/dlgFlash/DlgFlashRegister.h"
#include "game/view/hud/SpriteUI.h"
#include "support/app/StageSearch.h"

namespace purr::test {

using namespace game;

namespace {

// Keyed by the exact class. A class derived from one of these has another type_index and would go
// uncounted until it gets its own line.
const std::map<std::type_index, std::string>& screens() {
  static const std::map<std::type_index, std::string> kScreens{
      {typeid(SpriteMain), "screen: start"},
      {typeid(SpriteUI), "screen: game"},
      {typeid(SpritePayTableCat), "screen: pay table"},
      {typeid(SpriteBonusCat), "screen: bonus game"},
      {typeid(SpriteBigWinCat), "screen: big win"},
      {typeid(DlgLevelup), "screen: level-up"},
      {typeid(DlgBankCollect), "screen: bank"},
      {typeid(DlgBankInfo), "screen: bank info"},
      {typeid(DlgFinalCollect), "screen: bank payout"},
      {typeid(DlgBankUpgradeConfirm), "screen: bank upgrade"},
      {typeid(DlgBuyScreen), "screen: store"},
      {typeid(DlgOutOfCoins), "screen: out of coins"},
      {typeid(DlgSettings), "screen: settings"},
      {typeid(DlgLabel), "screen: message"},
      {typeid(DlgFlashOkay), "screen: native message"},
      {typeid(DlgFlashLogin), "screen: login form"},
      {typeid(DlgFlashRegister), "screen: registration form"},
      {typeid(DlgFlashInput), "screen: password reset"},
  };
  return kScreens;
}

// GameInfo must stay out of this table, since hear() uses it to stand for requests that carry no
// message.
const std::map<Message, std::string>& deeds() {
  static const std::map<Message, std::string> kDeeds{
      {Message::CreateGuest, "guests made"},
      {Message::UserData, "sessions resumed"},
      {Message::RegisterUser, "registrations"},
      {Message::Authenticate, "logins"},
      {Message::Logout, "logouts"},
      {Message::CollectCard, "cards collected"},
      {Message::CollectCheevo, "achievements collected"},
      {Message::BankCollect, "bank collections"},
      {Message::BankUpgrade, "bank upgrades"},
      {Message::CoinPromo, "promotions taken"},
  };
  return kDeeds;
}

// In the order of the background ids, which start at 1: id 1 is "cards on Spring" and id 5 is
// "cards on Space". A new background needs its name at the matching place, or hear() throws on it.
constexpr std::array kBackgrounds{"cards on Spring", "cards on Home", "cards on Winter", "cards on Fall",
                                  "cards on Space"};
constexpr const char* kTournaments = "tournaments finished";

}  // namespace

Tally::Tally() : _counts{{kTournaments, 0}} {
  // Without these zeros unreached() would have nothing to report, as a name that was never counted
  // would be missing from the map.
  for (const auto& screen : screens()) _counts[screen.second] = 0;
  for (const auto& deed : deeds()) _counts[deed.second] = 0;
  for (const char* background : kBackgrounds) _counts[background] = 0;
}

void Tally::look() {
  std::set<std::type_index> showing;
  for (const DisplayObject* object : StageSearch::shown()) {
    const auto screen = screens().find(typeid(*object));
    if (screen == screens().end()) continue;
    // The insert comes first so that the set is complete even for screens that are not counted
    // now. Two objects of one class count once, and a store that stays open over three looks
    // counts once too. It counts again only after a look that did not find it; a screen that comes
    // and goes between two looks is missed.
    if (showing.insert(screen->first).second && !_showing.contains(screen->first)) count(screen->second);
  }
  _showing = std::move(showing);
}

void Tally::hear(const Errand& errand, const Json& reply) {
  // A request without a message falls back to GameInfo, which has no deed, and so is not counted.
  const auto deed = deeds().find(errand.msg.value_or(Message::GameInfo));
  if (deed != deeds().end()) count(deed->second);
  // Judged by the reply alone, whatever the request was, so one reply can count both as a deed and
  // as a finished tournament.
  if (reply.has("fFinalTourneyCard")) count(kTournaments);
  const auto& background = KbackgroundCat::kbackgroundCurrent();
  if (errand.msg == Message::CollectCard && background) count(kBackgrounds.at(background->id() - 1));
}

std::vector<std::string> Tally::unreached() const {
  std::vector<std::string> names;
  for (const auto& [what, count] : _counts) {
    if (count == 0) names.push_back(what);
  }
  return names;
}

}  // namespace purr::test
