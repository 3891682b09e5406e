/*
 * Keeps a list of achievement records for each card kind, where a record's id is its position.
 * `initializeCheevo` builds a kind's list, and `updateCheevo` then writes later answers into the
 * same records, so their holders and `change` listeners stay connected.
 */
#include "game/data/Kcheevo.h"

#include <map>
#include <stdexcept>

#include "game/data/JsonId.h"
#include "game/messaging/SreqCollectCheevo.h"

namespace purr::game {
namespace {

struct Registry {
  std::map<int, Kcheevo::List> mpkcard_rgkcheevo;
};

auto& registry() {
  return appState<Registry>().mpkcard_rgkcheevo;
}

}  // namespace

void Kcheevo::initializeCheevo(const Kcard& kcard, const Json& rgjsonCheevo) {
  List& rgkcheevo = registry()[kcard.id];
  // An earlier answer without entries leaves an empty list, which may still be filled.
  if (!rgkcheevo.empty()) throw std::logic_error("Should only initialize cheevo once");
  for (const Json& json : readById(rgjsonCheevo, "cheevo")) {
    const int id = static_cast<int>(rgkcheevo.size());
    rgkcheevo.emplace_back(std::make_shared<Kcheevo>(kcard, id))->update(json);
  }
}

void Kcheevo::updateCheevo(const Kcard& kcard, const Json& rgjsonCheevo) {
  if (!registry().contains(kcard.id)) throw std::logic_error("Cheevo should be initialized first");
  // A copy of the list, so the records stay alive through the loop even if a `change` listener
  // clears the registry.
  const List rgkcheevo = getRgCheevo(kcard);
  const std::vector<Json> rgjson = readById(rgjsonCheevo, "cheevo");
  // Goes by position: with three records, two entries update the first two and leave the third as
  // it was.
  for (std::size_t i = 0; i < rgjson.size() && i < rgkcheevo.size(); ++i) rgkcheevo[i]->update(rgjson[i]);
}

Kcheevo::List Kcheevo::getRgCheevo(const Kcard& kcard) {
  const auto found = registry().find(kcard.id);
  return found == registry().end() ? List() : found->second;
}

std::shared_ptr<Kcheevo> Kcheevo::getCheevoById(const Kcard& kcard, const Json& id) {
  const std::optional<int> wanted = readId(id);
  for (const auto& kcheevo : getRgCheevo(kcard)) {
    // An id that can't be read is an empty optional, which equals no record's id.
    if (kcheevo->id() == wanted) return kcheevo;
  }
  return nullptr;
}

void Kcheevo::clear() {
  registry().clear();
}

// An answer without `desc` keeps the old text. Listeners are told last, when all fields are new.
void Kcheevo::update(const Json& json) {
  cCurrent = json["cCurrent"].number();
  cComplete = json["cComplete"].number();
  coinReward = json["coinReward"].number();
  if (json.has("desc")) desc = json["desc"].text().value_or("");
  change.emit();
}

// `callback` must be callable. It isn't called for an incomplete achievement or a failed request.
void Kcheevo::collect(const Lifetime& owner, Callback callback) const {
  if (!fCompleted()) return;
  SreqCollectCheevo(_kcard, _id).send(owner, [callback = std::move(callback)](const SretvalCollectCheevo&) {
    callback();
  });
}

}  // namespace purr::game
