#include <fmt/core.h>

#include <map>
#include <string_view>

#include "Benchmarks.h"

/// Runs one benchmark, so that none inherits another's memory; without an argument it lists them.
int main(int argc, char** argv) {
  const std::map<std::string_view, void (*)()> benchmarks = {{"sprites", purr::bench::sprites}};
  if (argc < 2) {
    for (const auto& benchmark : benchmarks) fmt::print("{}\n", benchmark.first);
    return 0;
  }
  benchmarks.at(argv[1])();
}
