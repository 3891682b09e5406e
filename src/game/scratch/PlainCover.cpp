/*
 * Replaces an empty bitmap with one opaque colour, at the design size scaled to pixels, and passes
 * a loaded one through.
 */
#include "game/scratch/PlainCover.h"

#include "game/helpers/AssetScale.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr Pixel kSilver{0xB8BCC4, 255};

}  // namespace

Bitmap orPlainCover(const Bitmap& picture, Point sizeDesign) {
  return picture ? picture : Bitmap::filled(toInt(px(sizeDesign.x)), toInt(px(sizeDesign.y)), kSilver);
}

}  // namespace purr::game
