#pragma once
#include <memory>
#include <vector>

#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/GroupMemberHeadNode.h"

namespace mj {

// The watch panel of the arena table: who is watching the table on screen. At most two small heads
// stand side by side on a translucent strip, followed by the number of all watchers above "围观".
// The strip is 60 high and 60 wide per head shown plus 30 for the count; its origin is its
// bottom-left corner.
class OnlookNode : public NodeBase {
 public:
  static constexpr float kHeight = 60;
  static constexpr float kHeadPitch = 60;
  static constexpr float kCountWidth = 30;
  static constexpr float kHeadScale = 0.58f;
  static constexpr int kNicknameWidth = 90;
  static constexpr std::size_t kMaxHeads = 2;

  static std::shared_ptr<OnlookNode> create();
  OnlookNode();

  // The list holds everybody watching, the player himself last when he watches.
  void reloadView(const ArenaMemberDataArr& onlookers);
  // The onlookers whose heads show, left to right.
  static ArenaMemberDataArr headsToShow(const ArenaMemberDataArr& onlookers);

  const std::vector<GroupMemberHeadNodePtr>& getHeads() const { return heads_; }
  const ArenaMemberDataArr& getShownMembers() const { return shown_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  const pf::LayerColorPtr& getBackground() const { return background_; }

 private:
  void initLayout();
  void layout();

  pf::LayerColorPtr background_;
  pf::NodePtr headsRoot_;
  pf::NodePtr countBlock_;
  pf::LabelPtr countLabel_;
  pf::LabelPtr wordLabel_;
  std::vector<GroupMemberHeadNodePtr> heads_;
  ArenaMemberDataArr shown_;
};

using OnlookNodePtr = std::shared_ptr<OnlookNode>;

}  // namespace mj
