#pragma once

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The statistics messages.
namespace mj {

// A batch of statistics events over HTTP to the resource server: uid, ver, chn, events, uuid.
class RequestEvent : public NamedRequest<REQUEST_EVENT> {
 public:
  using NamedRequest::NamedRequest;
};

// Counted statistics events over HTTP to the resource server: uid, ver, chn, events.
class RequestEventCount : public NamedRequest<REQUEST_EVENT_COUNT> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
