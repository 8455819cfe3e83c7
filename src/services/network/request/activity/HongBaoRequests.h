#pragma once
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"

namespace mj {

// Asks for the red-envelope account: uid. The answer is handed on as it is.
class RequestGetHongBaoInfo : public NamedRequest<REQUEST_GET_RED_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for other players' envelope gains after a time: uid, time. The answer is handed on as it is.
class RequestGetHongBaoRecord : public NamedRequest<REQUEST_GET_RED_RECORD> {
 public:
  using NamedRequest::NamedRequest;
};

// Exchanges red-envelope money for a recycle pack: uid, level, verison. The answer is handed on as
// it is: the balance after the exchange and the award's items.
class RequestHongBaoRecycle : public NamedRequest<REQUEST_RED_RECYCLE> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
