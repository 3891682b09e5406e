#pragma once

namespace purr::game {

/// Registers the card kinds and fills in the hooks by which the lower layers reach the views.
/// The asset scale must be known.
void composeGame();

}  // namespace purr::game
