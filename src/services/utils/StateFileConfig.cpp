/*
 * Holds one process-wide set of state-file keys plus the table of built-in defaults for local
 * data. Both key getters go through ensureLoaded, which looks for the packaged settings file once
 * and lets loadSettings overwrite what that file names. A loaded flag ties these together: it is
 * set by the first lookup or by a direct loadSettings call, and reset clears it along with the
 * keys. The default table is separate, built on first use and unaffected by reset.
 */
#include "services/utils/StateFileConfig.h"


#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/base/TableSchema.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

// Built-in values; a build replaces them through the settings file, never in code.
constexpr std::size_t kMaxSettingsSize = 1 << 20;
constexpr const char* kBuiltInXXTEAKey = "Rq7vK2mWx9Lp4TzB";
constexpr const char* kBuiltInSecretKey = "f39a09527243c29bb789068c3173d979";

// Starts out with the built-in keys, so a load that stops early at any point still leaves usable
// values.
struct Settings {
  bool loaded = false;
  std::string xxteaKey = kBuiltInXXTEAKey;
  std::string secretKey = kBuiltInSecretKey;
};

// A function-local static is created on first call, so the keys can be asked for even while other
// static objects are still being constructed.
Settings& settings() {
  static Settings s;
  return s;
}

// A key left out of this list has null as its built-in default, see defaultValue.
pf::Table makeDefaultValueMap() {
  return {
      {kUid, 0},
      {kIp, ""},
      {kPort, 0},
      {kPassword, ""},
      {kToken, ""},
      {kUuid, ""},
      {kIsGuest, false},
      {kAuthorizeType, 0},
      {kNickname, ""},
      {kSex, 0},
      {kSoundState, true},
      {kBgMusicState, true},
      {kChatState, true},
      {kClickDiscard, false},
      {kAutoPay, true},
      {kIsShowFPS, false},
      {kIsGuideFinish, false},
      {kIsPrivateGuideFinish, false},
      {kDidPayRmb, 0},
      {kRankmatchAutoShowRuleId, 0},
      {kExchangePhone, ""},
      {kExchangeRealName, ""},
      {kExchangeRealPhone, ""},
      {kExchangeRealAddress, ""},
      {kRefusedDownRoomPackageTimes, 0},
      {kRefusedFiveDaysPackageTimes, 0},
      {kRefusedNormalDownRoomChargeTimes, 0},
      {kShowNormalBrokeChargeTimes, 0},
      {kDebugChannelId, 0},
      {kDebugAuthOpen, false},
      {kDebugAuthTypeList, pf::Table::array({0})},
      {kDebugAuthInitTime, 0},
      {kDebugAuthInitSuccess, true},
      {kDebugAuthLoginTime, 0},
      {kDebugAuthLoginSuccess, true},
  };
}

}  // namespace

void StateFileConfig::ensureLoaded() {
  if (settings().loaded) return;
  // Set before the lookup so that each early return below counts as done: a missing or ignored
  // file is not searched for again until reset.
  settings().loaded = true;
  // A build without its own settings file runs on the built-in values; that is no failure.
  pf::FileUtils& files = pf::FileUtils::getInstance();
  if (!files.isFileExist(kSettingsFileName)) return;
  const std::string path = files.fullPathForFilename(kSettingsFileName);
  // Only the packaged file counts: one in the writable folder (downloads, hot updates) would
  // change the keys and make every stored file unreadable.
  if (path.starts_with(files.getWritablePath())) {
    print_app("StateFileConfig - settings outside the package ignored: \"%s\"", path);
    return;
  }
  loadSettings(path);
}

// Can be called directly with any path. Members the file lacks keep their present value, which may
// come from an earlier load unless reset was called in between.
void StateFileConfig::loadSettings(const std::string& fullPath) {
  // Marks the settings as loaded even if reading fails, so a later getter does not fetch the
  // packaged file over the values chosen here.
  settings().loaded = true;
  // A settings file is a few lines: anything large, or not a regular file, is not one.
  const auto text = pf::FileUtils::readRegularFile(fullPath, kMaxSettingsSize);
  if (!text) {
    // An absent file returns silently; a log line is written only for one that exists but could
    // not be read.
    if (pf::FileUtils::getInstance().isFileExist(fullPath)) {
      print_app("StateFileConfig - unreadable settings file \"%s\": %s", fullPath, text.error());
    }
    return;
  }
  // Text that does not parse turns into a null table, which the object check below rejects
  // together with lists and plain values.
  const pf::Table file = pf::parseJson(text.value(), fullPath).value_or(pf::Table());
  if (!file.is_object()) {
    print_app("StateFileConfig - unreadable settings file \"%s\"", fullPath);
    return;
  }
  static const pf::TableSchema schema({{"dataXXTEAKey", pf::TableSchema::Type::Text, false},
                                       {"dataSecretKey", pf::TableSchema::Type::Text, false}});
  // Checked before either key is assigned, so a file rejected here changes neither of them.
  if (const std::string problem = schema.rowProblem(file); !problem.empty()) {
    print_app("StateFileConfig - unreadable settings file \"%s\": %s", fullPath, problem);
    return;
  }
  if (file.contains("dataXXTEAKey") && file["dataXXTEAKey"].is_string()) {
    settings().xxteaKey = file["dataXXTEAKey"].get<std::string>();
  }
  if (file.contains("dataSecretKey") && file["dataSecretKey"].is_string()) {
    settings().secretKey = file["dataSecretKey"].get<std::string>();
  }
}

// The reference points into the shared settings, so a caller that keeps it sees the text change
// after loadSettings or reset; copy it to hold on to one value.
const std::string& StateFileConfig::kDataXXTEAKey() {
  ensureLoaded();
  return settings().xxteaKey;
}

const std::string& StateFileConfig::kDataSecretKey() {
  ensureLoaded();
  return settings().secretKey;
}

const pf::Table& StateFileConfig::DefaultValueMap() {
  static const pf::Table map = makeDefaultValueMap();
  return map;
}

const pf::Table& StateFileConfig::defaultValue(const std::string& key) {
  // A lasting null value, needed because the function returns a reference and an unknown key has
  // no entry to refer to.
  static const pf::Table none;
  const pf::Table& map = DefaultValueMap();
  const auto it = map.find(key);
  return it == map.end() ? none : *it;
}

void StateFileConfig::reset() { settings() = Settings{}; }

}  // namespace mj
