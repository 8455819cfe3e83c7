#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/chat/ChatData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/engine/EventListener.h"
#include "platform/render/ClippingRectangleNode.h"

namespace mj {

class ChatBoxNode;
using ChatBoxNodePtr = std::shared_ptr<ChatBoxNode>;
class RichLabel;

// The table chat strip: one line per text chat, the sender's nickname and "：" in pale yellow, then
// the text; newest at the bottom. Collapsed it shows its bottom band (about two lines); while a
// finger holds it, and it holds more than two lines, it opens to its full height. The node's size
// follows the region shown, so touches outside the band pass by while it is collapsed.
class ChatBoxNode : public NodeBase {
 public:
  static constexpr float kWidth = 368;
  static constexpr float kHeight = 134;
  static constexpr float kSmallHeight = 42;
  static constexpr float kLineHeight = 20;
  static constexpr float kFontSize = 18;
  static constexpr float kLineSpace = 5;
  static constexpr float kWrapWidth = 360;
  static constexpr float kLeft = 5;
  static constexpr const char* kNicknameColor = "#f3ffa6";
  static constexpr const char* kBackground = "table_talk_bg.png";
  static constexpr const char* kAtlas = "texture/table_chat.plist";

  static ChatBoxNodePtr create();
  ChatBoxNode();

  // Adds a line for a typed or phrase chat; faces add nothing.
  void addMsg(const ChatData& chat, const std::string& nickname);
  // The markup of one line. Nickname and text are escaped: a player's markup stays text.
  static std::string lineText(const std::string& nickname, const std::string& text);
  // Arms the touch handling; creation already did, so a second call changes nothing.
  void addTouchListener();

  pf::Rect getSmallClipRect() const { return pf::Rect(0, 0, kWidth, kSmallHeight); }
  pf::Rect getBigClipRect() const { return pf::Rect(0, 0, kWidth, kHeight); }
  pf::Size getBigSize() const { return pf::Size(kWidth, kHeight); }

  std::size_t getLineCount() const { return labels_.size(); }
  const std::vector<std::shared_ptr<RichLabel>>& getLineLabels() const { return labels_; }
  const pf::ClippingRectangleNodePtr& getClipNode() const { return clip_; }
  bool getIsExpanded() const { return expanded_; }
  void setExpanded(bool expanded);

 private:
  void layout();
  bool touchBegan(const pf::Touch& touch);

  pf::ClippingRectangleNodePtr clip_;
  std::vector<std::shared_ptr<RichLabel>> labels_;
  pf::TouchListenerPtr touchListener_;
  bool expanded_ = false;
};

}  // namespace mj
