/*
 * Keeps the own player's head image records in VKData and works out from them how far a new head
 * has come in review. Reads go through storedValue, so missing or wrongly typed entries end as
 * empty text, 0 or none, and writes go through store, which changes the table at once and leaves
 * the saving for later. getShenheStatus joins these records with the downloaded files and the
 * clock.
 */
#include "services/utils/HeadImageFunctions.h"

#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/network/DownloadManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

// The pointer leads into the VKData table itself, so read it at once and do not keep it across a
// change to that table.
const pf::Table* storedValue(const std::string& key) {
  const pf::Table& data = VKData();
  if (!data.is_object()) return nullptr;
  const auto found = data.find(key);
  return found == data.end() ? nullptr : &*found;
}

std::string ownKey(const char* prefix) { return prefix + std::to_string(getOwnUid().value_or(0)); }

std::string storedText(const char* prefix) {
  const pf::Table* value = storedValue(ownKey(prefix));
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// The key is built from the uid stored at this moment: a value set while there is none lands under
// the prefix plus "0" and is not found once another uid is stored.
void store(const char* prefix, pf::Table value) {
  VKData()[ownKey(prefix)] = std::move(value);
  saveVKDataLater();
}

// A switch is on when it holds any value other than false.
bool isSwitchOn(const char* key) {
  const pf::Table* value = storedValue(key);
  return value && !value->is_null() && !(value->is_boolean() && !value->get<bool>());
}

bool fileExists(const std::string& path) { return !path.empty() && pf::FileUtils::getInstance().isFileExist(path); }

std::int64_t reviewTime() {
  if (!kIsRelease) {
    const pf::Table* debug = storedValue(kDebugButongguoTime);
    if (debug && debug->is_number()) return debug->get<std::int64_t>();
  }
  return kShenheReviewTime;
}

}  // namespace

std::optional<int> getOwnUid() {
  const pf::Table* uid = storedValue(kUid);
  if (!uid || !uid->is_number()) return std::nullopt;
  return uid->get<int>();
}

// With no stored uid this is false for every uid, 0 included, since an empty optional equals no
// number.
bool isOwnUid(int uid) { return getOwnUid() == uid; }

std::string applyIconReviewSwitches(int uid, std::string icon) {
  if (kIsRelease || !isOwnUid(uid)) return icon;
  if (isSwitchOn(kDebugShenhezhong)) return "xxx.jpg";
  if (isSwitchOn(kDebugShenhebutongguo)) return "xxx";
  return icon;
}

bool iconIsImage(const std::string& icon) {
  const auto dot = icon.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ending = icon.substr(dot + 1);
  return ending == "jpg" || ending == "JPG";
}

std::optional<std::string> getDownloadedImagePath(const std::string& url) {
  const auto path = DownloadManager::getInstance().getImageFullPathWithUrl(url);
  if (!path || !fileExists(*path)) return std::nullopt;
  return path;
}

// A file already downloaded passes whatever the age of the upload, so that test comes before the
// clock. With the default review time, an upload at 1000 is still under review at 87400 (86400 s
// waited, not more) and refused at 87401.
int getShenheStatus(const std::string& iconUrl, const std::string& icon) {
  if (iconUrl.empty()) return kShenhePassed;
  if (!iconIsImage(icon)) return kShenheRefused;
  if (getDownloadedImagePath(iconUrl)) return kShenhePassed;
  if (!getLocalIconPath()) return kShenhePassed;
  const std::int64_t waited = VKTime::GetCurrentTime() - getLastUploadTime();
  return waited > reviewTime() ? kShenheRefused : kShenheReviewing;
}

std::string getDefaultHeadImage(int sex) {
  return sex == kMale ? ImageResConfig::HEAD_MAN_JPG : ImageResConfig::HEAD_GIRL_JPG;
}

std::optional<std::string> getLocalIconPath() {
  const std::string path = storedText(kLocalIconPathPrefix);
  if (!fileExists(path)) return std::nullopt;
  return path;
}

void setLocalIconPath(const std::string& path) { store(kLocalIconPathPrefix, path); }

std::string getOldIconName() { return storedText(kOldIconPrefix); }

void setOldIconName(const std::string& name) { store(kOldIconPrefix, name); }

// Without an old name NetHeadImageUrl gives an empty address, not the bare base, and the lookup is
// made with that.
std::optional<std::string> getOldIconPath() { return getDownloadedImagePath(NetHeadImageUrl(getOldIconName())); }

std::int64_t getLastUploadTime() {
  const pf::Table* time = storedValue(ownKey(kLastUploadTimePrefix));
  return time && time->is_number() ? time->get<std::int64_t>() : 0;
}

void setLastUploadTime(std::int64_t time) { store(kLastUploadTimePrefix, time); }

}  // namespace mj
