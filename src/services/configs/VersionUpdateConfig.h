#pragma once

// States of the update progress display.
namespace mj::VersionUpdateProcessNodeType {

inline constexpr int kInit = 0;
inline constexpr int kDownload = 1;
inline constexpr int kPause = 2;
inline constexpr int kFail = 3;
inline constexpr int kFinish = 4;

}  // namespace mj::VersionUpdateProcessNodeType
