/*
 * Fetches an SVG design, builds display objects from it and keeps its pictures sharp. `load` leads
 * to `build`, which makes one image for each layer, still without a picture, and one text input
 * for each field. The first `paint` that learns the scale in the window calls `sharpen`, which
 * draws the layers on a worker and then hands the textures to the images. A later change of scale
 * goes the same way, with the old pictures shown meanwhile.
 */
#include "platform/native/DesignedFile.h"

#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/native/Design.h"
#include "platform/native/Svg.h"
#include "platform/net/Fetch.h"
#include "platform/render/PixelGrid.h"

namespace purr {
namespace {

constexpr double kRadiansPerDegree = kPi / 180;

// Gives the bitmaps in the order of `design.layers`, since `sharpen` matches them to the images by
// index. Each call parses the text into an `Svg` of its own, because one may be used by only one
// thread at a time.
std::vector<Bitmap> renderLayers(const Design& design, PixelGrid grid) {
  const Svg svg(design.svg);
  std::vector<Bitmap> bitmaps;
  for (const Design::Layer& layer : design.layers) {
    const Rect area = grid.cover(layer.area);
    bitmaps.push_back(svg.render(area, grid.pixels(area.width), grid.pixels(area.height), layer.id));
  }
  return bitmaps;
}

// `swing` runs between -amount and amount, and `phase` counts in whole periods. With amount 10,
// period 4 s and phase 0, it is 10 after 1 s, 0 after 2 s and -10 after 3 s; a phase of 0.25 would
// start at 10.
void pose(DisplayObject& object, const Design::Layer& layer, Seconds time) {
  const double swing = layer.amount * std::sin(2 * kPi * (time / layer.period + layer.phase));
  switch (layer.movement) {
    case Design::Movement::Bob:
      object.setY(layer.pivot.y + swing);
      break;
    case Design::Movement::Sway:
      object.setRotation(swing * kRadiansPerDegree);
      break;
    case Design::Movement::Pulse:
      object.setScale(1 + swing);
      break;
    case Design::Movement::Twinkle:
      // Alpha never rises above 1: with amount 0.6 it runs from 1 - (0.6 + 0.6) / 2 = 0.4 up to 1
      // - 0 = 1.
      object.setAlpha(1 - (layer.amount + swing) / 2);
      break;
    case Design::Movement::None:
      break;
  }
}

void setUpLayer(DisplayObject& object, const Design::Layer& layer) {
  object.setName(layer.id);
  object.setTouchable(false);
  // Pivot and position are the same point, so the layer stays where the page has it while it turns
  // or grows about that point.
  object.setPivot(layer.pivot);
  object.setPosition(layer.pivot);
  if (layer.movement == Design::Movement::None) return;
  // The callback refers to `layer` inside the design's own vector, so that design must outlive it.
  object.eachFrame([&object, layer, time = 0.0s](Seconds passed) mutable {
    time += passed;
    pose(object, layer, time);
  });
}

}  // namespace

void DesignedFile::load(const std::string& url) {
  _fileName = url;
  fetch(
      url, *this, Design::read, [this](Design design) { build(std::move(design)); },
      [this](const AssetError& error) { fail(error.reason); });
}

// A second call with the same id finds the first button by its name. Before `build` has run there
// is no design, so it throws.
Pressable& DesignedFile::button(const std::string& id) {
  if (auto* made = dynamic_cast<Pressable*>(childByName(id))) return *made;
  if (!_design || !_design->groups.contains(id)) {
    throw std::runtime_error(fmt::format("{} has no part {}", _fileName, id));
  }
  const Rect& area = _design->groups.at(id);
  auto& button = add<Pressable>();
  button.setName(id);
  button.setPosition(area.topLeft());
  button.add<Quad>(area.width, area.height).setAlpha(0);
  return button;
}

TextInput& DesignedFile::input(const std::string& id) const {
  if (auto* input = dynamic_cast<TextInput*>(childByName(id))) return *input;
  throw std::runtime_error(fmt::format("{} has no text field {}", _fileName, id));
}

void DesignedFile::paint(Painter& painter, const Brush& brush) {
  if (!_design) return;
  // Only now is it known at what scale the file shows in the window.
  const PixelGrid grid = PixelGrid::of(brush, _page);
  // One drawing runs at a time. If the scale changes meanwhile, a paint after its end sees the
  // difference and starts the next.
  if (!_sharpening && !grid.matches({_pictureScale})) sharpen(grid.scale);
  // Until the first pictures are there nothing shows, not even the text inputs.
  if (_pictureScale > 0) Container::paint(painter, PixelGrid::snapped(brush));
}

DisplayObject* DesignedFile::hitLocal(Point local) {
  if (DisplayObject* part = Container::hitLocal(local)) return part;
  return _page.contains(local) ? this : nullptr;
}

void DesignedFile::build(Design design) {
  _design = std::make_shared<const Design>(std::move(design));
  _page = _design->page;
  auto& drawing = add<Container>();
  for (const Design::Layer& layer : _design->layers) {
    auto& holder = drawing.add<Container>();
    setUpLayer(holder, layer);
    // The holder takes the movement, and the image inside it the place and scale that `sharpen`
    // sets, so neither overwrites the other.
    _pictures.push_back(refTo(holder.add<Image>()));
  }
  for (const Design::Field& field : _design->fields) {
    auto& input = add<TextInput>(field.area.width, field.area.height,
                                 TextFormat{.size = field.fontSize, .color = field.color});
    input.setName(field.id);
    input.setPosition(field.area.topLeft());
    input.setMasked(field.masked);
  }
  // Comes last, so that listeners can already ask for buttons and inputs.
  loaded.emit();
}

// Errors of fetching and of drawing both end here, so `failed` can also follow `loaded`.
void DesignedFile::fail(const std::string& reason) {
  const std::string text = fmt::format("Cannot load {}: {}", _fileName, reason);
  logLine(text);
  failed.emit(text);
}

void DesignedFile::sharpen(double scale) {
  const PixelGrid grid{scale};
  _sharpening = true;
  // The job shares ownership of the design, so it can go on reading even if this object goes
  // first.
  decodeOnWorker(
      _fileName, *this, [design = _design, grid] { return renderLayers(*design, grid); },
      [this, grid](const std::vector<Bitmap>& drawn) {
        for (std::size_t i = 0; i < _pictures.size(); ++i) {
          _pictures[i]->setTexture(Texture::fromBitmap(drawn[i]));
          _pictures[i]->setPosition(grid.cover(_design->layers[i].area).topLeft());
          // At 2 pixels to a unit the bitmap has twice the area's size, and a scale of 1/2 brings
          // it back to page units.
          _pictures[i]->setScale(1 / grid.scale);
        }
        _pictureScale = grid.scale;
        _sharpening = false;
      },
      [this](const AssetError& error) { fail(error.reason); });
}

}  // namespace purr
