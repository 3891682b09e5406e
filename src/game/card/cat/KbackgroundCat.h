#pragma once

#include <optional>
#include <string>

#include "game/card/cat/Kcat.h"
#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

namespace purr::game {

/// A scene on which cards are played; dearer cards get later ones.
class KbackgroundCat {
 public:
  static const KbackgroundCat Spring, Home, Winter, Fall, Space;

  /// Takes the price from which each applies.
  static void fromResponse(const Json& response);
  /// The last one whose price `coin` reaches; `Spring` when it reaches none.
  [[nodiscard]] static KbackgroundCat fromCoin(double coin);
  /// The one whose files the loader in use holds.
  [[nodiscard]] static std::optional<KbackgroundCat>& kbackgroundCurrent();

  /// From 1; also its folder's name.
  [[nodiscard]] constexpr int id() const { return _id; }
  [[nodiscard]] double coinCard() const;
  [[nodiscard]] std::string nameMusic() const;
  /// The tint of the card's base.
  [[nodiscard]] Color colorBase() const;
  /// The centre of a slot, in fractions of the picture; none beyond the last.
  [[nodiscard]] std::optional<Point> getPoint(int i) const;
  [[nodiscard]] bool fHasPointMapOverride() const;
  /// How far that cat stands from its usual place here, already divided by the asset scale.
  [[nodiscard]] std::optional<Point> getPointOverride(Kcat kcat) const;

  friend constexpr bool operator==(KbackgroundCat, KbackgroundCat) = default;

 private:
  constexpr explicit KbackgroundCat(int id) : _id(id) {}

  int _id;
};

inline constexpr KbackgroundCat KbackgroundCat::Spring{1}, KbackgroundCat::Home{2}, KbackgroundCat::Winter{3},
    KbackgroundCat::Fall{4}, KbackgroundCat::Space{5};

}  // namespace purr::game
