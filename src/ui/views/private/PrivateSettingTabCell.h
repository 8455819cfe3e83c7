#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Label.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// One tab of the room settings menu: its id (the settings dialog's tab ids) and its name.
struct PrivateSettingTab {
  int id = 0;
  std::string text;
};

class PrivateSettingTabCell;
using PrivateSettingTabCellPtr = std::shared_ptr<PrivateSettingTabCell>;

// A tab of the private rooms' tab menus: the flat tab with white text, raised with dark blue text
// while pressed or selected. Touches pass on to the menu's list below it.
class PrivateSettingTabCell : public VKButton {
 public:
  static constexpr float kWidth = 124;
  static constexpr float kHeight = 72;

  static PrivateSettingTabCellPtr create();
  PrivateSettingTabCell();

  // Stores the tab and writes its text (empty without a tab) into the three states.
  void resetData(const std::optional<PrivateSettingTab>& tab);
  const std::optional<PrivateSettingTab>& getData() const { return data_; }
  const pf::LabelPtr& getNormalLabel() const { return normalLabel_; }
  const pf::LabelPtr& getSelectedLabel() const { return selectedLabel_; }

 private:
  void build();
  pf::NodePtr stateBackground(const char* image, const pf::Color4B& textColor, pf::LabelPtr& label);

  std::optional<PrivateSettingTab> data_;
  pf::LabelPtr normalLabel_;
  pf::LabelPtr pressedLabel_;
  pf::LabelPtr selectedLabel_;
};

}  // namespace mj
