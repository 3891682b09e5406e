#pragma once

namespace purr::bench {

/// The yardstick for a frame: a cleared window and five blended, textured layers over all of it, in plain GL.
class Floor {
 public:
  Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  ~Floor();

  /// Draws it, and gives the milliseconds until GL had finished.
  [[nodiscard]] double time() const;

 private:
  unsigned _program;
  unsigned _texture = 0;
};

}  // namespace purr::bench
