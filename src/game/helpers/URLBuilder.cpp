/*
 * Keeps the address as one string, adding a slash only between pieces, so that the first piece
 * gets none before it.
 */
#include "game/helpers/URLBuilder.h"

namespace purr::game {

URLBuilder& URLBuilder::append(std::string_view piece) {
  if (!_url.empty()) _url += '/';
  _url += piece;
  return *this;
}

URLBuilder& URLBuilder::appendBlock(std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) append(piece);
  return *this;
}

URLBuilder& URLBuilder::pop() {
  const std::size_t slash = _url.rfind('/');
  // Without a slash to cut at, nothing remains.
  _url.resize(slash == std::string::npos ? 0 : slash);
  return *this;
}

}  // namespace purr::game
