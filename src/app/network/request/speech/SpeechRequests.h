#pragma once
#include <optional>
#include <string>

#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "platform/base/Table.h"

// The speech messages.
namespace mj {

// A voice message; nothing sends it.
class RequestSpeech : public RequestBase {
 public:
  explicit RequestSpeech(pf::Table requestModel, Callback callback = nullptr,
                         std::optional<std::string> name = std::nullopt)
      : RequestBase(std::move(requestModel), std::move(callback), name.value_or(REQUSET_SPEECH)) {}
};

}  // namespace mj
