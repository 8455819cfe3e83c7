#pragma once
#include <map>
#include <memory>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class ApplyHandCardLayer;
using ApplyHandCardLayerPtr = std::shared_ptr<ApplyHandCardLayer>;

// What the picking dialog tells its target: the onlooker chose the seated player of that head.
struct ApplyHandCardTarget : public virtual ViewTarget {
  virtual void applyHandCardLayerHeadNodeOnClicked(ApplyHandCardLayer& dialog, CardFriendHeadNode& head) {
    (void)dialog;
    (void)head;
  }
};

// The onlooker's picking dialog of a hand view: the line "可选择一位玩家申请查看手牌", the cost
// line and one head per seated player at the place of his seat number (a free seat leaves a
// gap). The cost line names the hearts a granted view costs. A head whose record is not enabled (the player refused this onlooker in this game) is
// grey and ignores taps. It closes by the back key and by a tap outside.
class ApplyHandCardLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  using Players = std::map<int, PrivatePlayerDataPtr>;  // by seat number 1-4
  static constexpr float kWidth = 640;
  static constexpr float kHeight = 380;
  static constexpr float kNicknameWidth = 90;
  static constexpr int kNicknameFontSize = 18;
  // The cost shown without a configured one.
  static constexpr int kDefaultCost = 1;

  // `cost`: the hearts a granted view costs, as the heart offer after a shortage asks them.
  static ApplyHandCardLayerPtr create(const Players& players, int cost = kDefaultCost);
  // By view name: {players: {"1": record table with "enabled", ...}, cost}.
  static void registerView();
  ApplyHandCardLayer(Players players, int cost);

  int getCost() const { return cost_; }
  bool getDidApply() const { return didApply_; }
  void setDidApply(bool didApply) { didApply_ = didApply; }
  const Players& getPlayers() const { return players_; }
  // The head of a seat number; none for a free seat.
  CardFriendHeadNodePtr getHeadNode(int seat) const;
  pf::LabelPtr getNicknameLabel(int seat) const;
  const RichLabelPtr& getCostLabel() const { return costLabel_; }
  // The x of a seat number's place inside the dialog.
  static float seatX(int seat);

  // What a tap on the head of that seat does.
  void headNodeOnClicked(int seat);
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout();
  void addHead(pf::Node& root, int seat, const PrivatePlayerData& player);

  Players players_;
  int cost_ = kDefaultCost;
  bool didApply_ = false;
  std::map<int, CardFriendHeadNodePtr> heads_;
  std::map<int, pf::LabelPtr> nicknames_;
  AlertFrameNodePtr frameNode_;
  RichLabelPtr costLabel_;
};

}  // namespace mj
