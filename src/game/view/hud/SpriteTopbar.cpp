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

/// Where a name may break, as the end of its first line and the start of its second: at a blank, which
/// goes, or after a hyphen, an underscore or a dot; a name with none of them, between any two characters.
std::vector<std::pair<std::size_t, std::size_t>> breaksOf(const std::string& name) {
  std::vector<std::pair<std::size_t, std::size_t>> breaks;
  for (std::size_t at = 1; at + 1 < name.size(); ++at) {
    if (name[at] == ' ') {
      breaks.emplace_back(at, at + 1);
    } else if (name[at] == '-' || name[at] == '_' || name[at] == '.') {
      breaks.emplace_back(at + 1, at + 1);
    }
  }
  if (!breaks.empty()) return breaks;
  for (std::size_t at = 1; at < name.size(); ++at) {
    if ((static_cast<unsigned char>(name[at]) & 0xC0) != 0x80) breaks.emplace_back(at, at);
  }
  return breaks;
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
  const double room = background.width() * kNameMaxShare;
  DisplayH::scaleToSize(name, room);
  if (name.scaleX() < kNameLeastScale) breakName(name, room, background.height() * kNameMaxShare);
  DisplayH::centerIn(name, background.bounds());
  place(plate, kNameLeft);
}

void SpriteTopbar::breakName(TextField& name, double width, double height) {
  const double oneLine = name.scaleX();
  const std::string whole = name.text();
  const TextFormat oneLineFormat = name.format();
  name.setScale(1);
  // Of the breaks, the one whose longer line is the shortest.
  std::string best;
  double bestWidth = name.width();
  for (const auto& [end, next] : breaksOf(whole)) {
    name.setText(whole.substr(0, end));
    const double first = name.width();
    name.setText(whole.substr(next));
    if (const double widest = std::max(first, name.width()); widest < bestWidth) {
      best = whole.substr(0, end) + "\n" + whole.substr(next);
      bestWidth = widest;
    }
  }
  if (!best.empty()) {
    TextFormat format = oneLineFormat;
    format.align = Align::Center;
    name.setFormat(format);
    name.setText(best);
    DisplayH::scaleToSize(name, width, height);
    if (name.scaleX() > oneLine) return;
  }
  name.setFormat(oneLineFormat);
  name.setText(whole);
  name.setScale(oneLine);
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
