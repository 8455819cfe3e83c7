#pragma once

#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"

// The voice-message push of the private rooms.
namespace mj {

// A voice message at a private table: uid, time, content.
class PublishPrivateSpeech : public NamedPublish<ON_PRIVATE_SPEECH> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
