/*
 * Supplies the benchmarks' figures: statistics over samples, memory as Linux reports it, and a
 * count of allocations. To count them it replaces the global operator new and delete for the whole
 * program that links it.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// One counter per thread, so allocations on worker threads do not show up and no lock is needed.
thread_local std::size_t allocationCount = 0;

double megabytesInStatus(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives the value in kB: a line with 204800 kB becomes 200. std::stod skips the
    // blanks before the number and stops at the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not tell a process's " + field);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace purr::bench {

void report(std::string_view name, double value) {
  fmt::print("{} {:.4g}\n", name, value);
  std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is rounded down: the median of 40 samples is number 19 from zero, the lower of the
  // middle two. There must be at least one sample.
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double residentMegabytes(pid_t process) {
  return megabytesInStatus(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
  return megabytesInStatus(process, "VmHWM:");
}

std::size_t allocations() {
  return allocationCount;
}

}  // namespace purr::bench
