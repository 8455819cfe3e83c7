#pragma once
#include <memory>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class DealApplyHandCardAlertLayer;
using DealApplyHandCardAlertLayerPtr = std::shared_ptr<DealApplyHandCardAlertLayer>;

// What the answering dialog tells its target: "同意" or "拒绝" was pressed.
struct DealApplyHandCardTarget : public virtual ViewTarget {
  virtual void dealApplyHandCardOnOnConfirm(DealApplyHandCardAlertLayer& dialog) { (void)dialog; }
  virtual void dealApplyHandCardOnIgnore(DealApplyHandCardAlertLayer& dialog) { (void)dialog; }
};

// The seated player's answer to an onlooker who asks to see his hand, titled "申请查看手牌": the
// applicant's head and nickname with "申请查看您的手牌" and, when others refused him in this game,
// the block "本局中该玩家曾向以下玩家申请手牌，并被拒绝" with their heads. "拒绝" on the left, "同意"
// on the right. Neither the back key nor a tap outside closes it, and it has no close button: it
// stays until the target closes it.
class DealApplyHandCardAlertLayer : public AlertLayerBase {
 public:
  using Players = std::vector<PrivatePlayerDataPtr>;
  static constexpr float kWidth = 640;
  static constexpr float kShortHeight = 340;
  static constexpr float kTallHeight = 500;
  static constexpr float kRefuserGap = 150;

  static DealApplyHandCardAlertLayerPtr create(const PrivatePlayerDataPtr& applyData, const Players& players);
  // By view name: {applyData: record table, players: [record tables]}.
  static void registerView();
  DealApplyHandCardAlertLayer(PrivatePlayerDataPtr applyData, Players players);

  int getApplyUid() const { return applyUid_; }
  void setApplyUid(int uid) { applyUid_ = uid; }
  const Players& getPlayers() const { return players_; }
  const CardFriendHeadNodePtr& getApplyHeadNode() const { return applyHead_; }
  const pf::LabelPtr& getApplyNicknameLabel() const { return applyNickname_; }
  const pf::NodePtr& getRefusersNode() const { return refusersNode_; }
  const std::vector<CardFriendHeadNodePtr>& getRefuserHeads() const { return refuserHeads_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const VKButtonPtr& getIgnoreButton() const { return ignoreButton_; }
  // The x of each of `count` refusers' heads: one centred, more spread evenly.
  static std::vector<float> refuserXs(int count);

  void confirmOnClicked();
  void ignoreOnClicked();

 private:
  void initLayout();
  void addApplicant(pf::Node& root, float y);
  void addRefusers(pf::Node& root, float y);
  void addButtons(pf::Node& root);

  PrivatePlayerDataPtr applyData_;
  Players players_;
  int applyUid_ = 0;
  AlertFrameNodePtr frameNode_;
  CardFriendHeadNodePtr applyHead_;
  pf::LabelPtr applyNickname_;
  pf::NodePtr refusersNode_;
  std::vector<CardFriendHeadNodePtr> refuserHeads_;
  VKButtonPtr confirmButton_, ignoreButton_;
};

}  // namespace mj
