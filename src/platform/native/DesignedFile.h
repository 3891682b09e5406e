#pragma once

#include "platform/display/Image.h"
#include "platform/display/Pressable.h"
#include "platform/native/TextInput.h"

namespace purr {

struct Design;

/// A drawing with named parts, made from an SVG file: a form or an animated logo. It measures its page.
/// Call `load`, then scale and show it on `loaded`; its picture follows within a few frames.
class DesignedFile : public Container {
 public:
  /// Fetches the file through `service<Transport>()`. One of the two signals follows, on a later frame.
  void load(const std::string& url);

  /// Makes the top-level group of that id clickable, and gives it. Throws when the file has none.
  [[nodiscard]] Pressable& button(const std::string& id);
  /// The editable field of that id. Throws when the file has none.
  [[nodiscard]] TextInput& input(const std::string& id) const;

  [[nodiscard]] Rect localBounds() const override { return _page; }

  Signal<> loaded;
  /// With a text that names the file. It has been logged.
  Signal<const std::string&> failed;

 protected:
  void paint(Painter& painter, const Brush& brush) override;
  /// The whole page stops touches.
  [[nodiscard]] DisplayObject* hitLocal(Point local) override;

 private:
  void build(Design design);
  void fail(const std::string& reason);
  /// Has the layers drawn anew, with that many pixels to a unit.
  void sharpen(double scale);

  std::string _fileName;
  std::shared_ptr<const Design> _design;
  Rect _page;
  /// One for each layer of the design.
  std::vector<Ref<Image>> _pictures;
  double _pictureScale = 0;
  bool _sharpening = false;
};

}  // namespace purr
