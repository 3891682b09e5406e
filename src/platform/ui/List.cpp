/*
 * Lays out the rows in view with a small pool of renderers, again at each scroll and each change
 * of the collection. The first renderer, bound to row 0, gives the height that all rows are placed
 * by.
 */
#include "platform/ui/List.h"

#include "platform/core/Numbers.h"

namespace purr {

List::List(double width, double height) : ScrollContainer(width, height) {
  scrolled.connect(*this, [this] { showRows(); });
}

void List::setDataProvider(std::shared_ptr<ListCollection> rows) {
  _rows = std::move(rows);
  _rows->changed.connect(*this, [this] { showRows(); });
}

void List::showRows() {
  if (!_rows || _rows->length() == 0) return;
  if (_renderers.empty()) bind(*_renderers.emplace_back(_factory()), 0);
  // At least 1, since the height is divided by below.
  const double rowHeight = std::max(1.0, _renderers.front()->height());
  setContentHeight(rowHeight * _rows->length());

  // Row i always falls to renderer i modulo their number, so a scroll rewrites only the rows that come in.
  const int count = std::min(_rows->length(), toInt(localBounds().height / rowHeight) + 2);
  while (std::ssize(_renderers) < count) _renderers.push_back(_factory());
  // Two spare rows cover those cut off at both edges: a height of 100 with rows of 30 gives 3 + 2
  // = 5. Of 20 rows, first then stops at 15, so the window never runs past the end.
  const int first = std::min(toInt(scrollPosition() / rowHeight), _rows->length() - count);
  for (int index = first; index < first + count; ++index) {
    ItemRenderer& renderer = *_renderers[index % count];
    bind(renderer, index);
    renderer.setY(index * rowHeight);
  }
}

void List::bind(ItemRenderer& renderer, int index) {
  if (!renderer.parent()) content().addChild(renderer);
  renderer.setOwner(this);
  renderer.setIndex(index);
  renderer.setData(&_rows->itemAt(index));
  renderer.validate();
}

}  // namespace purr
