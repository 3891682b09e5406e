#pragma once

#include <string>

namespace purr {

/// Shows an error that ends the program in a message box, and returns once the player has closed it. Does
/// nothing where there is no display to show it on.
void showFatalError(const std::string& title, const std::string& text);

}  // namespace purr
