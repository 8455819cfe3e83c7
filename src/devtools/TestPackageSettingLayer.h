#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestVKDataValueLayerBase.h"

namespace mj {

// The player profile the gift-package manager sees while the debug switch is on: registration and
// active days, payment history, relief and refusal facts, stored under the test-configuration
// table (a row left unset shows its default but stays absent). Also sets the player's gold to an
// exact amount and previews the real profile values.
class TestPackageSettingLayer : public TestVKDataValueLayerBase {
 public:
  static constexpr const char* kSwitchTitle = "开启调试";
  static constexpr const char* kGoldTitle = "金币数";
  static constexpr const char* kConfirmTitle = "确  定";
  static constexpr const char* kPreviewTitle = "原数据";
  static constexpr float kSaveDelay = 0.1f;

  static std::shared_ptr<TestPackageSettingLayer> create();
  static std::vector<TestKeyRow> rows();
  TestPackageSettingLayer();

  pf::Table getConfigValue(const std::string& key, const pf::Table& defaultValue) const override;
  void setConfigValue(const std::string& key, const pf::Table& value) override;
  void setConfigNumberValue(const std::string& key, const std::string& text) override;
  void setConfigBoolValue(const std::string& key, bool on) override;
  void switchButtonOnClicked(VKSwitchButton& button);

  // Sets the gold to the typed amount: first the removal of the current gold, then the addition.
  void confirmGold(const std::string& text);
  // The text of the real-values preview.
  static std::string previewText();
  NormalAlertLayerPtr showPreview();

  const TestSwitchRow& getSwitchRow() const { return switch_; }
  const TestInputRow& getGoldRow() const { return gold_; }

 protected:
  void buildContent() override;
  float gridTopBand() const override { return 150; }

 private:
  TestSwitchRow switch_;
  TestInputRow gold_;
};

}  // namespace mj
