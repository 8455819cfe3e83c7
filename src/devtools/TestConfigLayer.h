#pragma once
#include <memory>
#include <string>
#include <vector>

#include "devtools/TestTodayValueLayerBase.h"

namespace mj {

// The online-parameter overrides: one row per parameter, kept as text in the override map
// VKData[kTestConfig]; they count while VKData[kOpenTestConfig] is on ("是否开启调试").
// "获取在线参数" turns the overrides off and lists what the readers then give.
class TestConfigLayer : public TestTodayValueLayerBase {
 public:
  static constexpr const char* kSwitchTitle = "是否开启调试";
  static constexpr const char* kListTitle = "获取在线参数";
  static constexpr float kSaveDelay = 0.1f;

  static std::shared_ptr<TestConfigLayer> create();
  explicit TestConfigLayer(std::vector<TestKeyRow> rows);

  // Every parameter of the built-in table in key order, the first fifteen as titled by area.
  static std::vector<TestKeyRow> rows();
  // The row's default as the map stores it: "true"/"false", numbers and texts as text.
  static std::string storedText(const pf::Table& value);

  pf::Table getConfigValue(const std::string& key, const pf::Table& defaultValue) const override;
  void setConfigValue(const std::string& key, const pf::Table& value) override;
  void setConfigBoolValue(const std::string& key, bool on) override { setConfigValue(key, on); }
  void setConfigNumberValue(const std::string& key, const std::string& text) override;

  const VKSwitchButtonPtr& getOpenSwitch() const { return openSwitch_; }
  const VKButtonPtr& getListButton() const { return listButton_; }
  // The "key=value" lines of the service's values, after turning the overrides off.
  std::string listOnlineValues();

 protected:
  void buildContent() override;

 private:
  void fillDefaults();
  static void storeOpen(bool on);

  VKSwitchButtonPtr openSwitch_;
  VKButtonPtr listButton_;
};

}  // namespace mj
