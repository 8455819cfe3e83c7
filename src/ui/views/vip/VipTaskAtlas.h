#pragma once

namespace mj {

// The generated pictures of the VIP and task windows (gift title, rights triangle, VIP mark,
// claimed stamp, default task icon, the VIP bar's green button).
inline constexpr const char* kVipTaskAtlas = "texture/vip_task.plist";

}  // namespace mj
