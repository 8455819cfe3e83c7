#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Text.h"
#include "table/seat/SeatData.h"
#include "devtools/TestAiKPlayerNode.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestAiKLayer;
using TestAiKLayerPtr = std::shared_ptr<TestAiKLayer>;

// The luck-line window: steps the player's K by whole steps, previews the AI parameters a new table
// of the picked hall would get at that K on four seat panels, or shows the parameters of the round
// in progress, and switches the robot AI's two diagnostic toasts.
class TestAiKLayer : public TestLayerBase, public TestItemPickerTarget {
 public:
  static constexpr const char* kHeading = "AI级别：［1极好］［2较好］［3普通］［4笨笨］［0：玩家］";
  static constexpr const char* kTestKCleared = "已清理固定的k系数";
  static constexpr const char* kNoRound = "无牌局可查看";
  static constexpr const char* kViewingLocked = "正在查看当前牌局参数，不可编辑";
  static constexpr double kMaxK = 11;
  static constexpr float kAddToastTime = 5;

  static TestAiKLayerPtr create() { return make<TestAiKLayer>(); }
  static std::string kText(double k);

  void addK();
  void minusK();
  void useConfig();
  void useSeatData(const SeatData& round);
  void viewingChanged(bool on);
  void overlayOnClicked();
  // The picker's answers are not used: the picked hall counts at the next preview.
  void itemPickerDidChangeValue(TestItemPicker&, const pf::Table&) override {}

  const std::vector<TestAiKPlayerNodePtr>& getPanels() const { return panels_; }
  const TestItemPickerPtr& getHallPicker() const { return hallPicker_; }
  const pf::TextPtr& getKLabel() const { return kLabel_; }
  const VKButtonPtr& getAddButton() const { return addButton_; }
  const VKButtonPtr& getMinusButton() const { return minusButton_; }
  const TestSwitchRow& getDiscardToastSwitch() const { return discardToast_; }
  const TestSwitchRow& getDrawToastSwitch() const { return drawToast_; }
  const TestSwitchRow& getViewingSwitch() const { return viewing_; }
  const VKButtonPtr& getOverlay() const { return overlay_; }

 protected:
  void buildContent() override;

 private:
  void buildPanels();
  void buildKRow();
  void buildSwitches();
  void stepK(double delta, std::optional<float> toastTime);
  template <class Self>
  std::weak_ptr<Self> weakSelf() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  std::vector<TestAiKPlayerNodePtr> panels_;
  TestItemPickerPtr hallPicker_;
  pf::TextPtr kLabel_;
  VKButtonPtr addButton_;
  VKButtonPtr minusButton_;
  TestSwitchRow discardToast_;
  TestSwitchRow drawToast_;
  TestSwitchRow viewing_;
  VKButtonPtr overlay_;
};

}  // namespace mj
