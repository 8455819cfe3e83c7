#pragma once

#include "app/network/NamedRequest.h"
#include "app/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The speech messages.
namespace mj {

// A voice message; nothing sends it.
class RequestSpeech : public NamedRequest<REQUSET_SPEECH> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
