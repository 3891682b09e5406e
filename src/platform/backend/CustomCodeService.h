#pragma once

#include "platform/backend/BackendService.h"

namespace purr {

/// Runs the app's own code on the backend.
class CustomCodeService : public BackendService {
 public:
  using BackendService::BackendService;

  /// Replies with the object that the code of that name returned for `body`.
  void run(const std::string& name, const Json& body, Lifetime owner, OnReply onReply,
           OnFault onFault) const {
    call("/code/" + name, body, std::move(owner), std::move(onReply), std::move(onFault));
  }
};

}  // namespace purr
