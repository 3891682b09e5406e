#include "game/view/hud/SpriteTopbar.h"

#include <algorithm>

#include "game/data/Bank.h"
#include "game/data/Usr.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "game/messaging/SreqRegisterUser.h"
#include "game/view/ButtonF.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/SpriteLevel.h"
#include "game/view/dlg/DlgSettings.h"
#include "game/view/dlgFlash/DlgFlashRegister.h"
#include "game/view/hud/SpriteCoinDisplay.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/LineBreaker.h"
#include "platform/core/Unicode.h"
#include "platform/display/TextField.h"

namespace purr::game {

namespace {

// Left edges, as shares of the bar's width.
constexpr double kNameLeft = 0.07;
constexpr double kRegisterLeft = 0.075;
constexpr double kCoinsLeft = 0.265;
constexpr double kLevelLeft = 0.502;
constexpr double kBankLeft = 0.73;
constexpr double kSettingsMargin = 10;

constexpr double kRegisterFontSize = 44;
constexpr double kRegisterTitleY = 31;
constexpr double kRegisterRewardY = 70;

constexpr Seconds kNameDelay = 0.01s;
constexpr double kPersonScale = 0.9;
constexpr double kNameStretch = 1.1;
constexpr double kNameFontSize = 54;
constexpr double kNameMaxShare = 0.9;
/// A name that one line would shrink below this takes two lines, where they let it stand larger.
constexpr double kNameLeastScale = 0.5;

constexpr int kCardsBeforeBankPrompt = 5;

/// The dark well inside the name's background, as shares of it, where the name's ink stays.
constexpr double kNameWellTop = 0.15;
constexpr double kNameWellHeight = 0.7;

/// How far marks may reach above or below a name's letters, as a share of its font size, and still count
/// in fitting it: further than the accents, points, tone marks and vowels of any language go (the consonants
/// that some scripts stack under a letter count as letters). A pile of more stands over the well's edge
/// rather than shrinking the letters under it to a sliver.
constexpr double kMarksReach = 0.5;

/// Two sizes of a name that differ by less than this share read as the same.
constexpr double kSameSize = 0.01;
/// How much larger a break of a later tier must let a name stand than one of an earlier tier to be taken
/// instead: a reader would rather see the name parted between its words than a little larger.
constexpr double kClearlyLarger = 1.25;

/// Where a name may end its first line, in tiers that are tried in turn: after a blank, an underscore, a dot
/// or a hyphen, where the player parted the words; where a line may break, as between the words of a script
/// written without spaces; and between two of its characters, which keeps every consonant with its virama.
std::vector<std::vector<std::size_t>> breaksOf(std::u32string_view name) {
  constexpr std::u32string_view kParting = U"_.-";
  std::vector<std::size_t> parted;
  std::vector<std::size_t> others;
  for (const auto& opportunity : LineBreaker::opportunities(name, kParting)) {
    if (opportunity.at == name.size()) continue;
    const bool partedThere =
        opportunity.afterBlank || kParting.find(name[opportunity.at - 1]) != std::u32string_view::npos;
    (partedThere ? parted : others).push_back(opportunity.at);
  }
  std::vector<std::size_t> characters = LineBreaker::clusterEnds(name);
  if (!characters.empty()) characters.pop_back();
  return {parted, others, characters};
}

/// The name's ink; that of its letters without the marks that pile on them; and the part by which it is
/// fitted: all of its ink but for marks that reach further than kMarksReach beyond its letters.
struct Ink {
  Rect all;
  Rect letters;
  Rect fitted;
};

Ink inkOf(const TextField& name) {
  const Ref<TextField> letters = make<TextField>(0, 0, withoutStackingMarks(name.text()), name.format());
  letters->setAutoSize(AutoSize::Both);
  Ink ink{name.inkBounds(), letters->inkBounds(), {}};
  ink.fitted = ink.all;
  if (!ink.all.empty() && !ink.letters.empty()) {
    const double reach = kMarksReach * name.format().size;
    const double top = std::max(ink.all.y, ink.letters.y - reach);
    const double bottom = std::min(ink.all.bottom(), ink.letters.bottom() + reach);
    ink.fitted = {ink.all.x, top, ink.all.width, bottom - top};
  }
  return ink;
}

/// The scale at which the fitted ink fills as much of `room` as it may, at most 1.
double inkFitting(const Rect& fitted, Point room) {
  if (fitted.empty()) return 1;
  return std::min({1.0, room.x / fitted.width, room.y / fitted.height});
}

/// Centres the name's fitted ink in `area`, which is in its parent's units; where marks pile past
/// kMarksReach, its letters stand in the middle, and the marks over the edge.
void centerInk(TextField& name, const Rect& area) {
  const auto [ink, bare, fitted] = inkOf(name);
  const bool cut = fitted.height < ink.height;
  const Rect centred = cut ? Rect{ink.x, bare.y, ink.width, bare.height} : fitted;
  const Point middle =
      centred.empty() ? Point{} : Point{centred.x + centred.width / 2, centred.y + centred.height / 2};
  name.setPosition(area.x + area.width / 2 - middle.x * name.scaleX(),
                   area.y + area.height / 2 - middle.y * name.scaleY());
}

/// The bar spans the window, but grows only as far as the window's height allows, so that a wide and short
/// window keeps room below it for the card and the bet.
double scaleOf(const Rect& bar) {
  return std::min(DisplayH::getWidth() / bar.width, DisplayH::getHeight() / px(kDesignFrame.y));
}

/// Stretches the bar's picture alone across the window, and gives its bounds.
Rect stretchedAcross(Image& bar) {
  const Rect natural = bar.bounds();
  if (!natural.empty()) bar.setScaleX(DisplayH::getWidth() / scaleOf(natural) / natural.width);
  return bar.bounds();
}

}  // namespace

SpriteTopbar::SpriteTopbar(AssetManager& assetman, const LayoutUI& layoutUI, const Kcard& kcard)
    : _assetman(assetman),
      _layoutUI(layoutUI),
      _kcard(kcard),
      _bar(stretchedAcross(add<Image>(assetman.getTexture(layoutUI.nameTextureTopbar)))) {
  if (Usr::inst().fGuest) {
    buildButtonRegister();
  } else {
    after(kNameDelay, [this] { buildNameDisplay(); });
  }
  place(add<SpriteLevel>(assetman, layoutUI), kLevelLeft);
  buildButtonSettings();
  buildButtonBank();
  Dispatcher::addListenerBankCollected(*this, [this] { buildButtonBank(); });
  place(add<SpriteCoinDisplay>(assetman, layoutUI), kCoinsLeft);
  if (!_bar.empty()) setScale(DisplayH::getWidth() / _bar.width);
}

void SpriteTopbar::place(DisplayObject& part, double ratioLeft) const {
  DisplayH::centerIn(part, _bar);
  part.setX(_bar.width * ratioLeft);
}

void SpriteTopbar::buildButtonRegister() {
  const auto skin = make<Container>();
  const double width = skin->add<Image>(_assetman.getTexture("register_btn")).width();
  const auto addLine = [&](const std::string& text, double y) {
    auto& line = skin->addChild(DisplayH::makeTextFieldSmall(text, px(kRegisterFontSize)));
    DisplayH::centerIn(line, {0, px(y), width, 0});
  };
  addLine("Register", kRegisterTitleY);
  addLine("+2,000", kRegisterRewardY);

  _buttonRegister = add<ButtonF>();
  _buttonRegister->setName("register");
  _buttonRegister->setDefaultSkin(skin);
  _buttonRegister->triggered.connect(*this, [this] { onRegister(); });
  place(*_buttonRegister, kRegisterLeft);
}

void SpriteTopbar::promptRegister(bool fShow) {
  if (!_buttonRegister || !Usr::inst().fGuest) return;
  if (fShow) {
    PromptMan::inst().showPrompt(*_buttonRegister, PromptMan::Side::Bottom);
  } else {
    PromptMan::inst().removePrompt(*_buttonRegister);
  }
}

void SpriteTopbar::onRegister() {
  promptRegister(false);
  make<DlgFlashRegister>(_kcard, *this, [this](const DlgFlashRegister& form) {
    // Owned by the button, so that of two answers only the first replaces it.
    if (!_buttonRegister) return;
    SreqRegisterUser(form.getStUser(), form.getStEmail(), form.getStPass())
        .send(*_buttonRegister, [this](const SretvalRegisterUser&) {
          _buttonRegister->dispose();
          after(kNameDelay, [this] { buildNameDisplay(); });
        });
  });
}

void SpriteTopbar::buildNameDisplay() {
  auto& plate = add<Container>();
  plate.setName("namePlate");
  auto& person = plate.add<Image>(_assetman.getTexture(_layoutUI.nameTextureButtonPerson));
  person.setScale(kPersonScale);

  auto& background = plate.add<Image>(_assetman.getTexture(_layoutUI.nameTextureBgName));
  background.setScaleX(kNameStretch);
  background.setPosition(person.width(), (person.height() - background.height()) / 2);

  auto& name =
      plate.addChild(DisplayH::makeTextFieldSmall(Usr::inst().username.value_or(""), px(kNameFontSize)));
  const Rect plateArea = background.bounds();
  const Rect well{plateArea.x + plateArea.width * (1 - kNameMaxShare) / 2,
                  plateArea.y + plateArea.height * kNameWellTop, plateArea.width * kNameMaxShare,
                  plateArea.height * kNameWellHeight};
  name.setScale(inkFitting(inkOf(name).fitted, {well.width, well.height}));
  if (name.scaleX() < kNameLeastScale) breakName(name, {well.width, well.height});
  centerInk(name, well);
  place(plate, kNameLeft);
}

void SpriteTopbar::breakName(TextField& name, Point room) {
  const double oneLine = name.scaleX();
  const std::string whole = name.text();
  const std::u32string characters = decodeUtf8(whole);
  const TextFormat oneLineFormat = name.format();
  TextFormat twoLines = oneLineFormat;
  twoLines.align = Align::Center;
  name.setFormat(twoLines);
  // Of each tier of breaks, the break that lets the name stand largest, and of breaks that let it stand about
  // as large, as when the height of two lines bounds it, the one with the most even lines. The first tier
  // whose best lets the name stand larger than one line is taken, unless a later one is clearly larger.
  std::string best;
  double bestScale = oneLine;
  for (const std::vector<std::size_t>& tier : breaksOf(characters)) {
    std::string tierBest;
    double tierScale = oneLine;
    double tierWidth = 0;
    double largest = oneLine;
    for (const std::size_t end : tier) {
      const std::u32string_view first = std::u32string_view(characters).substr(0, end);
      const std::size_t shown = first.find_last_not_of(U' ');
      const std::string split =
          encodeUtf8(first.substr(0, shown == std::u32string_view::npos ? 0 : shown + 1)) + "\n" +
          encodeUtf8(std::u32string_view(characters).substr(end));
      name.setText(split);
      const Rect fitted = inkOf(name).fitted;
      const double scale = inkFitting(fitted, room);
      if (scale <= oneLine) continue;
      const double width = fitted.width;
      const bool clearlyLarger = scale > largest * (1 + kSameSize);
      const bool asLargeAndEvener = scale >= largest * (1 - kSameSize) && width < tierWidth;
      if (tierBest.empty() || clearlyLarger || asLargeAndEvener) {
        tierBest = split;
        tierScale = scale;
        tierWidth = width;
      }
      largest = std::max(largest, scale);
    }
    if (!tierBest.empty() && (best.empty() || tierScale >= bestScale * kClearlyLarger)) {
      best = tierBest;
      bestScale = tierScale;
    }
  }
  if (best.empty()) {
    name.setFormat(oneLineFormat);
    name.setText(whole);
  } else {
    name.setText(best);
  }
  name.setScale(bestScale);
}

void SpriteTopbar::buildButtonSettings() {
  auto& button = add<Button>(_assetman.getTexture(_layoutUI.nameTextureButtonSettings));
  button.setName("settings");
  button.setPosition(_bar.width - px(kSettingsMargin) - button.width(), (_bar.height - button.height()) / 2);
  button.triggered.connect(*this, [] { make<DlgSettings>(); });
}

void SpriteTopbar::buildButtonBank() {
  if (_spriteBank) _spriteBank->dispose();
  _spriteBank = add<SpriteButtonBank>(_assetman);
  place(*_spriteBank, kBankLeft);
  Dispatcher::addListenerCollectCard(*_spriteBank, kCardsBeforeBankPrompt,
                                     [this] { promptFirstBankCollect(); });
}

void SpriteTopbar::promptFirstBankCollect() {
  if (!Bank::inst().fCanCollect() || !Bank::inst().fFirstCollect()) return;
  SpriteButtonBank& button = *_spriteBank;
  PromptMan::inst().showPrompt(button, PromptMan::Side::Bottom);
  button.select.once(button, [&button] { PromptMan::inst().removePrompt(button); });
}

}  // namespace purr::game
