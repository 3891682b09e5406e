/*
 * Registers the card kinds in the app's state and finds them by id. `add` has to run before a
 * lookup can succeed; what it returns, and what the lookups point to, is the registered entry
 * itself.
 */
#include "game/data/Kcard.h"

#include <algorithm>
#include <list>
#include <stdexcept>

#include "game/data/JsonId.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "game/messaging/SretvalCollectCard.h"
#include "game/messaging/SretvalEnterGame.h"
#include "platform/core/Context.h"
#include "platform/native/DesignedFile.h"

namespace purr::game {
namespace {

struct Registry {
  // A list, because its entries stay in place when more are added, and other code keeps references
  // to them.
  std::list<Kcard> rg;
};

}  // namespace

const Kcard& Kcard::add(Kcard kcard) {
  // Only these two answers have a default; `classSretvalInfo` and `classSretvalChoice` stay empty
  // unless the kind sets them.
  if (!kcard.classSretvalEnterGame) kcard.classSretvalEnterGame = buildAnswer<SretvalEnterGame>;
  if (!kcard.classSretvalCollect) kcard.classSretvalCollect = buildAnswer<SretvalCollectCard>;
  return appState<Registry>().rg.emplace_back(std::move(kcard));
}

const Kcard* Kcard::fromId(int id) {
  const auto& rg = appState<Registry>().rg;
  // If two kinds share an id, the one registered first is found.
  const auto found = std::ranges::find(rg, id, &Kcard::id);
  return found == rg.end() ? nullptr : &*found;
}

const Kcard* Kcard::fromJson(const Json& id) {
  const auto number = readId(id);
  return number ? fromId(*number) : nullptr;
}

const Kcard& Kcard::Purrvana() {
  const Kcard* kcard = fromId(kIdPurrvana);
  if (!kcard) throw std::logic_error("The card kinds are not registered yet");
  return *kcard;
}

void Kcard::loadSwfLogo(Owner& owner, std::function<void(DisplayObject&)> callbackLoader) const {
  auto& logo = owner.own<DesignedFile>();
  // Subscribed before `load`, so that even a load which finishes at once is heard.
  logo.loaded.once(logo, [&logo, callbackLoader = std::move(callbackLoader)] { callbackLoader(logo); });
  logo.load(URLBuilder{UILoader::stAssetPath(), "swf", "card", stfolder}.getURL("logo.svg"));
}

}  // namespace purr::game
