#pragma once
#include <memory>
#include <string>

#include "table/seat/SeatTaskData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

// The two-player table's hand-task panel: the task's condition (a tile to chow, peng, kong or win
// on, a scoring pattern to win with, a number of doublings), its multiple, and a flag for each seat
// that has met it. A pattern task carries a help button opening a tip with the pattern's help and
// example; any touch on the screen closes the tip again.
class ErRenSeatTaskNode : public NodeBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_task.plist";
  static constexpr const char* kDoneFlag = "#table_renwulan_reach.png";
  static constexpr const char* kHelpImage = "#table_renwulan_wenhao.png";
  static constexpr const char* kTipFrame = "#table_wenhao_frame.png";
  static constexpr const char* kMultiplePrefix = "#renwu_num_";
  static constexpr float kTipWidth = 630;
  static constexpr float kTipHeight = 118;
  static constexpr float kTallTipHeight = 136;  // a help of more than one line

  static std::shared_ptr<ErRenSeatTaskNode> create();
  ErRenSeatTaskNode();

  // The same record again changes nothing, so an open tip stays open.
  void resetData(const SeatTaskDataPtr& task);
  void showCPGHCondition(const std::string& icon, int tile);
  void showHuCardCondition(const std::string& text, const pf::Table& demo, const std::string& help);
  void helpOnClicked(VKButton& button);
  void showDoubleCondition(int count);
  void showADoneFlag();
  void showBDoneFlag();
  void hideTipNode();
  void clear();

  void onEnterTransitionFinish() override;

  const SeatTaskDataPtr& getData() const { return data_; }
  const RichLabelPtr& getDoubleLabel() const { return doubleLabel_; }
  const pf::SpritePtr& getADoneFlag() const { return aDoneFlag_; }
  const pf::SpritePtr& getBDoneFlag() const { return bDoneFlag_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const pf::NodePtr& getTipNode() const { return tipNode_; }
  const VKButtonPtr& getHelpButton() const { return helpButton_; }
  const pf::NodePtr& getCardNode() const { return cardNode_; }
  const pf::LabelPtr& getConditionLabel() const { return conditionLabel_; }

 private:
  void showCondition(const SeatTaskData& task);
  pf::NodePtr newTipNode(const pf::Table& demo, const std::string& help);

  SeatTaskDataPtr data_;
  pf::SpritePtr taskBg_, titleImage_;
  RichLabelPtr doubleLabel_;
  pf::SpritePtr aDoneFlag_, bDoneFlag_;
  pf::NodePtr rootNode_;
  pf::NodePtr tipNode_;
  VKButtonPtr helpButton_;
  pf::SpritePtr actionSprite_;
  pf::NodePtr cardNode_;
  pf::LabelPtr conditionLabel_;
  std::shared_ptr<pf::EventListenerTouchOneByOne> touchListener_;
};

}  // namespace mj
