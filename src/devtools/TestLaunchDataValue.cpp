#include "devtools/TestLaunchDataValue.h"

#include "launch/configs/LaunchConfig.h"
#include "services/launcher/AppToLaunch.h"

namespace mj {

std::shared_ptr<TestLaunchDataValue> TestLaunchDataValue::create() {
  return TestLayerBase::make<TestLaunchDataValue>(rows());
}

TestLaunchDataValue::TestLaunchDataValue(std::vector<TestKeyRow> rows) : TestVKDataValueLayerBase(std::move(rows)) {}

std::vector<TestKeyRow> TestLaunchDataValue::rows() {
  namespace L = launch;
  auto number = [](const char* key, const char* title) {
    TestKeyRow row{key, title, 0};
    row.isNumber = true;
    return row;
  };
  TestKeyRow info{L::kDebugIsShowRegengDebugInfo, "是否展示热更新调试信息", false};
  info.isBool = true;
  return {number(L::kDebugChannelId, "启动时的渠道号"),
          number(L::kDebugGetVersionDuration, "获取版本信息最小的时间"),
          number(L::kDebugMinDownloadDuration, "单个文件最小的下载时间"),
          info,
          number(L::kDebugDownloadFailIndex1, "第1次失败的剩余文件数量"),
          number(L::kDebugDownloadFailIndex2, "第2次失败的剩余文件数量")};
}

pf::Table TestLaunchDataValue::getConfigValue(const std::string& key, const pf::Table& defaultValue) const {
  const pf::Table value = AppToLaunch::getValueForKey(key);
  if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return defaultValue;
  return value;
}

void TestLaunchDataValue::setConfigValue(const std::string& key, const pf::Table& value) {
  AppToLaunch::setValueForKey(key, value);
}

}  // namespace mj
