#pragma once

namespace purr::bench {

/// Ten thousand moving sprites through the display tree, against SDL's renderer.
void sprites();
/// The main loop over a picture that does not change.
void idle();
/// The game's two busiest scenes, against five plain layers.
void frames();
/// A touch report late in the life of a cover, against an early one.
void stamps();
/// The game itself from its launch to the HUD, against the waits of its loaders.
void start();
/// The slow frames and the peak memory of a round on real time.
void liveRound();
/// The memory after a long session, against that after a short one.
void longSession();

}  // namespace purr::bench
