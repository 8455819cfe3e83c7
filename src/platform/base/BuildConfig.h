#pragma once

#ifndef MJ_IS_RELEASE
#define MJ_IS_RELEASE 0
#endif

namespace pf {

// Release builds compile out developer-only paths (menus, logs, debug switches).
inline constexpr bool kIsRelease = MJ_IS_RELEASE != 0;

}  // namespace pf
