#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/uikit/VKSwitchButton.h"
#include "ui/views/setting/SettingPanelLayer.h"

namespace mj {

// The settings page: music, effects, table chat and single-tap discard. Each change is written to
// the local data at once (and saved), then takes effect.
class SettingLayer : public SettingPanelLayer {
 public:
  static std::shared_ptr<SettingLayer> create(const pf::Table& params = pf::Table::object());
  explicit SettingLayer(const pf::Table& params = pf::Table::object());

  const VKSwitchButtonPtr& getMusicSwitch() const { return musicSwitch_; }
  const VKSwitchButtonPtr& getSoundSwitch() const { return soundSwitch_; }
  const VKSwitchButtonPtr& getChatSwitch() const { return chatSwitch_; }
  const VKSwitchButtonPtr& getDiscardSwitch() const { return discardSwitch_; }

  void switchDidChangedValue(const std::string& key, bool on);

 private:
  void initLayout();

  VKSwitchButtonPtr musicSwitch_, soundSwitch_, chatSwitch_, discardSwitch_;
};

}  // namespace mj
