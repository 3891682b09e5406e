#pragma once

#include "game/view/list/ItemRendererList.h"
#include "platform/backend/ScoreBoardService.h"
#include "platform/display/TextField.h"

namespace purr::game {

/// A row of the leaderboard: a number, a name and a score.
class ItemRendererListLeader final : public ItemRendererList {
 public:
  /// What the list's collection holds.
  struct Row {
    ScoreRecord score;
    /// From 1.
    int index = 0;
  };

  ItemRendererListLeader(double width, double height);

 private:
  void initialize() override;
  void commitData() override;
  void addBackground();

  double _width;
  double _height;
  Ref<TextField> _textfieldMain;
  Ref<TextField> _textfieldName;
  Ref<TextField> _textfieldScore;
};

}  // namespace purr::game
