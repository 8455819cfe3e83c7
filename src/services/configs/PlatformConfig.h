#pragma once
#include <string>

namespace mj {

// The engine's name of the running platform: the desktop build.
inline constexpr const char* kPlatformName = "linux";

// The platform's sound file suffix, from the native bridge.
inline std::string kAudioFileSuffix = "mp3";

}  // namespace mj
