#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The own player's head image: what this device uploaded, the last head that passed review, and
// the review state derived from them. The stored values live in VKData under a prefix followed by
// the stored own uid (0 when none), whatever record asks; each change is saved 0.1 s later.
namespace mj {

// Head review states.
inline constexpr int kShenhePassed = 0;
inline constexpr int kShenheReviewing = 1;
inline constexpr int kShenheRefused = 2;

// Seconds after an upload from which a head still not downloadable counts as refused.
inline constexpr std::int64_t kShenheReviewTime = 86400;

// The stored own uid, none before the first login.
std::optional<int> getOwnUid();
bool isOwnUid(int uid);

// Developer builds show the review states on the own head on demand: kDebugShenhezhong gives
// "xxx.jpg" (never downloads: under review), failing that kDebugShenhebutongguo gives "xxx"
// (not an image: refused). Any other case keeps the icon.
std::string applyIconReviewSwitches(int uid, std::string icon);

// The ending of the icon name (behind its last dot) is "jpg" or "JPG".
bool iconIsImage(const std::string& icon);

// The cached file of an image address, when it has been downloaded.
std::optional<std::string> getDownloadedImagePath(const std::string& url);

// 0 without an address; 2 for an icon that is not an image; for an image whose file is not
// downloaded while this device's upload still exists: 1 up to the review time after the upload
// (server clock), 2 after it; 0 in every other case.
int getShenheStatus(const std::string& iconUrl, const std::string& icon);

// The default head of the sex: the man's image for kMale, the woman's for any other value.
std::string getDefaultHeadImage(int sex);

// The uploaded file, when stored and still on the device.
std::optional<std::string> getLocalIconPath();
void setLocalIconPath(const std::string& path);
std::string getOldIconName();
void setOldIconName(const std::string& name);
// The downloaded image of the old icon name, when the file exists.
std::optional<std::string> getOldIconPath();
// Server time of the last upload; 0 when none.
std::int64_t getLastUploadTime();
void setLastUploadTime(std::int64_t time);

}  // namespace mj
