#pragma once

#include <vector>

#include "platform/core/Desktop.h"

namespace purr::test {

/// A clipboard of the test's own, and a browser that only notes its addresses.
struct FakeDesktop final : Desktop {
  bool browse(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  [[nodiscard]] std::string clipboardText() const override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }

  std::vector<std::string> openedUrls;
  std::string clipboard;
};

}  // namespace purr::test
