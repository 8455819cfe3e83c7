#pragma once
#include "services/launcher/AppToLaunch.h"
#include "platform/base/BuildConfig.h"

// The launcher's constant tables: its steps, the version status kept between launches, the check and
// download states that its managers and statistics share, the store keys and the developer switches.
namespace mj::launch {

enum class LaunchStatus { NONE, SHOWLOGO, SHOWUPDATE, SHOWREGENG, SHOWTRANSITION, END };

// Written to the status file as decimal text. NONE is 0, the value a missing file reads as, so the
// very first launch never waits for the version answer.
namespace VersionStatus {
inline constexpr int NONE = 0;
inline constexpr int UPDATE = 1;
inline constexpr int REGENG = 2;
inline constexpr int ALL = 3;
}  // namespace VersionStatus

// Written into statistics labels as numbers.
namespace CheckUpdateType {
inline constexpr int AUTO = 1;
inline constexpr int MANUAL = 2;
}  // namespace CheckUpdateType

namespace CheckUpdateResult {
inline constexpr int NONE = 0;
inline constexpr int WAIT_UPDATE = 1;
inline constexpr int HAS_UPDATE = 2;
inline constexpr int NO_UPDATE = 3;
}  // namespace CheckUpdateResult

// Apart from the check results above: the hot update holds the waiting value until its answer.
namespace CheckRegengResult {
inline constexpr int HAS_UPDATE = 11;
inline constexpr int NO_UPDATE = 12;
}  // namespace CheckRegengResult

namespace DownloadStatus {
inline constexpr int NONE = 0;
inline constexpr int START = 1;
inline constexpr int DOWNLOADING = 2;
inline constexpr int FINISH = 3;
inline constexpr int FAIL = 4;
inline constexpr int PAUSE = 5;
}  // namespace DownloadStatus

// Counted 0 to 8 in this order: the hot-update debug layer names its statuses by these numbers.
namespace RegengStatus {
inline constexpr int NONE = 0;
inline constexpr int DOWNLOADING = 1;
inline constexpr int COMPLETE = 2;
inline constexpr int BACK_DOWNLOADING = 3;
inline constexpr int BACK_COMPLETE = 4;
inline constexpr int FAIL = 5;
inline constexpr int PAUSE = 6;
inline constexpr int FLIST_DOWNLOADING = 7;
inline constexpr int FLIST_COMPLETE = 8;
}  // namespace RegengStatus

// Keys of the launcher store. The app writes the first two after each login; kLuanchOnlineTime is
// shared with the app's own parameter manager.
using ::mj::kLuanchUid;
using ::mj::kLuanchUuid;
inline constexpr const char* kLuanchClientActivateTime = "luanchClientActivateTime";
inline constexpr const char* kLuanchStnumber = "luanchStnumber";
using ::mj::kLuanchOnlineTime;

// Developer keys of the launcher store; they act only in developer builds or on the desktop.
inline constexpr const char* kDebugChannelId = "debugChannelId";
inline constexpr const char* kDebugGetVersionDuration = "debugGetVersionDuration";
inline constexpr const char* kDebugMinDownloadDuration = "debugMinDownloadDuration";
inline constexpr const char* kDebugIsShowRegengDebugInfo = "debugIsShowRegengDebugInfo";
inline constexpr const char* kDebugDownloadFailIndex1 = "debugDownloadFailIndex1";
inline constexpr const char* kDebugDownloadFailIndex2 = "debugDownloadFailIndex2";
// Settings of the simulated app download of desktop builds.
namespace LauchTestKey {
inline constexpr const char* TestTimeOut = "launchTestTimeOut";
}  // namespace LauchTestKey

// The launcher's developer switch: on in every build but the release build.
inline constexpr bool kIsDebug = !pf::kIsRelease;

// Launcher bus events heard or sent by the start-up.
inline constexpr const char* kEventResponseVersion = "e_response_version";
inline constexpr const char* kEventRegengFlistComplete = "e_regeng_status_flist_complete";
inline constexpr const char* kEventRegengFail = "e_regeng_status_fail";

// Name of the status file in the writable directory.
inline constexpr const char* kOldVersionStatusFileName = "OldVersionStatus.txt";

}  // namespace mj::launch
