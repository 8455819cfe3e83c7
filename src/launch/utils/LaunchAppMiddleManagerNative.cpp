/*
 * Answers the launcher's device and update questions through the phone's native layer. Each method
 * looks up its operation's row at compile time and passes it to textOf, numberOf or boolOf, which
 * go through callNative to the binding's reach and turn a failed or wrongly typed result into the
 * fallback. Commands without an answer use callNative directly. Facts that pass through kept are
 * asked once and then served from their slot, while the ids, the network type and the download
 * state are asked again on each call.
 */
#include "launch/utils/LaunchAppMiddleManagerNative.h"

#include <stdexcept>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchAppMiddleOperations.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace mj::launch {
namespace {

// Asks only while the slot is empty, then returns what it holds. A fallback fills the slot like a
// real answer: if the first version call fails, "0.0" stays for the life of this object.
template <typename T, typename Ask>
T kept(std::optional<T>& slot, Ask ask) {
  if (!slot) slot = ask();
  return *slot;
}

}  // namespace

pf::NativeResult LaunchAppMiddleManagerNative::callNative(const pf::NativeOperation& operation,
                                                          const std::vector<pf::Table>& values) {
  // The row names the arguments, so update_download with "url md5" needs two values. The check
  // comes before the one for a missing native layer, so a wrong count throws there too.
  if (values.size() != operation.arguments().size()) {
    throw std::logic_error("wrong number of values for " + std::string(operation.name));
  }
  // An empty result isn't ok, which is what makes the callers below fall back.
  if (!call_) return {};
  return reach(*call_, operation, values);
}

std::string LaunchAppMiddleManagerNative::textOf(const pf::NativeOperation& operation, const std::string& fallback,
                                                 const std::vector<pf::Table>& values) {
  const pf::NativeResult result = callNative(operation, values);
  // Both tests are needed: a call may succeed and still answer with another type, such as a number
  // or null, and get would then fail.
  return result.ok && result.value.is_string() ? result.value.get<std::string>() : fallback;
}

// Takes no values, so it suits only operations without arguments; callNative throws for others.
std::int64_t LaunchAppMiddleManagerNative::numberOf(const pf::NativeOperation& operation, std::int64_t fallback) {
  const pf::NativeResult result = callNative(operation);
  return result.ok && result.value.is_number() ? result.value.get<std::int64_t>() : fallback;
}

bool LaunchAppMiddleManagerNative::boolOf(const pf::NativeOperation& operation, bool fallback,
                                          const std::vector<pf::Table>& values) {
  const pf::NativeResult result = callNative(operation, values);
  return result.ok && result.value.is_boolean() ? result.value.get<bool>() : fallback;
}

std::string LaunchAppMiddleManagerNative::config_getStringForKey(const std::string& key,
                                                                 const std::string& defaultValue) {
  // The default is used twice: the native side receives it as an argument, and it is the answer
  // here if the call fails.
  return textOf(launchMiddleOperation("config_getStringForKey"), defaultValue, {key, defaultValue});
}

std::string LaunchAppMiddleManagerNative::device_getVersion() {
  return kept(version_, [this] { return textOf(launchMiddleOperation("device_getVersion"), "0.0"); });
}

std::int64_t LaunchAppMiddleManagerNative::device_getVersionCode() {
  return kept(versionCode_, [this] { return numberOf(launchMiddleOperation("device_getVersionCode"), 0); });
}

std::string LaunchAppMiddleManagerNative::device_getDeviceInfo() {
  return kept(deviceInfo_,
              [this] { return textOf(launchMiddleOperation("device_getDeviceInfo"), platform_.deviceInfoFallback); });
}

std::int64_t LaunchAppMiddleManagerNative::device_getChannelId() {
  if constexpr (kIsDebug) {
    const pf::Table debug = gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugChannelId);
    // Written straight into the slot, so it replaces a channel already kept. With 5 kept and 900
    // in the store the answer becomes 900, and it stays so when the store's entry is later
    // removed.
    if (debug.is_number() && debug.get<std::int64_t>() > 0) channelId_ = debug.get<std::int64_t>();
  }
  return kept(channelId_, [this] { return numberOf(launchMiddleOperation("device_getChannelId"), 0); });
}

int LaunchAppMiddleManagerNative::device_getOperator() {
  // The slot is 64 bits wide, as numberOf returns; the value is narrowed to int only on the way
  // out.
  return static_cast<int>(kept(operator_, [this] { return numberOf(launchMiddleOperation("device_getOperator"), 0); }));
}

int LaunchAppMiddleManagerNative::device_getApnType() {
  return static_cast<int>(kept(apnType_, [this] { return numberOf(launchMiddleOperation("device_getApnType"), 0); }));
}

std::string LaunchAppMiddleManagerNative::device_getUserDataSavePath() {
  // The empty answer is replaced inside the callback, so the slot keeps the path finally chosen
  // and the native layer isn't asked again.
  return kept(userDataPath_, [this] {
    const std::string path = textOf(launchMiddleOperation("device_getUserDataSavePath"), "");
    return path.empty() ? LaunchAppMiddleManager::device_getUserDataSavePath() : path;
  });
}

std::string LaunchAppMiddleManagerNative::device_getUUID() {
  // The fallback names the base class's method outright, so it builds on the desktop id and makes
  // no second native call. The one empty text fills the row's "uuid" argument.
  return textOf(launchMiddleOperation("device_getUUID"),
                platform_.uuidFallbackPrefix + LaunchAppMiddleManager::device_getUDID(), {""});
}

std::string LaunchAppMiddleManagerNative::device_getUDID() {
  return textOf(launchMiddleOperation("device_getUDID"), LaunchAppMiddleManager::device_getUDID());
}

int LaunchAppMiddleManagerNative::app_getNetworkType() {
  // Not kept, so a change of network during the launch shows in the next call.
  return static_cast<int>(numberOf(launchMiddleOperation("app_getNetworkType"), 0));
}

bool LaunchAppMiddleManagerNative::update_isSupportUpdate() {
  return boolOf(launchMiddleOperation("update_isSupportUpdate"), false);
}

bool LaunchAppMiddleManagerNative::update_download(const std::string& url, const std::string& md5) {
  return boolOf(launchMiddleOperation("update_download"), false, {url, md5});
}

// The result is dropped here and in the other commands without an answer, so a failed call passes
// silently.
void LaunchAppMiddleManagerNative::update_pauseDownload() { callNative(launchMiddleOperation("update_pauseDownload")); }

void LaunchAppMiddleManagerNative::update_resumeDownload() {
  callNative(launchMiddleOperation("update_resumeDownload"));
}

bool LaunchAppMiddleManagerNative::update_install() { return boolOf(launchMiddleOperation("update_install"), false); }

std::string LaunchAppMiddleManagerNative::update_getDownloadedPath(const std::string& url, const std::string& md5) {
  return textOf(launchMiddleOperation("update_getDownloadedPath"), "", {url, md5});
}

int LaunchAppMiddleManagerNative::update_getCurProgress() {
  return static_cast<int>(numberOf(launchMiddleOperation("update_getCurProgress"), 0));
}

void LaunchAppMiddleManagerNative::update_setWifiOnlyDownload(bool flag) {
  callNative(launchMiddleOperation("update_setWifiOnlyDownload"), {flag});
}

void LaunchAppMiddleManagerNative::update_setSilenceDownload(bool flag) {
  callNative(launchMiddleOperation("update_setSilenceDownload"), {flag});
}

}  // namespace mj::launch
