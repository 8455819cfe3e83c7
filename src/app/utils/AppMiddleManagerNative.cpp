#include "app/utils/AppMiddleManagerNative.h"

#include <cmath>
#include <random>

#include "app/utils/LocalDataKeys.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

bool isInstallId(const pf::Table& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string newInstallId() {
  std::random_device entropy;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = entropy();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id.push_back(hex[bits & 0xf]);
  }
  return id;
}

}  // namespace

std::string AppMiddleManagerNative::installId() {
  const pf::Table stored = getValue(kInstallId);
  if (isInstallId(stored)) return stored.get<std::string>();
  std::string id = newInstallId();
  setValue(kInstallId, id);
  return id;
}

ShareResult AppMiddleManagerNative::shareChecked(bool installed, const char* notInstalledEvent,
                                                 const std::function<bool()>& share) {
  if (!installed) {
    sendMsg(notInstalledEvent, pf::Table{{"code", 404}});
    return {false, false};
  }
  return {share(), true};
}

const char* AppMiddleManagerNative::weChatShareEvent(int scene) {
  return scene == 0 ? "e_middle_wx_share_result" : "e_middle_pyq_share_result";
}

const char* AppMiddleManagerNative::qqShareEvent() { return "e_middle_qq_share_result"; }

int AppMiddleManagerNative::applyChannelOverride() {
  if (!pf::kIsRelease) {
    const pf::Table debugId = getValue(kDebugChannelId);
    if (debugId.is_number() && debugId.get<double>() > 0) channelId_ = debugId.get<int>();
  }
  return channelId_.value_or(0);
}

std::string AppMiddleManagerNative::userDataPathFrom(const pf::NativeResult& result) {
  const std::string path = textOr(result, "");
  return path.empty() ? pf::FileUtils::getInstance().getWritablePath() : path;
}

std::vector<int> AppMiddleManagerNative::authorizeTypesFrom(const pf::NativeResult& result) {
  std::vector<int> types = numbersIn(textOr(result, ""));
  if (types.empty()) types.push_back(0);
  return types;
}

std::string AppMiddleManagerNative::textOr(const pf::NativeResult& result,
                                           const std::string& fallback) {
  return result.ok && result.value.is_string() ? result.value.get<std::string>() : fallback;
}

int AppMiddleManagerNative::intOr(const pf::NativeResult& result, int fallback) {
  return result.ok && result.value.is_number() ? result.value.get<int>() : fallback;
}

bool AppMiddleManagerNative::boolOr(const pf::NativeResult& result, bool fallback) {
  return result.ok && result.value.is_boolean() ? result.value.get<bool>() : fallback;
}

std::vector<int> AppMiddleManagerNative::numbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Utils::split(text, ',')) {
    if (const std::optional<double> n = Utils::toNumber(part)) {
      numbers.push_back(static_cast<int>(std::trunc(*n)));
    }
  }
  return numbers;
}

}  // namespace mj
