#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "journeys/Network.h"

namespace purr::test {

/// Counts what a player gets to see and to do.
class Tally {
 public:
  Tally();

  void count(const std::string& what) { ++_counts[what]; }
  /// Counts the screens that have come up since the last look.
  void look();
  /// Counts a request that the server has carried out.
  void hear(const Errand& errand, const Json& reply);

  [[nodiscard]] const std::map<std::string, int>& counts() const { return _counts; }
  /// The screens, backgrounds and requests that have not come up yet.
  [[nodiscard]] std::vector<std::string> unreached() const;

 private:
  std::map<std::string, int> _counts;
  std::set<std::type_index> _showing;
};

}  // namespace purr::test
