#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class PrivatePlayerInfoAlertLayer;
using PrivatePlayerInfoAlertLayerPtr = std::shared_ptr<PrivatePlayerInfoAlertLayer>;

// What a private player card reports to the controller, each only when it has the handler.
struct PrivatePlayerInfoTarget : public virtual ViewTarget {
  // The card-friend button: tag 1 deletes the card friend, tag 2 applies to become one.
  virtual void playerInfoCardFriendOnClicked(AlertLayerBase& card, int buttonTag) {
    (void)card;
    (void)buttonTag;
  }
  // The seat button: tag 1 asks him to a seat, 2 off his seat, 3 invites him into the room.
  virtual void playerInfoInviteOnClicked(AlertLayerBase& card, int buttonTag) {
    (void)card;
    (void)buttonTag;
  }
  // The voice button: mute or unmute him.
  virtual void playerInfoClickedMirco(AlertLayerBase& card) { (void)card; }
};

// The card of a player in a private room, opened from the room player list (and in the hall for a
// card friend): his head, VIP badge and voice button on a dark panel, his name, sex and gold, the
// card-friend button and the seat button. Which buttons work follows the viewer's role and where
// the shown player is (the flags it is created with).
class PrivatePlayerInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 420;
  static constexpr float kHeight = 260;
  static constexpr const char* kDeleteFriendText = "删除牌友";
  static constexpr const char* kAddFriendText = "加为牌友";
  static constexpr const char* kSeatText = "请上桌";
  static constexpr const char* kOffSeatText = "请下桌";
  static constexpr const char* kInviteText = "邀  请";
  static constexpr int kFriendDeleteTag = 1;
  static constexpr int kFriendAddTag = 2;
  static constexpr int kSeatTag = 1;
  static constexpr int kOffSeatTag = 2;
  static constexpr int kInviteTag = 3;

  // {uid, data, isHall, isHost, isMicro, isInDesk, isWatch, isInvite, isOnline, isFriend, isSelf},
  // optional bgImage and containerSize; shown at once.
  static PrivatePlayerInfoAlertLayerPtr create(const pf::Table& params);
  static void registerView();

  explicit PrivatePlayerInfoAlertLayer(const pf::Table& params = {});

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  bool getSilence() const { return silence_; }
  void setSilence(bool silence) { silence_ = silence; }
  const VKButtonPtr& getSilenceBtn() const { return silenceBtn_; }
  void setSilenceBtn(VKButtonPtr button) { silenceBtn_ = std::move(button); }
  const VKButtonPtr& getCardFriendBtn() const { return cardFriendBtn_; }
  const VKButtonPtr& getSeatBtn() const { return seatBtn_; }
  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  // The microphone pictures: the crossed one shows while he is muted.
  const pf::NodePtr& getMicOnSprite() const { return micOnSprite_; }
  const pf::NodePtr& getMicOffSprite() const { return micOffSprite_; }

  // Switches the microphone picture and keeps the mute state; the button keeps its place, its
  // handler and whether it can be tapped.
  void changeSilenceStatus(bool silence);
  // Places the card beside the head's screen rectangle (the bubble's rule; the list card is
  // placed by the dialog factory).
  virtual void setHeadCellRect(const pf::Rect& headRect);

 protected:
  // The voice button can be tapped only by the host; the list and hall card also refuse a
  // player who is not online.
  virtual bool isSilenceEnabled(const pf::Table& params) const;
  // The seat button's tag, and whether it can be tapped.
  virtual int seatTag(const pf::Table& params) const;
  virtual bool isSeatEnabled(const pf::Table& params, int tag) const;
  virtual void initLayout(const pf::Table& params);

 private:
  void addPanel(const pf::Table& params, pf::Node& root);
  void addDetails(const PrivatePlayerData& player, pf::Node& root);
  void addButtons(const pf::Table& params, pf::Node& root);
  void cardFriendOnClicked(VKButton& button);
  void seatOnClicked(VKButton& button);
  void silenceOnClicked();
  void showSilence();
  std::shared_ptr<PrivatePlayerInfoTarget> cardTarget() const;

  std::int64_t uid_ = 0;
  bool silence_ = false;
  CardFriendHeadNodePtr headNode_;
  pf::LabelPtr nameLabel_, goldLabel_;
  VKButtonPtr silenceBtn_, cardFriendBtn_, seatBtn_;
  pf::NodePtr micOnSprite_, micOffSprite_;
};

}  // namespace mj
