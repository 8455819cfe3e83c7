#pragma once

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The speech messages.
namespace mj {

// A voice message; nothing sends it.
class RequestSpeech : public NamedRequest<REQUSET_SPEECH> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
