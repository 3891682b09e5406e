#pragma once

#include "game/card/cat/KbackgroundCat.h"
#include "game/helpers/GameLoader.h"

namespace purr::game {

/// The cats' pictures and sounds, with the files of one background at a time.
class GameLoaderCat final : public GameLoader {
 public:
  GameLoaderCat();

  /// Replaces the loaded background's files, after any bitmap load that is under way, then calls back.
  void loadBackground(KbackgroundCat kbackground, Lifetime owner, Callback callback);

  /// What the loaded background's spaces are covered with; plain foil when its picture is missing.
  [[nodiscard]] Bitmap getBitmapCover() const;

 private:
  void onCreate() override;
  void enqueueSharedSounds() override;
  void swapBackground(KbackgroundCat kbackground);
};

}  // namespace purr::game
