/*
 * Answers what differs from one background to the next: price, music, slot positions and cat
 * offsets. Prices and the current background live in the app's state, the rest in constant tables.
 * `fromResponse` overwrites the built-in prices, by which `fromCoin` then chooses. Ids start at 1
 * but the tables at 0, hence the subtraction in the lookups. `Home` has its own slots and offsets,
 * `Space` only its own offsets.
 */
#include "game/card/cat/KbackgroundCat.h"

#include <limits>

#include "game/helpers/AssetScale.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

constexpr int kCount = 5;
constexpr double kPriceNever = -1;
constexpr Color kColorBase = 0xFAD482;

/// Middle, upper right, upper left, lower left, lower right.
using Slots = std::array<Point, 5>;
constexpr Slots kSlotsStandard{{{0.5, 0.55}, {0.8, 0.35}, {0.2, 0.35}, {0.2, 0.75}, {0.8, 0.75}}};
constexpr Slots kSlotsHome{{{0.5, 0.435}, {0.78, 0.28}, {0.2, 0.35}, {0.18, 0.79}, {0.8, 0.75}}};

constexpr std::array<const char*, kCount> kMusic{"mischief", "cozy", "kitsch", "happyautumn", "space"};

// Both offsets are in design units; `getPointOverride` converts them on the way out.
struct CatOffsets {
  Kcat kcat;
  Point home;
  Point space;
};

// clang-format off
constexpr std::array kCatOffsets{
    CatOffsets{Kcat::Tabby,    {-20,  26}, {-60, 126}},
    CatOffsets{Kcat::Black,    {  0,  42}, { 20, 110}},
    CatOffsets{Kcat::Siamese,  {  0, -28}, {  0, 104}},
    CatOffsets{Kcat::Cool,     {-10,  40}, {-10,  72}},
    CatOffsets{Kcat::Dapper,   {  0,  36}, { 30,  60}},
    CatOffsets{Kcat::Fire,     { 46,  68}, {-80, 180}},
    CatOffsets{Kcat::Angel,    {  0,  -4}, {  0, -10}},
    CatOffsets{Kcat::Rainbow,  { -6,  44}, { 16,  64}},
    CatOffsets{Kcat::Galactic, {  0,  10}, {  0,  60}},
    CatOffsets{Kcat::Golden,   {-10,  40}, {-14,  82}},
};
// clang-format on

struct Backgrounds {
  // These prices hold until the server's arrive. They stand in order of id, from `Spring` at 0 to
  // `Space` at 150,000.
  std::array<double, kCount> rgcoinCard{0, 1'000, 5'000, 25'000, 150'000};
  std::optional<KbackgroundCat> current;
};

}  // namespace

void KbackgroundCat::fromResponse(const Json& response) {
  for (int i = 0; i < kCount; ++i) {
    const double price = response.at(i)["price"].number();
    // Entry 0 of the answer belongs to id 1. A price of -1 becomes the largest double, which no
    // ordinary amount reaches, so `fromCoin` passes that background over.
    appState<Backgrounds>().rgcoinCard.at(i) =
        price == kPriceNever ? std::numeric_limits<double>::max() : price;
  }
}

KbackgroundCat KbackgroundCat::fromCoin(double coin) {
  // The first match wins, so the order must run from the dearest down. With the built-in prices,
  // 6,000 fails `Space` and `Fall` and gets `Winter`, whose price is 5,000.
  for (const KbackgroundCat kbackground : {Space, Fall, Winter, Home}) {
    if (kbackground.coinCard() <= coin) return kbackground;
  }
  return Spring;
}

std::optional<KbackgroundCat>& KbackgroundCat::kbackgroundCurrent() {
  return appState<Backgrounds>().current;
}

double KbackgroundCat::coinCard() const {
  return appState<Backgrounds>().rgcoinCard.at(_id - 1);
}

std::string KbackgroundCat::nameMusic() const {
  return kMusic.at(_id - 1);
}

Color KbackgroundCat::colorBase() const {
  return kColorBase;
}

std::optional<Point> KbackgroundCat::getPoint(int i) const {
  const Slots& slots = *this == Home ? kSlotsHome : kSlotsStandard;
  if (i < 0 || i >= std::ssize(slots)) return std::nullopt;
  return slots.at(i);
}

bool KbackgroundCat::fHasPointMapOverride() const {
  return *this == Home || *this == Space;
}

std::optional<Point> KbackgroundCat::getPointOverride(Kcat kcat) const {
  if (!fHasPointMapOverride()) return std::nullopt;
  for (const CatOffsets& offsets : kCatOffsets) {
    if (offsets.kcat == kcat) return px(*this == Home ? offsets.home : offsets.space);
  }
  // Only `Empty` gets here, as the table lists every other cat.
  return std::nullopt;
}

}  // namespace purr::game
