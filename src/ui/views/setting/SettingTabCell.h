#pragma once
#include <memory>

#include "services/models/setting/SettingTabData.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class SettingTabCell;
using SettingTabCellPtr = std::shared_ptr<SettingTabCell>;

// One tab of the settings window's menu: the tab background (lit when pressed or chosen) and the
// tab's name. Touches pass on to the menu's scroll area.
class SettingTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;

  static SettingTabCellPtr create();
  SettingTabCell();

  void resetData(const SettingTabDataPtr& data);
  const SettingTabDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }

 private:
  void build();

  SettingTabDataPtr data_;
  pf::LabelPtr title_;
};

}  // namespace mj
