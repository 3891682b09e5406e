#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <variant>

namespace purr::tools {

/// The key frames of one channel of one part of a cat, such as the tail's rotation.
class CatTrack {
 public:
  /// Reads `{"FRAME": value, ...}`; throws when there is no key or a frame is not a whole number.
  explicit CatTrack(const nlohmann::json& keys);

  /// The number at a frame: eased between keys, held before the first and after the last.
  [[nodiscard]] double numberAt(int frame) const;

  /// The text of the latest key at or before a frame.
  [[nodiscard]] const std::string& textAt(int frame) const;

  /// The frame of the last key, which is the length of one cycle of a repeating track.
  [[nodiscard]] int length() const;

  /// Whether whole cycles fill a loop of that many frames, each ending as it began.
  [[nodiscard]] bool repeatsIn(int frames) const;

 private:
  std::map<int, std::variant<double, std::string>> _keys;
};

}  // namespace purr::tools
