#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>

#include "server/Dealer.h"

namespace purr::server {

/// Deals by the odds in the rules. The same seed gives the same cards; none gives fresh ones. Any thread may
/// deal.
class RandomDealer : public Dealer {
 public:
  explicit RandomDealer(std::optional<std::uint64_t> seed);

  [[nodiscard]] Cats dealCats() override;
  [[nodiscard]] std::vector<Coins> dealBonusStep(std::size_t step, Coins price) override;

 private:
  [[nodiscard]] Cat draw(int rules::CatRule::*bag);

  std::mutex _dealing;
  std::mt19937_64 _engine;
};

}  // namespace purr::server
