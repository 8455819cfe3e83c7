#pragma once
#include <deque>
#include <memory>
#include <string>

#include "services/models/chat/ChatData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/engine/EventListener.h"

namespace mj {

class ChatBoxNode;
using ChatBoxNodePtr = std::shared_ptr<ChatBoxNode>;
class RichLabel;

// The table chat log: one line per message, the sender's nickname highlighted, then "：" and the
// text. Collapsed it shows the newest line only; while touched, and holding more than two lines,
// it opens upwards to show the last lines kept.
class ChatBoxNode : public NodeBase {
 public:
  static constexpr std::size_t kMaxLines = 6;
  static constexpr float kWidth = 360;
  static constexpr float kLineHeight = 28;
  static constexpr const char* kNicknameColor = "#ffd94a";

  static ChatBoxNodePtr create();
  ChatBoxNode();

  // Adds a line for a typed or phrase chat; faces add nothing.
  void addMsg(const ChatData& chat, const std::string& nickname);
  // The markup of one line: nickname and text escaped, the nickname in its colour.
  static std::string lineText(const std::string& nickname, const std::string& text);

  std::size_t getLineCount() const { return lines_.size(); }
  bool getIsExpanded() const { return expanded_; }
  void setExpanded(bool expanded);

 private:
  void layout();

  std::deque<std::string> lines_;
  pf::NodePtr background_;
  std::shared_ptr<RichLabel> label_;
  pf::TouchListenerPtr touchListener_;
  bool expanded_ = false;
};

}  // namespace mj
