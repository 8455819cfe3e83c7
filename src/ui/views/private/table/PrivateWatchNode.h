#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class PrivateWatchNode;
using PrivateWatchNodePtr = std::shared_ptr<PrivateWatchNode>;

// What the onlookers bar reports to its target (the seat manager layer).
struct PrivateWatchNodeTarget : public virtual ViewTarget {
  virtual void roomPlayerInfoOnClicked() {}
};

// The onlookers bar at a corner of the private table: a translucent strip with the number of people
// in the room, the heads of at most two onlookers and an arrow that opens the room player list.
// Once the own player's head is shown it keeps the second place; the other place shows the
// onlooker added last.
class PrivateWatchNode : public NodeBase {
 public:
  static constexpr int kMaxHeads = 2;
  static constexpr float kHeadScale = 0.5f;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kHeight = 56;

  static PrivateWatchNodePtr create();
  PrivateWatchNode();

  // False for no record or an uid already shown; otherwise shows or refills a head and lays out.
  bool addHeadNode(const PrivatePlayerDataPtr& player);
  // False for no uid, no heads or an uid not shown; otherwise removes that head and lays out.
  bool removeHeadNode(std::optional<int> uid);
  // The count label shows the number of people in the room.
  void setNum(int count);
  // The bar's current size: it grows with the heads shown.
  pf::Size getBgContentSize() const;

  const std::vector<CardFriendHeadNodePtr>& getHeadNodes() const { return heads_; }
  bool getIsHasSelf() const { return isHasSelf_; }
  const pf::LabelPtr& getNumLabel() const { return numLabel_; }
  const VKButtonPtr& getArrowButton() const { return arrowButton_; }
  const pf::NodePtr& getBackground() const { return background_; }

 private:
  void initLayout();
  CardFriendHeadNodePtr newHead(const PrivatePlayerData& player);
  static void fillHead(CardFriendHeadNode& head, const PrivatePlayerData& player);
  void layout();

  pf::NodePtr background_;
  pf::LabelPtr numLabel_;
  VKButtonPtr arrowButton_;
  std::vector<CardFriendHeadNodePtr> heads_;
  bool isHasSelf_ = false;
};

}  // namespace mj
