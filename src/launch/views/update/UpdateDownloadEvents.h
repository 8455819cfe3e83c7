#pragma once

namespace mj::launch {

// The launcher bus events of the whole-app download, which its views all follow.
inline constexpr const char* kDownloadEvents[] = {"e_did_download_start", "e_did_download_update_progress",
                                                  "e_did_download_pause", "e_did_download_finished",
                                                  "e_did_download_fail"};

}  // namespace mj::launch
