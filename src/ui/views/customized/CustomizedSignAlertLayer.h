#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/customized/CustomizedSignItemCell.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class CustomizedSignAlertLayer;
using CustomizedSignAlertLayerPtr = std::shared_ptr<CustomizedSignAlertLayer>;

// The privilege sign-in dialog: a top line, an award line and one row of today's award items, and
// at the bottom either the confirm button or the button that opens the game centre with a hint
// under it. The state comes from the held sign state and whether this run started from the game
// centre; while the award is being taken a light turns behind the row and the items hop. Neither
// the back key nor a tap outside closes it. Each button asks its target's answer first and closes
// the dialog itself when the target has none.
class CustomizedSignAlertLayer : public AlertLayerBase, public FrameCloseTarget, public GridViewDelegate {
 public:
  enum class State { kTaking, kNotFromCentre, kTaken };

  static constexpr float kWidth = 784;
  static constexpr float kHeight = 576;
  static constexpr float kGridSideMargin = 80;
  static constexpr float kTopLineSize = 22;
  static constexpr float kAwardLineSize = 30;
  static constexpr float kGotoLineSize = 17;
  static constexpr float kLightTurn = 30;
  static constexpr float kLightStep = 0.5f;
  static constexpr const char* kViewName = "CustomizedSignAlertLayer";
  static constexpr const char* kRuleTitle = "规 则";
  static constexpr const char* kGotoLine = "进入游戏中心后，点击右下角【我】进入【我的游戏】中启动雀悦麻将";
  static constexpr const char* kDurationLabel = "特权";
  static constexpr const char* kLightImage = "res/image/customized/customized_light.png";

  // Built and filled from the held sign state; `isAuto` when the start-up chain opened it.
  static CustomizedSignAlertLayerPtr create(bool isAuto);
  // Makes the view name this dialog; parameter isAuto.
  static void registerView();
  explicit CustomizedSignAlertLayer(bool isAuto);

  // Fills the lines, the row and the bottom group from the held sign state; nothing without one.
  void reloadData(bool isAuto);
  // Moves the body's anchor to the screen point without moving the body, so it grows out of it.
  void setStartShowPos(const pf::Vec2& screenPoint);
  // The close button's answer without its statistics (the dialog stack closing every dialog).
  void close(pf::Node* sender = nullptr) override;

  void ruleOnClicked();
  void confirmOnClicked();
  void closeOnClicked();
  void gotoOnClicked();
  // Opens the item card beside the tapped cell's item.
  void cellOnClicked(CustomizedSignItemCell& cell);

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onExit() override;

  // The state the dialog shows; none before a sign state was held.
  static std::optional<State> stateOf(bool enableAward, bool launchedFromCentre);
  const std::optional<State>& getState() const { return state_; }
  const ItemDataArr& getItems() const { return items_; }
  bool getNeedAction() const { return needAction_; }
  bool getIsAuto() const { return isAuto_; }
  const pf::LabelPtr& getTopLabel() const { return topLabel_; }
  const pf::LabelPtr& getAwardLabel() const { return awardLabel_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  const pf::NodePtr& getConfirmGroup() const { return confirmGroup_; }
  const pf::NodePtr& getGotoGroup() const { return gotoGroup_; }
  const VKButtonPtr& getRuleButton() const { return ruleButton_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const VKButtonPtr& getGotoButton() const { return gotoButton_; }
  const pf::LabelPtr& getGotoLabel() const { return gotoLabel_; }
  const pf::SpritePtr& getLight() const { return light_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

 private:
  void initLayout();
  void addLines(pf::Node& root);
  void addBottomGroups(pf::Node& root);
  void reloadGrid();
  void showLight(bool on);
  void report(const char* button);

  bool isAuto_ = false;
  std::optional<State> state_;
  ItemDataArr items_;
  bool needAction_ = false;
  bool didReportShow_ = false;
  AlertFrameNodePtr frameNode_;
  pf::LabelPtr topLabel_;
  pf::LabelPtr awardLabel_;
  GridViewLayerPtr grid_;
  pf::NodePtr confirmGroup_;
  pf::NodePtr gotoGroup_;
  VKButtonPtr ruleButton_;
  VKButtonPtr confirmButton_;
  VKButtonPtr gotoButton_;
  pf::LabelPtr gotoLabel_;
  pf::SpritePtr light_;
};

}  // namespace mj
