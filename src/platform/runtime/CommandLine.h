#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace purr {

/// What the player asked for when starting the program.
struct CommandLine {
  /// An answer that is all there is to do: help, the version, or a complaint.
  struct Reply {
    std::string text;
    int status = 0;

    /// Writes the text where it belongs and gives the exit status.
    [[nodiscard]] int print() const;
  };

  /// `arguments` are those of `main`, the program's own name first.
  [[nodiscard]] static CommandLine parse(std::span<const char* const> arguments, std::string_view program,
                                         std::string_view version);

  int width = 1280;
  int height = 720;
  std::optional<Reply> reply;
};

}  // namespace purr
