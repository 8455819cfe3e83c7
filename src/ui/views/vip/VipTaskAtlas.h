#pragma once

namespace mj {

// The generated pictures of the VIP and task windows (gift title, rights triangle, VIP mark,
// claimed stamp, default task icon).
inline constexpr const char* kVipTaskAtlas = "texture/vip_task.plist";

}  // namespace mj
