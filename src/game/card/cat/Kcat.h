#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace purr::game {

/// A cat, or the lack of one, under a space. Its name and pay are the server's.
class Kcat {
 public:
  static const Kcat Empty, Tabby, Black, Siamese, Cool, Dapper, Fire, Angel, Rainbow, Galactic, Golden;
  static constexpr int kCount = 11;
  /// All of them, by id.
  static const std::array<Kcat, kCount> rg;

  /// Takes every cat's values; one that the server left out has no name and pays nothing.
  static void fromResponse(const Json& response);
  [[nodiscard]] static std::optional<Kcat> fromId(int id);

  [[nodiscard]] constexpr int id() const { return _id; }
  [[nodiscard]] const std::string& name() const;
  /// Its pay as a multiple of the card's price.
  [[nodiscard]] double percentPay() const;

  friend constexpr bool operator==(Kcat, Kcat) = default;

 private:
  constexpr explicit Kcat(int id) : _id(id) {}

  int _id;
};

inline constexpr Kcat Kcat::Empty{0}, Kcat::Tabby{1}, Kcat::Black{2}, Kcat::Siamese{3}, Kcat::Cool{4},
    Kcat::Dapper{5}, Kcat::Fire{6}, Kcat::Angel{7}, Kcat::Rainbow{8}, Kcat::Galactic{9}, Kcat::Golden{10};
inline constexpr std::array<Kcat, Kcat::kCount> Kcat::rg{Empty, Tabby, Black,   Siamese,  Cool,  Dapper,
                                                         Fire,  Angel, Rainbow, Galactic, Golden};

}  // namespace purr::game
