/*
 * Fills three pages with cards and hangs each on a tab. The pages are members made with the
 * dialog, so build() can fill them before the tabs exist and put them on the panel last. Pressing
 * a bag starts the payment and closes the store, while taking a promotion leaves the store up for
 * a moment with touch turned off. Arrows may lead the player to the bank's upgrade.
 */
#include "game/view/dlg/DlgBuyScreen.h"

#include "game/data/Bank.h"
#include "game/data/GameCurrent.h"
#include "game/data/Kcard.h"
#include "game/data/Kcoinpromo.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/PromptMan.h"
#include "game/helpers/pay/PayMan.h"
#include "game/view/dlg/store/ButtonBag.h"
#include "game/view/dlg/store/ButtonFree.h"
#include "game/view/dlg/store/ButtonUpgradeBank.h"
#include "game/view/dlg/store/PromoClaim.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

constexpr Point kFirstCard{73, 38};
constexpr Point kPitch{492, 506};
constexpr int kCardsPerRow = 3;
/// The tab's arrow swings in the gap between two labels.
constexpr double kScaleTabArrow = 0.4;
constexpr Point kOffsetTabArrow{85, -14};

// Kept in the app state, so that it outlasts each single store dialog.
struct UpgradePrompt {
  bool fShown = false;
};

/// Puts a card in the page's next free place.
void addCard(Container& page, const Ref<DisplayObject>& card) {
  // The count is read before the card goes in, so it is the card's index from 0. The fifth card
  // finds 4 children: column 1, row 1, at (73 + 492, 38 + 506) = (565, 544) before scaling. This
  // holds only while the page has no children but cards.
  const int column = page.numChildren() % kCardsPerRow;
  const int row = page.numChildren() / kCardsPerRow;
  page.addChild(card).setPosition(px(kFirstCard + Point{column * kPitch.x, row * kPitch.y}));
}

}  // namespace

void DlgBuyScreen::build() {
  Kbuybag::loadIcons();
  buildBags();
  buildPromotions();
  Container& cardUpgrade = buildButtonUpgradeBank(px(kFirstCard.x), px(kFirstCard.y));

  showModal();
  const auto tabUpgrades = make<BuyTab>(assetman(), "UPGRADES", *_spriteUpgrades);
  const Container& faces = addTabs({make<BuyTab>(assetman(), "MORE COINS!", *_spriteBuyCoins),
                                    make<BuyTab>(assetman(), "FREE COINS!", *_spriteFreeCoins), tabUpgrades});
  // The face is found by position, so UPGRADES must stay the last tab in the list above. The cast
  // to a reference throws if that child is no Container.
  promptUpgrade(cardUpgrade, dynamic_cast<Container&>(*faces.children().back()), *tabUpgrades);

  // Just above the background, so that the close button stays on top of the corner card.
  for (const auto& page : {_spriteBuyCoins, _spriteFreeCoins, _spriteUpgrades}) {
    addChildAt(page, childIndex(imageBg()) + 1);
  }
}

void DlgBuyScreen::buildBags() {
  for (const Kbuybag& kbuybag : Kbuybag::rg) {
    if (!kbuybag.fInMenu) continue;
    const auto card = make<ButtonBag>(assetman(), kbuybag);
    // The handler keeps a reference into Kbuybag::rg, so the table must not be rebuilt while the
    // store is open.
    card->triggered.connect(*this, [this, &kbuybag] { buy(kbuybag); });
    addCard(*_spriteBuyCoins, card);
  }
}

void DlgBuyScreen::buildPromotions() {
  for (Kcoinpromo* kcoinpromo : GameCurrent::kcardCurrent()->rgkcoinpromo) {
    // A finished promotion adds no child, so the next card moves up and leaves no hole in the
    // grid.
    if (kcoinpromo->fDone()) continue;
    const auto card = make<ButtonFree>(assetman(), kcoinpromo->stTitle, PromoClaim::kCoinShown,
                                       kcoinpromo->urlIcon.has_value());
    if (kcoinpromo->urlIcon) card->loadTexture(*kcoinpromo->urlIcon);
    card->triggered.connect(*this, [this, kcoinpromo] { take(*kcoinpromo); });
    addCard(*_spriteFreeCoins, card);
  }
}

Container& DlgBuyScreen::buildButtonUpgradeBank(double x, double y) {
  auto& card = _spriteUpgrades->add<ButtonUpgradeBank>(assetman());
  card.setPosition(x, y);
  return card;
}

void DlgBuyScreen::promptUpgrade(Container& card, Container& faceTab, BuyTab& tab) {
  // The flag is set only when the bank wants the prompt, because the exchange is not reached
  // otherwise. A store opened before that does not use up the one showing.
  if (!Bank::inst().fShouldShowUpgradePrompt() || std::exchange(appState<UpgradePrompt>().fShown, true))
    return;

  PromptMan::inst().showPrompt(card, PromptMan::Side::Bottom);
  PromptMan::inst().showPrompt(faceTab, PromptMan::Side::Left, kScaleTabArrow, px(kOffsetTabArrow.x),
                               px(kOffsetTabArrow.y));
  // It reaches over the neighbouring tab, whose touches it must not steal.
  if (DisplayObject* arrow = faceTab.childByName(PromptMan::kNameArrow)) arrow->setTouchable(false);
  // Only the tab's arrow goes when the tab is first selected; the one at the card stays to point
  // at the upgrade.
  tab.select.once(*this, [&faceTab] { PromptMan::inst().removePrompt(faceTab); });
}

void DlgBuyScreen::buy(const Kbuybag& kbuybag) {
  PayMan::current().buyBag(kbuybag, *this, {});
  close();
}

void DlgBuyScreen::take(Kcoinpromo& kcoinpromo) {
  // The store stays visible until autoClose fires, and without this a second press could claim
  // again in that time.
  setTouchable(false);
  make<PromoClaim>(kcoinpromo);
  autoClose(PromoClaim::kDelayThanks);
}

}  // namespace purr::game
