#pragma once

#include "platform/backend/BackendService.h"

namespace purr {

/// The backend's user accounts.
class UserService : public BackendService {
 public:
  using BackendService::BackendService;

  /// Has a new password mailed to that user. The reply does not hold it.
  void resetPassword(const std::string& userName, Lifetime owner, OnReply onReply, OnFault onFault) const {
    call("/user/reset-password", Json::object({{"userName", userName}}), std::move(owner), std::move(onReply),
         std::move(onFault));
  }
};

}  // namespace purr
