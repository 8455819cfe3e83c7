#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestLayerBase.h"
#include "devtools/TestPointReport.h"

namespace mj {

// A scoring calculator window: five id boxes (chows by their middle tile, pengs, added gangs,
// concealed gangs, the concealed hand with the winning tile last), "听" for the ready listing, the
// confirm button for the scoring report, and the legend of tile ids. The result shows in a text
// dialog over the window; the boxes hide while it is open. The two rule families differ only in
// what the subclass gives.
class TestCalulatePointLayerBase : public TestLayerBase,
                                   public AlertClickedLeftTarget,
                                   public AlertClickedRightTarget,
                                   public AlertClickedCloseTarget {
 public:
  static constexpr const char* kHeading = "牌用英文逗号“,”隔开";
  static constexpr const char* kNote = "注：手牌的最后一个是胡的牌";
  static constexpr const char* kTingTitle = "听";
  static constexpr float kBoxGap = 80;
  enum Box { kChowBox, kPengBox, kMingGangBox, kAnGangBox, kHandBox, kBoxCount };

  static std::vector<int> numArrWithStr(const std::string& text) { return TestPointReport::numArrWithStr(text); }

  void confirmOnClicked();
  void tingOnClicked();
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) override;

  const pf::EditBoxPtr& getBox(Box box) const { return boxes_[box]; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const VKButtonPtr& getTingButton() const { return tingButton_; }
  const pf::TextPtr& getLegendLabel() const { return legendLabel_; }
  // The open result dialog, none while the boxes show.
  NormalAlertLayerPtr getResultDialog() const;

 protected:
  virtual TestPointFamily family() const = 0;
  virtual std::string confirmTitle() const = 0;
  virtual std::string initialHand() const = 0;
  virtual std::string legendText() const = 0;

  void buildContent() override;

 private:
  void buildBoxes(float top);
  void buildButtons(float handY);
  TestPointInput input() const;
  void showOutcome(const TestPointOutcome& outcome);
  void setBoxesShown(bool shown);
  void dialogDone(AlertLayerBase& alert);

  std::array<pf::EditBoxPtr, kBoxCount> boxes_;
  VKButtonPtr confirmButton_;
  VKButtonPtr tingButton_;
  pf::TextPtr legendLabel_;
  std::weak_ptr<NormalAlertLayer> dialog_;
};

}  // namespace mj
