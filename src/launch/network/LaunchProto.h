#pragma once
#include <memory>

#include "platform/sproto/SprotoSchema.h"

namespace mj::launch {

// The launcher's message schemas: its HTTP messages followed by its resource-server messages, one
// set per direction, read from "launch/proto/" along the resource search paths. Schemas that do
// not load are a packaging fault: the error is thrown for the global error handler.
struct LaunchProto {
  std::shared_ptr<const pf::SprotoSchema> c2s;
  std::shared_ptr<const pf::SprotoSchema> s2c;

  static const LaunchProto& get();
  static void reset();
};

}  // namespace mj::launch
