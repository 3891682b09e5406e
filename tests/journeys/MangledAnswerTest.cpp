/*
 * Replays the journey with one server answer altered on its way to the game, then plays on to see
 * whether the game survives what it took in. A Mangling names a Change, a function from one Json
 * to another, mostly built with changedWithin(). The test raises the rank of the answer to be
 * altered, each time in a new World, until the journey ends without reaching that rank.
 */
#include <fmt/format.h>

#include "journeys/Journey.h"

namespace purr::test {
namespace {

using Change = std::function<Json(const Json&)>;

/// `value` with `change` applied to all that it holds, from the inside out.
Json changedWithin(const Json& value, const Change& change) {
  if (value.isArray()) {
    std::vector<Json> elements = value.elements();
    // What an element holds is changed before the element itself. The outermost value is never
    // handed to `change`; a caller who wants that does it alone, as withEveryOtherKey() does.
    for (Json& element : elements) element = change(changedWithin(element, change));
    return Json::array(elements);
  }
  Json changed = value;
  for (const std::string& key : value.keys()) changed.set(key, change(changedWithin(value[key], change)));
  return changed;
}

Change numbersBecome(double number) {
  return [number](const Json& reply) {
    return changedWithin(reply, [number](const Json& part) { return part.isNumber() ? Json(number) : part; });
  };
}

Change listsScaled(double factor) {
  const auto resize = [factor](const Json& part) {
    const std::vector<Json> elements = part.elements();
    // The size is cut to a whole number: with a factor of 0.4, three elements become one and two
    // become none. With 4, three become twelve by repeating in turn. An empty list stays empty,
    // and the loop with its modulo is not entered.
    std::vector<Json> resized(static_cast<std::size_t>(static_cast<double>(elements.size()) * factor));
    for (std::size_t i = 0; i < resized.size(); ++i) resized[i] = elements[i % elements.size()];
    return part.isArray() ? Json::array(resized) : part;
  };
  return [resize](const Json& reply) { return changedWithin(reply, resize); };
}

Json mistyped(const Json& reply) {
  return changedWithin(reply, [](const Json& part) {
    // Lists and objects keep their shape, so that the wrong types turn up just where the game
    // reads single values.
    if (part.isObject() || part.isArray()) return part;
    return part.isNumber() ? Json("many") : Json(7);
  });
}

Json withEveryOtherKey(const Json& reply) {
  // Shared by all objects of the reply, so the alternation runs on from one to the next. If the
  // first has the keys a, b and c, it loses b, and the next object loses its first key.
  bool keep = false;
  const auto thin = [&keep](const Json& part) {
    Json thinned = part;
    for (const std::string& key : part.keys()) {
      keep = !keep;
      if (!keep) thinned.erase(key);
    }
    return thinned;
  };
  return thin(changedWithin(reply, thin));
}

struct Mangling {
  std::string name;
  Change change;

  // PrintToStringParamName() makes the test's name from this, so each name must be unique and hold
  // only letters, digits and underscores.
  friend void PrintTo(const Mangling& mangling, std::ostream* out) { *out << mangling.name; }
};

std::vector<Mangling> manglings() {
  return {{"NotAnObject", [](const Json& reply) { return Json::array({reply}); }},
          {"NoKeys", [](const Json&) { return Json::object(); }},
          {"HalfTheKeys", withEveryOtherKey},
          {"Mistyped", mistyped},
          {"HugeNumbers", numbersBecome(1e300)},
          {"NegativeNumbers", numbersBecome(-7.5)},
          {"ShortLists", listsScaled(0.4)},
          {"LongLists", listsScaled(4)}};
}

/// Mangles the answer of that rank among those of different shapes that `change` alters, and plays on for a
/// while. False when there is none.
bool playWithMangledAnswer(int rank, const Change& change) {
  constexpr Seconds kAftermath = 15s;
  World world;
  std::set<std::string> shapes;
  bool mangled = false;
  world.network.decide = [&](const Errand& errand) {
    return Fate{.mangle = [&, msg = errand.body["msg"].integer()](const Json& reply) {
      // Only one answer is altered in each run; those after it pass untouched.
      if (mangled) return reply;
      Json changed = change(reply);
      if (changed != reply) shapes.insert(fmt::format("{} {}", msg, fmt::join(reply.keys(), " ")));
      // The set ignores a shape it already holds, so rank 2 picks the third distinct one, when the
      // size reaches 3.
      mangled = std::ssize(shapes) > rank;
      if (!mangled) return reply;
      world.watched = false;
      return changed;
    }};
  };
  Journey journey(world);
  if (!journey.travelUntil([&] { return mangled; })) return false;

  for (const Seconds end = world.elapsed() + kAftermath; world.elapsed() < end;) journey.advance();
  // The dialogs show what the models have kept of the answer.
  for (const char* button : {"buttonBank", "buttonClose", "plus", "buttonClose", "buy"})
    journey.tryPress(button);
  world.wait(2s);
  // Drawing the screen puts the altered values through the rendering too; the picture itself is
  // not needed.
  std::ignore = world.app().capture();
  return true;
}

class MangledAnswer : public testing::TestWithParam<Mangling> {};

// The game may log an error or stall; what must not happen is for the sanitizers to see.
TEST_P(MangledAnswer, CannotCrashTheGame) {
  int rank = 0;
  while (playWithMangledAnswer(rank, GetParam().change)) ++rank;
  // The loop leaves `rank` at the number of answers that were altered, which guards against a
  // mangling that changes next to nothing.
  EXPECT_GE(rank, 5) << "Hardly any answer was mangled";
}

INSTANTIATE_TEST_SUITE_P(Journey, MangledAnswer, testing::ValuesIn(manglings()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace purr::test
