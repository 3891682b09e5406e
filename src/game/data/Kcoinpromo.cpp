/*
 * Builds both promotions together in the app's state on the first call for either, and hands out
 * references to them, so a done mark set through one is seen everywhere.
 */
#include "game/data/Kcoinpromo.h"

#include "game/Config.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/UILoader.h"
#include "platform/core/Context.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace purr::game {
namespace {

std::string urlIconTollbrook() {
  constexpr std::string_view kFolderMark = "{}";
  constexpr double kFolderPerScale = 4;
  std::string url = service<Config>().promoIconUrl;
  if (url.empty()) url = UILoader::stAssetPath() + "/promo/{}/tollbrook.png";
  // The first mark gives way to a folder number that follows the asset scale: a scale of 0.5 makes
  // it "2". An address without the mark is used as it stands.
  if (const auto mark = url.find(kFolderMark); mark != std::string::npos) {
    url.replace(mark, kFolderMark.size(), std::to_string(toInt(kFolderPerScale * AssetScale::scale())));
  }
  return url;
}

struct Promotions {
  // Runs once, so the icon's address keeps the configuration and scale of that moment, while the
  // click handlers read theirs at each click.
  Promotions() {
    review.stTitle = "Leave a Review!";
    review.functionClick = [] { Runtime::openUrl(service<Config>().reviewUrl); };

    tollbrook.bit = 1;
    tollbrook.stTitle = "Install Tollbrook!";
    tollbrook.urlIcon = urlIconTollbrook();
    tollbrook.functionClick = [] {
      // On other platforms a click does nothing.
      if (Kplat::current() == Kplat::Android) Runtime::openUrl(service<Config>().promoUrl);
    };
  }

  Kcoinpromo review;
  Kcoinpromo tollbrook;
};

}  // namespace

Kcoinpromo& Kcoinpromo::Review() {
  return appState<Promotions>().review;
}

Kcoinpromo& Kcoinpromo::Tollbrook() {
  return appState<Promotions>().tollbrook;
}

}  // namespace purr::game
