#pragma once
#include <string>

namespace mj {

// The engine's open device identifier: the same on every device and every start.
inline std::string getOpenUDID() { return std::string("39test_") + "111111111"; }

}  // namespace mj
