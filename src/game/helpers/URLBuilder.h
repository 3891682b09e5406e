#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace purr::game {

/// Joins the pieces of an address with "/".
class URLBuilder {
 public:
  URLBuilder(std::initializer_list<std::string_view> pieces = {}) { appendBlock(pieces); }

  URLBuilder& append(std::string_view piece);
  URLBuilder& appendBlock(std::initializer_list<std::string_view> pieces);
  /// Drops what follows the last "/", and that too.
  URLBuilder& pop();

  [[nodiscard]] std::string getURL() const { return _url; }
  /// The address of a file in the folder built so far.
  [[nodiscard]] std::string getURL(std::string_view file) const { return URLBuilder{_url, file}.getURL(); }

 private:
  std::string _url;
};

}  // namespace purr::game
