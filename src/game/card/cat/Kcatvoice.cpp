/*
 * Chooses voice clips and builds their URLs. For a space, `getFilepath` picks a clip by the cat
 * and the count passed in. Bonus lines take another path: `preloadBonusVoices` settles on one
 * variant of each and keeps its stream in the app's state, where `playBonus` finds it by the
 * line's name. The preload must therefore come first.
 */
#include "game/card/cat/Kcatvoice.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "game/card/cat/Kcatanim.h"
#include "game/data/Kcard.h"
#include "game/helpers/SoundMan.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

// The numbers are the last clip's, counted from 0, so 0 still means one clip. Empty braces mean
// that there is no clip of that sort.
constexpr std::array<Kcatvoice, Kcat::kCount - 1> kVoices{{
    {Kcat::Tabby, 4, 1, 1},
    {Kcat::Black, 5, 1, 1},
    {Kcat::Siamese, 5, 2, 2},
    {Kcat::Cool, 7, 2, 0},
    {Kcat::Dapper, 3, 1, 0},
    {Kcat::Galactic, 1, {}, {}},
    {Kcat::Rainbow, 2, {}, {}},
    {Kcat::Golden, 0, {}, {}},
    {Kcat::Angel, 1, 0, 1},
    {Kcat::Fire, 1, {}, {}},
}};

struct BonusLine {
  const char* name;
  int cVariant;
};

constexpr std::array<BonusLine, 4> kBonusLines{{{"choice", 3}, {"served", 3}, {"luck", 2}, {"laugh", 3}}};
constexpr double kVolumeBonus = 4;

struct BonusVoices {
  std::map<std::string, Sound> mpname_sound;
};

std::string urlOfVoice(Kcat kcat, const std::string& stem) {
  // The folder is the animation's name, so `Tabby` speaks from "tom". `Empty` has no animation and
  // would throw here.
  return URLBuilder{UILoader::stAssetPath(),    "sounds", "card",
                    Kcard::Purrvana().stfolder, "voice",  Kcatanim::fromKcat(kcat).name}
      .getURL(stem + ".mp3");
}

std::string pickClip(const Kcatvoice& voice, int cCat) {
  const auto pick = [](const char* prefix, int last) {
    return prefix + std::to_string(chance().integer(0, last + 1));
  };
  // A missing sort falls through to the next: a count of 3 without triples but with doubles up to
  // 1 gives "double_0" or "double_1", and without either a general clip.
  if (cCat >= 3 && voice.cTriple) return pick("triple_", *voice.cTriple);
  if (cCat >= 2 && voice.cDouble) return pick("double_", *voice.cDouble);
  return pick("", voice.cGeneral);
}

}  // namespace

const Kcatvoice* Kcatvoice::fromKcat(Kcat kcat) {
  const auto* const found = std::ranges::find(kVoices, kcat, &Kcatvoice::kcat);
  return found == kVoices.end() ? nullptr : found;
}

std::string Kcatvoice::getFilepath(Kcat kcat, int cCat) {
  const Kcatvoice* voice = fromKcat(kcat);
  // Null means `Empty`, since the table has an entry for every other cat.
  if (!voice) throw std::logic_error("An empty space has no voice");
  std::string url = urlOfVoice(kcat, pickClip(*voice, cCat));
  trace("GETTING SOUND: {}", url);
  return url;
}

void Kcatvoice::preloadBonusVoices() {
  for (const BonusLine& line : kBonusLines) {
    const int variant = chance().integer(1, line.cVariant + 1);
    // The first variant carries no number: "choice", then "choice2" and "choice3".
    const std::string stem = line.name + (variant > 1 ? std::to_string(variant) : "");
    // Another preload replaces the stored stream, so the variant can change from one to the next.
    appState<BonusVoices>().mpname_sound[line.name] = Sound::stream(urlOfVoice(Kcat::Galactic, stem));
  }
}

void Kcatvoice::playBonus(const std::string& name) {
  SoundMan::playExternalSound(appState<BonusVoices>().mpname_sound[name], kVolumeBonus);
}

}  // namespace purr::game
