#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"

namespace purr {

/// The script of the web page that hosts the app: `findService<Page>()`, null where there is no page.
class Page {
 public:
  /// Gets the page's first two arguments; one that was not passed is null.
  using Handler = std::function<void(const Json& first, const Json& second)>;

  virtual ~Page() = default;

  /// Whether calls reach the page.
  [[nodiscard]] virtual bool isAvailable() const = 0;
  /// Calls a function of the page. Any answer comes later, through an exposed handler.
  virtual void call(const std::string& function, const std::vector<Json>& arguments) = 0;
  /// Lets the page call `handler` by that name while `owner` lives, in place of any earlier one.
  virtual void expose(const std::string& name, Lifetime owner, Handler handler) = 0;
};

}  // namespace purr
