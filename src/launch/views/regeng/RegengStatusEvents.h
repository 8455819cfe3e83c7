#pragma once

namespace mj::launch {

// The launcher bus events of the hot update's statuses, which its views all follow.
inline constexpr const char* kRegengStatusEvents[] = {
    "e_regeng_status_downloading",       "e_regeng_status_complete", "e_regeng_status_back_downloading",
    "e_regeng_status_back_complete",     "e_regeng_status_pause",    "e_regeng_status_fail",
    "e_regeng_status_flist_downloading", "e_regeng_status_flist_complete"};

}  // namespace mj::launch
