#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/FrameNode.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class SearchResultAlertLayer;
using SearchResultAlertLayerPtr = std::shared_ptr<SearchResultAlertLayer>;

// What the target of a search result may offer: the player confirmed the room, telling whether its
// host is a card friend.
class SearchResultTarget : public virtual ViewTarget {
 public:
  virtual void searchResultAlertConfirm(AlertLayerBase& alert, bool isFriend) = 0;
};

// The room a search found: its number, the host's name plate and head and, for a card friend's
// room, the tip that the player may come and go freely. "取  消" and the confirm button ("进入房间"
// for a card friend, "申请进入" otherwise) stand at the bottom of a frame titled "搜索结果". Cancel
// and close go to the controller's advert answers (which just close it off the home screen); confirm
// goes to the target's search answer and leaves the dialog open. Taps outside do nothing.
class SearchResultAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 520;
  static constexpr float kHeight = 310;
  static constexpr const char* kFriendTip = "这名玩家已是你的牌友，您可自由进出对方房间。";
  static constexpr const char* kCancelTitle = "取  消";
  static constexpr const char* kEnterTitle = "进入房间";
  static constexpr const char* kApplyTitle = "申请进入";

  // The search answer {rid, uid, nickname, friend, icon, sex}, every field optional.
  static SearchResultAlertLayerPtr create(const pf::Table& answer);
  static void registerView();

  explicit SearchResultAlertLayer(const pf::Table& answer = {});

  const pf::Table& getData() const { return data_; }
  bool getIsFriend() const { return isFriend_; }
  const pf::LabelPtr& getRoomIdLabel() const { return roomIdLabel_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  const VKButtonPtr& getCancelButton() const { return cancelButton_; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const std::shared_ptr<FrameNode>& getFrameNode() const { return frameNode_; }

  // "房号:%s" at the point; "12345" stands in without a number.
  pf::LabelPtr createRoomIdLabel(const std::optional<std::string>& roomId, pf::Node& parent, float x, float y);
  // A grey name plate centred at the point and the disabled head beside it at that height, with the
  // record's icon and its default head by sex (the female head without a record).
  void createPlayerNode(const std::string& name, pf::Node& parent, const pf::Vec2& centre, float headY,
                        const pf::Table& record);
  pf::LabelPtr createTipLabel(pf::Node& parent, float x, float y);

  void cancelOnClicked();
  void confirmOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 protected:
  // Builds the dialog; the notices that reuse it lay out their own parts.
  virtual void initLayout();
  // The shade, the frame with that title and a close button, and the root it stands on.
  void initFrame(const std::string& title);
  pf::Node& body() const { return *getRootNode(); }

 private:
  VKButtonPtr addButton(int type, const std::string& title, float x, void (SearchResultAlertLayer::*onClicked)());

  pf::Table data_;
  bool isFriend_ = false;
  std::shared_ptr<FrameNode> frameNode_;
  pf::LabelPtr roomIdLabel_, nameLabel_, tipLabel_;
  CardFriendHeadNodePtr headNode_;
  VKButtonPtr cancelButton_, confirmButton_;
};

}  // namespace mj
