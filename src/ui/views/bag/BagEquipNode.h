#pragma once
#include <map>
#include <memory>
#include <vector>

#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/bag/EquipCell.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class BagEquipNode;
using BagEquipNodePtr = std::shared_ptr<BagEquipNode>;

// The equipment panel: the seven slots around a preview of the outfit at the table (the hand in
// its skin with ring and tattoo, on the worn cloth, beside face-down tiles in the worn back) and
// the outfit's charm under it. A slot tap goes to the target (bagEquipNodeDidClickedCell); a
// second tap within 0.3 s is ignored, and touches that begin outside the panel reach no slot.
class BagEquipNode : public NodeBase {
 public:
  static constexpr float kCellScale = 0.8f;
  static constexpr float kTapGuard = 0.3f;
  static constexpr float kCharmFontSize = 25;
  static constexpr int kTileCount = 8;
  static constexpr const char* kFrameImage = "#bag_ui_03.png";
  static constexpr const char* kCharmBackground = "image/alert/alert_public_l_02.png";

  explicit BagEquipNode(const pf::Size& size);

  // Fills the slots and the preview from the bag.
  void reloadData();
  void cellOnClicked(EquipCell& cell);
  // "装备魅力%d".
  static std::string charmText(int total);

  const std::map<int, EquipCellPtr>& getEquipCellDict() const { return equipCellDict_; }
  const std::shared_ptr<BottomHandNode>& getHandNode() const { return handNode_; }
  const std::shared_ptr<NetImage>& getDeskImage() const { return deskImage_; }
  const std::vector<std::shared_ptr<CardNode>>& getCards() const { return cards_; }
  const pf::LabelPtr& getEvaluationLabel() const { return evaluationLabel_; }
  const pf::Scale9SpritePtr& getEvaluationBg() const { return evaluationBg_; }
  bool getIsTickClickTime() const { return isTickClickTime_; }

 private:
  void addFrame();
  void addPreview();
  void addSlots();
  void addCharmLine();
  pf::Rect innerArea() const;

  std::map<int, EquipCellPtr> equipCellDict_;
  std::shared_ptr<BottomHandNode> handNode_;
  std::shared_ptr<NetImage> deskImage_;
  pf::NodePtr cardRootNode_;
  std::vector<std::shared_ptr<CardNode>> cards_;
  pf::LabelPtr evaluationLabel_;
  pf::Scale9SpritePtr evaluationBg_;
  bool isTickClickTime_ = false;
};

}  // namespace mj
