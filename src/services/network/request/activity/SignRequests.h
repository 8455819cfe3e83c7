#pragma once
#include <any>

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"

namespace mj {

// Asks for the sign-in state: uid. The answer is handed on as it is.
class RequestSignInfo : public NamedRequest<REQUEST_USER_SIGN_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Takes today's sign-in award: uid, ver (the version of the calendar in use). The answer is an
// AwardDataPtr, nothing without items.
class RequestSignAward : public NamedRequest<REQUEST_USER_SIGN_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

}  // namespace mj
