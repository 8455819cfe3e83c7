#pragma once
#include <string>

namespace mj {

// Fixed values of the boot configuration.
inline constexpr int DESIGN_WIDTH = 1138;
inline constexpr int DESIGN_HEIGHT = 640;
inline constexpr const char* CONFIG_SCREEN_AUTOSCALE = "FIXED_WIDTH";
// Frames wider than the design ratio (1138 / 640) are fitted by height instead.
inline constexpr double kWideScreenRatio = 1.778125;
inline constexpr int kFrameworkDebugLevel = 0;
inline constexpr bool kShowFrameRate = false;

// The hot-update directory (writable directory + "regeng/"), set by the boot.
inline std::string kRegengPath;

}  // namespace mj
