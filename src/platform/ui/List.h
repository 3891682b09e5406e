#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/ScrollContainer.h"

namespace purr {

/// A scrolling column of rows of one height. It has only as many renderers as show, and recycles them.
class List : public ScrollContainer {
 public:
  using RendererFactory = std::function<Ref<ItemRenderer>()>;

  List(double width, double height);

  /// Set both once, before there are rows.
  void setDataProvider(std::shared_ptr<ListCollection> rows);
  void setItemRendererFactory(RendererFactory factory) { _factory = std::move(factory); }

 private:
  void showRows();
  void bind(ItemRenderer& renderer, int index);

  std::shared_ptr<ListCollection> _rows;
  RendererFactory _factory;
  std::vector<Ref<ItemRenderer>> _renderers;
};

}  // namespace purr
