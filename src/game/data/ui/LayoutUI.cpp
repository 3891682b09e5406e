/*
 * Scales the default layout lengths once, at construction, so `AssetScale::init` must run first:
 * at scale 2 the padding of 20 becomes 10.
 */
#include "game/data/ui/LayoutUI.h"

#include "game/helpers/AssetScale.h"

namespace purr::game {
namespace {

constexpr double kPaddingAchieve = 20;
constexpr Rect kRectDlgScale9{132, 112, 1024, 480};
constexpr Rect kRectDlgEmpty{76, 60, 1240, 660};

}  // namespace

LayoutUI::LayoutUI()
    : paddingAchieve(px(kPaddingAchieve)),
      rectDlgScale9(px(kRectDlgScale9)),
      rectDlgEmpty(px(kRectDlgEmpty)) {}

}  // namespace purr::game
