#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"
#include "ui/views/private/table/PrivateTableMoreMenu.h"
#include "ui/views/public/GoldButtonNode.h"

namespace mj {

class ChatBoxNode;
class HeartButtonNode;
class PrivateManager;
class PrivatePlayerManagerLayer;
class PrivateSpeechAnimNode;

// What the private overlay passes to its target, the private table's root layer, under the names
// the taps arrive with. Each does nothing by default.
struct PrivateTableUiLayerCallback : public virtual ViewTarget {
  virtual void roomPlayerInfoOnClicked(pf::Node& sender) { (void)sender; }
  virtual void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) { (void)list; }
  virtual void listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) { (void)cell; }
  virtual void curRecordOnClicked(pf::Node& sender) { (void)sender; }
  virtual void gameSettingOnClicked(PrivateTableMoreMenu& menu) { (void)menu; }
  virtual void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) { (void)menu; }
  virtual void onInviteDidClicked() {}
  virtual void onTurnStartOnClicked() {}
  virtual void onOffDeskOnClicked() {}
  virtual void turnContinueOnClicked(VKButton& button) { (void)button; }
  virtual void pauseLayerContinueOnClicked() {}
  virtual void pauseLayerFinishOnClicked() {}
  virtual void applyCardNodeOnClicked() {}
  virtual void onSpeechOnClicked(pf::Node& button, const std::string& phase) {
    (void)button;
    (void)phase;
  }
  virtual void profileDidClickedAddHeart(pf::Node& sender) { (void)sender; }
  virtual void heartCallback() {}
};

// The overlay of the friend-room table: the common overlay with the heart, room info, standings
// and chat buttons, the desk tip, the pause panel, the four centre buttons (invite, start,
// continue, leave seat), an onlooker's view-hand request, the voice-recording indicator and the
// chat log. Which desk controls show is the controller's decision; it reaches them through the
// getters. The common start menu never shows here.
class PrivateTableUiLayer : public GameUiLayerBase,
                            public GoldButtonTarget,
                            public PrivateTableMoreMenuTarget,
                            public PrivatePauseLayerTarget,
                            public PrivateRoomPlayerInfoListViewTarget {
 public:
  static constexpr const char* kInviteText = "邀请牌友";
  static constexpr const char* kTurnStartText = "开  始";
  static constexpr const char* kContinueText = "继续游戏";
  static constexpr const char* kOffDeskText = "下  桌";
  static constexpr const char* kApplyCardText = "点击查看手牌";
  static constexpr const char* kApplyCardTipText = "查看手牌申请中";
  static constexpr const char* kRoundText = "%d 局/%d 局";
  static constexpr const char* kNotStartedText = "牌局未开始";
  static constexpr float kPressedScale = 1.06f;

  using GameUiLayerBase::GameUiLayerBase;
  ~PrivateTableUiLayer() override;

  // ---- the controls the controller shows and hides ----
  const VKButtonPtr& getRoomInfoButton() const { return roomInfoButton_; }
  void setRoomInfoButton(VKButtonPtr button) { roomInfoButton_ = std::move(button); }
  const VKButtonPtr& getRecordButton() const { return recordButton_; }
  void setRecordButton(VKButtonPtr button) { recordButton_ = std::move(button); }
  const RichLabelPtr& getDeskTipLabel() const { return deskTipLabel_; }
  void setDeskTipLabel(RichLabelPtr label) { deskTipLabel_ = std::move(label); }
  const std::shared_ptr<PrivatePauseLayer>& getPauseLayer() const { return pauseLayer_; }
  void setPauseLayer(std::shared_ptr<PrivatePauseLayer> layer) { pauseLayer_ = std::move(layer); }
  const VKButtonPtr& getInviteButton() const { return inviteButton_; }
  void setInviteButton(VKButtonPtr button) { inviteButton_ = std::move(button); }
  const VKButtonPtr& getTurnStartButton() const { return turnStartButton_; }
  void setTurnStartButton(VKButtonPtr button) { turnStartButton_ = std::move(button); }
  const VKButtonPtr& getContinueButton() const { return continueButton_; }
  void setContinueButton(VKButtonPtr button) { continueButton_ = std::move(button); }
  const VKButtonPtr& getOffDeskButton() const { return offDeskButton_; }
  void setOffDeskButton(VKButtonPtr button) { offDeskButton_ = std::move(button); }
  const VKButtonPtr& getApplyCardNode() const { return applyCardNode_; }
  void setApplyCardNode(VKButtonPtr node) { applyCardNode_ = std::move(node); }
  const RichLabelPtr& getApplyCardTipNode() const { return applyCardTipNode_; }
  void setApplyCardTipNode(RichLabelPtr node) { applyCardTipNode_ = std::move(node); }
  const std::shared_ptr<PrivateSpeechAnimNode>& getSpeechAnimNode() const { return speechAnimNode_; }
  void setSpeechAnimNode(std::shared_ptr<PrivateSpeechAnimNode> node) { speechAnimNode_ = std::move(node); }
  const std::shared_ptr<ChatBoxNode>& getChatNode() const { return chatNode_; }
  void setChatNode(std::shared_ptr<ChatBoxNode> node) { chatNode_ = std::move(node); }
  const std::shared_ptr<PrivateRoomPlayerInfoListView>& getRoomPlayerInfoListView() const { return roomPlayerInfoListView_; }
  void setRoomPlayerInfoListView(std::shared_ptr<PrivateRoomPlayerInfoListView> view) {
    roomPlayerInfoListView_ = std::move(view);
  }
  // Shown in every status and role.
  const std::shared_ptr<HeartButtonNode>& getHeartButton() const { return heartButton_; }
  const VKButtonPtr& getBiaoqingButton() const { return biaoqingButton_; }
  // The seat manager layer as the private one; none before the layout is built.
  std::shared_ptr<PrivatePlayerManagerLayer> getPrivatePlayerLayer() const;
  std::shared_ptr<PrivateTableMoreMenu> getPrivateMoreMenu() const;

  // ---- for the controller ----
  // A new room player list on the top sub-layer, with the room number, the game line and the
  // number of everybody in the room.
  void showRoomPlayerInfoListView();
  // "%d 局/%d 局" of the current game while the room plays (status 4 to 7) and the game is
  // known, else "牌局未开始".
  std::string getRoundString() const;
  // {heart, heartUpdateTime}: the count; a positive time starts the countdown, 0 stops and hides
  // it, a negative one changes nothing.
  void updateHeartButton(const pf::Table& data);
  // Passed to the onlookers bar; each answers whether a head was added or removed.
  bool addPrivateWatchNode(const PrivatePlayerDataPtr& player, int countInRoom);
  bool removePrivateWatchNode(int uid, int countInRoom);
  void updateSpeechNode(const pf::Table& data);
  void updateSpeechTipNode(int direction, bool show, int seconds);
  void updateHeartCostAnimNode(int direction, int amount);
  // The seat manager layer gets the round model and the more menu is refreshed; the start menu
  // never is. No round model clears the layer.
  void resetSeatData(const std::shared_ptr<SeatData>& seatData) override;
  void resetStartMenu() override {}

  // ---- the children's taps, passed to the target ----
  // The heart button's add.
  void goldDidClickedAdd(GoldButtonNode& button) override;
  void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) override;
  void gameSettingOnClicked(PrivateTableMoreMenu& menu) override;
  void pauseLayerContinueOnClicked() override;
  void pauseLayerFinishOnClicked() override;
  // A row of the room player list.
  void headNodeOnClicked(PrivateCardFriendCell& cell) override;
  // The target hears of it first, then the list goes with its closing animation.
  void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) override;

  void initLayout() override;

 protected:
  std::shared_ptr<GameMoreMenu> newMoreMenu() override;
  std::shared_ptr<GameManagerPlayerLayer> newManagerPlayerLayer(const GameManagerPlayerLayer::Params& params) override;

 private:
  class PlayerLayerRelay;
  void addCornerButtons();
  void addDeskControls();
  void addOverlays();
  // A hidden yellow button at the centre buttons' common place.
  VKButtonPtr addCentreButton(const char* text, std::function<void(VKButton&)> tapped);
  std::shared_ptr<PrivateManager> getPrivateManager() const;
  std::shared_ptr<PrivateTableUiLayerCallback> privateTarget() const;

  std::shared_ptr<PlayerLayerRelay> playerLayerRelay_;

  std::shared_ptr<HeartButtonNode> heartButton_;
  VKButtonPtr roomInfoButton_, recordButton_, biaoqingButton_;
  RichLabelPtr deskTipLabel_;
  std::shared_ptr<PrivatePauseLayer> pauseLayer_;
  VKButtonPtr inviteButton_, turnStartButton_, continueButton_, offDeskButton_;
  VKButtonPtr applyCardNode_;
  RichLabelPtr applyCardTipNode_;
  std::shared_ptr<PrivateSpeechAnimNode> speechAnimNode_;
  std::shared_ptr<ChatBoxNode> chatNode_;
  std::shared_ptr<PrivateRoomPlayerInfoListView> roomPlayerInfoListView_;
};

}  // namespace mj
