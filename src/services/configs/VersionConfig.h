#pragma once
#include <string>

namespace mj {

// Built-in versions of this build: the app version text and the packaged resource version.
inline const std::string kAppVersion = "1.0.0";
inline constexpr int kBuiltInResVersion = 1;
// The current resource version: raised at boot when a newer hot update is kept.
inline int kResVersion = kBuiltInResVersion;

}  // namespace mj
