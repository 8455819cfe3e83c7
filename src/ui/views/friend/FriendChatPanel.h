#pragma once
#include <memory>
#include <string>

#include "platform/engine/Timer.h"
#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"
#include "services/models/friend/FriendData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/friend/FriendChatFaceLayer.h"
#include "ui/views/friend/FriendSpeechAnimNode.h"
#include "ui/views/friend/chat/ChatMessageListView.h"

namespace mj {

// The chat with one friend beside the friends dialog: a title, the conversation, and an input bar
// with the face picker and the send button. Every send from it passes one gate of 3 s; a resend of
// a failed message does not. It follows the friend's chat events while it is on the screen.
class FriendChatPanel : public NodeBase, public ChatMessageListViewTarget, public FriendChatFaceLayerTarget {
 public:
  static constexpr float kWidth = 418;
  static constexpr float kTitleHeight = 55;
  static constexpr float kBarWidth = 443;
  static constexpr float kBarHeight = 70;
  static constexpr int kMaxInputLength = 120;
  static constexpr float kSendGate = 3;  // seconds
  static constexpr const char* kPlaceHolder = "点击这里开始聊天";
  static constexpr const char* kTooOftenToast = "操作太频繁";
  static constexpr const char* kNewMessageTip = "新消息";
  static constexpr const char* kTooShortToast = "语音太短了";
  static constexpr float kLongestRecording = 14;  // seconds the indicator stays at most

  FriendChatPanel();
  static std::shared_ptr<FriendChatPanel> create();

  // The friend; the title names it.
  void setData(const FriendDataPtr& data);
  const FriendDataPtr& getData() const { return data_; }
  // Hands a record list to the message list; anything but a list is ignored.
  void loadMessage(pf::Table* records, bool keepReadingPosition, bool hasNewMessage);

  void sendOnClicked();
  void faceOnClicked();
  // The recording indicator: shown (once) while the finger holds, gone after 14 s at the latest.
  void onPressedVoiceChat();
  void onPressedEndedVoiceChat();
  const FriendSpeechAnimNodePtr& getSpeechIndicator() const { return indicator_; }
  // A finished recording goes to the friend as a voice message; a failed one is ignored.
  void onSpeechRecordFinish(const pf::Table& info);

  // The gate, then the friend manager; true when the message went to the manager.
  bool sendMessage(int msgType, const std::string& content);

  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::EditBoxPtr& getInput() const { return input_; }
  const VKButtonPtr& getFaceButton() const { return faceButton_; }
  const VKButtonPtr& getSendButton() const { return sendButton_; }
  const ChatMessageListViewPtr& getMessageList() const { return list_; }
  const pf::NodePtr& getNewMessageTip() const { return tip_; }
  bool isGateOpen() const { return gateOpen_; }

  void chatMessageListViewCellPlayVoiceOnClicked(ChatMessageListView& list, ChatMessageCell& cell) override;
  void chatMessageListViewCellResendOnClicked(ChatMessageListView& list, ChatMessageCell& cell) override;
  void chatMessageListViewDidReadNewMessage(ChatMessageListView& list) override;
  void chatMessageListViewShowNewMessageTip(ChatMessageListView& list) override;
  void chatMessageListViewHideNewMessageTip(ChatMessageListView& list) override;
  void friendChatFaceLayerOnClicked(FriendChatFaceLayer& layer, VKButton& button) override;

 protected:
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void build();
  void buildTitle(float height);
  void buildMessageArea(float height);
  void buildInputBar();
  void reloadFromStore(bool keepReadingPosition, bool hasNewMessage);
  void reloadForPushes();
  bool isOwnFriend(const pf::Table& payload) const;

  FriendDataPtr data_;
  pf::LabelPtr title_;
  pf::EditBoxPtr input_;
  VKButtonPtr faceButton_, sendButton_;
  ChatMessageListViewPtr list_;
  pf::NodePtr tip_;
  FriendSpeechAnimNodePtr indicator_;
  pf::ActionPtr indicatorTimer_;
  pf::Timer pushReload_;  // the friend's pushes of this frame, shown on the next
  bool gateOpen_ = true;
};

using FriendChatPanelPtr = std::shared_ptr<FriendChatPanel>;

}  // namespace mj
