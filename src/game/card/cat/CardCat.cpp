#include "game/card/cat/CardCat.h"

#include <algorithm>

#include "game/card/cat/ConstCat.h"

namespace purr::game {
namespace {

/// Far more than can be laid out: a bound on what an answer can make the client build.
constexpr int kMaxSlots = 100;

}  // namespace

iCard& CardCat::buildFromObject(const Json& object) {
  iCard::buildFromObject(object);
  const Json cats = object["cats"];
  for (int i = 0; i < std::min(ConstCat::inst().cCatSlots, kMaxSlots); ++i) {
    const Kcat kcat = Kcat::fromId(cats.at(i).integer()).value_or(Kcat::Empty);
    _rgkcatWon.push_back(kcat);
    if (kcat != Kcat::Galactic) continue;
    BonusCat bonus(object["bonus" + std::to_string(i)]);
    if (!bonus.rgbonusstep.empty()) _mpiPosition_bonus.emplace(i, std::move(bonus));
  }
  return *this;
}

bool CardCat::fHasBonus() const {
  return std::ranges::find(_rgkcatWon, Kcat::Galactic) != _rgkcatWon.end();
}

const BonusCat* CardCat::getBonusAt(int iPosition) const {
  const auto found = _mpiPosition_bonus.find(iPosition);
  return found == _mpiPosition_bonus.end() ? nullptr : &found->second;
}

}  // namespace purr::game
