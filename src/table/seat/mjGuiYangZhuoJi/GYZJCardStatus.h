#pragma once

// The chicken mark the Guiyang table views put on a tile when the round ends.
namespace mj::GYZJCardStatus {

inline constexpr int NORMAL = 0;  // no chicken mark
inline constexpr int YAOJI = 1;   // a bamboo-one that counts as a chicken
inline constexpr int FANJI = 2;   // a tile equal to the turned-up chicken, other than the bamboo-one
inline constexpr int JINJI = 3;   // the bamboo-one when it is also the turned-up chicken

}  // namespace mj::GYZJCardStatus
