/*
 * Fetches scores page by page and appends them as rows, first from the constructor and then from
 * scrolling. While _fLoading is set, scrolling starts no further request.
 */
#include "game/view/list/ListLeader.h"

#include "game/helpers/AssetScale.h"
#include "game/view/list/ItemRendererListLeader.h"

namespace purr::game {
namespace {

constexpr double kHeightRow = 240;
/// How near the end of the list the next page is asked for.
constexpr double kLookAhead = 1000;
constexpr Seconds kDelayListen = 0.1s;

}  // namespace

ListLeader::ListLeader(const Kcard& kcard, double width, double height, double priceTourney)
    : ListScratch(width, height), _kcard(kcard), _priceTourney(priceTourney) {
  setItemRendererFactory([width] { return make<ItemRendererListLeader>(width, px(kHeightRow)); });
  loadPage();
}

void ListLeader::loadPage() {
  if (_fNoMoreScores) return;
  _fLoading = true;
  App42H::getTopScores(
      *this, [this](const auto& scores) { addPage(scores); }, _kcard, _offset, page, _priceTourney);
  // Advanced when the request goes out, so that addPage finds it equal to one page only for the
  // first answer.
  _offset += page;
}

void ListLeader::addPage(const std::vector<ScoreRecord>& scores) {
  for (const ScoreRecord& score : scores) {
    listcollection().addItem(ItemRendererListLeader::Row{score, listcollection().length() + 1});
  }
  _fLoading = false;
  // A board of exactly 100 scores takes a third, empty page to reveal its end.
  _fNoMoreScores = std::ssize(scores) < page;
  if (const bool fFirstPage = _offset == page; fFirstPage) {
    after(kDelayListen, [this] { scrolled.connect(*this, [this] { onScroll(); }); });
  }
}

void ListLeader::onScroll() {
  // With a scaled look-ahead of 1000, a list that scrolls to 3000 loads from 2000 on.
  const double threshold = maxScrollPosition() - px(kLookAhead);
  if (!_fLoading && threshold > 0 && scrollPosition() >= threshold) loadPage();
}

}  // namespace purr::game
