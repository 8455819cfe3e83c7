#pragma once
#include <memory>
#include <optional>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/chat/ChatFaceAnimateNode.h"

namespace mj {

class ChatMessageCell;

class ChatMessageCellTarget : public virtual ViewTarget {
 public:
  virtual void chatMessageCellPlayVoiceOnClicked(ChatMessageCell& cell, VKButton& button) = 0;
  virtual void chatMessageCellResendOnClicked(ChatMessageCell& cell, VKButton& mark) = 0;
};

// One chat record: the sender's nickname and the send time over the content (a text bubble, a
// looping face or a voice bubble), own messages on the right with their sending or failed mark,
// the friend's on the left without marks. Everything is laid out again on each showing.
class ChatMessageCell : public TableViewCellBase {
 public:
  enum MessageType { kChatTextMessage = 1, kChatFaceMessage = 2, kChatVoiceMessage = 3 };
  static constexpr float kTextWrap = 325;
  static constexpr float kTextFontSize = 20;
  static constexpr float kSpinStep = 50;       // degrees
  static constexpr float kSpinInterval = 0.1f;  // seconds per step
  static constexpr float kFaceScale = 0.83f;
  static constexpr const char* kAtlas = "texture/friend_chat.plist";

  explicit ChatMessageCell(const pf::Size& size);
  static std::shared_ptr<ChatMessageCell> create(const pf::Size& size);

  // The record is the store's: it is kept, not copied.
  void reloadView(pf::Table& record);
  pf::Table* getData() const { return record_; }

  // The content's size by kind, as the list sizes cells: {width, height}.
  static pf::Size contentSizeOf(const pf::Table& record);
  static int messageTypeOf(const pf::Table& record);

  const pf::LabelPtr& getNicknameLabel() const { return nickname_; }
  const pf::LabelPtr& getTimeLabel() const { return time_; }
  const pf::LabelPtr& getMessageLabel() const { return message_; }
  const pf::Scale9SpritePtr& getLeftBubble() const { return leftBubble_; }
  const pf::Scale9SpritePtr& getRightBubble() const { return rightBubble_; }
  const std::shared_ptr<ChatFaceAnimateNode>& getFaceNode() const { return face_; }
  const VKButtonPtr& getVoiceButton() const { return voice_; }
  const VKButtonPtr& getFailedMark() const { return failed_; }
  const pf::SpritePtr& getSpinner() const { return spinner_; }
  bool isSpinning() const;

 private:
  void build();
  void resetMarks();
  void placeHeader(bool own);
  void placeMark(bool own, int status, const pf::Size& content);
  void showText(bool own, const std::string& text);
  void showFace(bool own, const pf::Table& record);
  void showVoice(bool own, const pf::Table& record);
  void placeBubble(bool own, const pf::Size& size);
  void startSpinner(const pf::Vec2& centre);
  void resendOnClicked(VKButton& mark);

  pf::Table* record_ = nullptr;
  pf::LabelPtr nickname_, time_, message_;
  pf::Scale9SpritePtr leftBubble_, rightBubble_;
  std::shared_ptr<ChatFaceAnimateNode> face_;
  VKButtonPtr voice_, failed_;
  pf::SpritePtr spinner_;
};

using ChatMessageCellPtr = std::shared_ptr<ChatMessageCell>;

}  // namespace mj
