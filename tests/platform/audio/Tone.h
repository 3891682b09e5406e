#pragma once

#include <string>

namespace purr::test {

inline constexpr int kToneRate = 44100;
/// Sample frames in one wave of the tone.
inline constexpr int kTonePeriod = 100;
inline constexpr double kToneAmplitude = 0.1;

/// An MP3 file of a mono sine that is `frames` long.
[[nodiscard]] std::string toneMp3(int frames);

}  // namespace purr::test
