/*
 * Keeps the server's values for each cat in the app's state, indexed by id. `fromResponse` refills
 * the whole table and the accessors read from it, so they tell something only after an answer was
 * taken.
 */
#include "game/card/cat/Kcat.h"

#include "game/data/JsonId.h"
#include "platform/core/Context.h"
#include "platform/core/Numbers.h"

namespace purr::game {
namespace {

struct ServerValues {
  struct Cat {
    std::string name;
    // Not a number until an answer has come; a cat without a numeric pay then gets 0.
    double percentPay = kNaN;
    int marble = 0;
  };

  std::array<Cat, Kcat::kCount> byId;
};

ServerValues::Cat& valuesOf(Kcat kcat) {
  return appState<ServerValues>().byId.at(kcat.id());
}

}  // namespace

void Kcat::fromResponse(const Json& response) {
  const std::vector<Json> cats = readById(response, "cats");
  for (const Kcat kcat : rg) {
    const auto index = static_cast<std::size_t>(kcat.id());
    // A list too short for this id gives an empty value, not a read past its end.
    const Json cat = index < cats.size() ? cats[index] : Json();
    const Json pay = cat["percentPay"];
    valuesOf(kcat) = {cat["name"].text().value_or(""), pay.isNumber() ? pay.number() : 0,
                      cat["marble"].integer()};
  }
}

std::optional<Kcat> Kcat::fromId(int id) {
  if (id < 0 || id >= kCount) return std::nullopt;
  return Kcat(id);
}

const std::string& Kcat::name() const {
  return valuesOf(*this).name;
}

double Kcat::percentPay() const {
  return valuesOf(*this).percentPay;
}

}  // namespace purr::game
