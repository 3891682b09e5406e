#pragma once

#include <filesystem>
#include <string>

namespace purr::tools {

/// The ABC score as a MIDI file's bytes. Throws at any complaint about it, such as a bar of the wrong length.
[[nodiscard]] std::string midiOf(const std::filesystem::path& score);

}  // namespace purr::tools
