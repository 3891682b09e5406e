/*
 * Holds the key frames of one channel in a map sorted by frame, which the lookups search for the
 * keys on either side of a frame. The constructor refuses an empty track, so the other methods can
 * use the first and last key without checking. Each value is a number or a text, and asking for
 * the wrong kind throws.
 */
#include "assetbuilder/CatTrack.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace purr::tools {

CatTrack::CatTrack(const nlohmann::json& keys) {
  if (!keys.is_object() || keys.empty()) {
    throw std::runtime_error("a track needs at least one key");
  }
  for (const auto& key : keys.items()) {
    // Digits only, so a minus sign or a fraction is refused before `stoi` could accept part of it.
    if (key.key().empty() || key.key().find_first_not_of("0123456789") != std::string::npos) {
      throw std::runtime_error("\"" + key.key() + "\" is not a frame number");
    }
    auto& value = _keys[std::stoi(key.key())];
    if (key.value().is_string()) {
      value = key.value().get<std::string>();
    } else {
      value = key.value().get<double>();
    }
  }
}

double CatTrack::numberAt(int frame) const {
  const auto next = _keys.upper_bound(frame);
  if (next == _keys.begin()) {
    return std::get<double>(next->second);
  }
  const auto previous = std::prev(next);
  const double from = std::get<double>(previous->second);
  if (next == _keys.end()) {
    return from;
  }
  const double progress = static_cast<double>(frame - previous->first) / (next->first - previous->first);
  return std::lerp(from, std::get<double>(next->second), (1 - std::cos(progress * std::numbers::pi)) / 2);
}

const std::string& CatTrack::textAt(int frame) const {
  const auto next = _keys.upper_bound(frame);
  return std::get<std::string>((next == _keys.begin() ? next : std::prev(next))->second);
}

int CatTrack::length() const {
  return _keys.rbegin()->first;
}

bool CatTrack::repeatsIn(int frames) const {
  // The test for length comes first to keep the remainder from dividing by zero. A track whose
  // only key is at frame 0 therefore never repeats.
  return length() > 0 && frames % length() == 0 && _keys.begin()->second == _keys.rbegin()->second;
}

}  // namespace purr::tools
