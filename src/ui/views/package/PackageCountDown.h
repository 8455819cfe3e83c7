#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/Action.h"
#include "platform/render/Label.h"

namespace mj {

// The countdown of a stored gift pack on its label: the time left at once, then a check every
// 0.025 s that refreshes the text each gathered second and, once the server time is past the end,
// stops and calls `onEnd`. `deltaTime` is the owner's gathered time, kept across restarts.
class PackageCountDown {
 public:
  static constexpr float kTick = 0.025f;

  static void start(pf::Label& label, std::int64_t end, float& deltaTime, std::function<void()> onEnd);
};

}  // namespace mj
