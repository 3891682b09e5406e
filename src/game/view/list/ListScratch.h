#pragma once

#include "platform/ui/List.h"

namespace purr::game {

/// A vertical list with a collection of its own, empty at first.
class ListScratch : public List {
 public:
  ListScratch(double width, double height) : List(width, height) {
    setDataProvider(_listcollection);
    addedToStage.connect(*this, [this] { completeScroll(); });
    removedFromStage.connect(*this, [this] { disposeListCollection(); });
  }

 protected:
  [[nodiscard]] ListCollection& listcollection() const { return *_listcollection; }
  /// Runs when the list leaves the stage, for rows that hold something to release.
  virtual void disposeListCollection() {}

 private:
  std::shared_ptr<ListCollection> _listcollection = std::make_shared<ListCollection>();
};

}  // namespace purr::game
