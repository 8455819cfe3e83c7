#pragma once
#include "services/models/message/MessageData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class MessageCell;

// What the inbox row's buttons tell its target (the inbox).
class MessageCellTarget : public virtual ViewTarget {
 public:
  virtual void messageCellDidClickedAward(MessageCell& cell) = 0;
  virtual void messageCellDidClickedDelete(MessageCell& cell) = 0;
};

// One row of the inbox: the message's icon in a frame, its title, its text (whole, or its short
// form with a blue "...更多" until opened), its time, and either the claim button (an unclaimed
// award) or the delete button, both level with the icon's middle at the right edge.
class MessageCell : public TableViewCellBase {
 public:
  static constexpr float kTextFontSize = 20;
  static constexpr std::size_t kSummaryChars = 30;
  static constexpr const char* kMoreMarkup = "<div fontcolor=#0f10f2>...更多</div>";
  static constexpr const char* kDefaultIcon = "icon_new_default.png";

  MessageCell();

  // The row measures, fixed for the run: the row width, the collapsed row height and the part of a
  // row that is not its text.
  static float getMessageWidth();
  static float getMessageHeight();
  static float getDeltaHeight();
  static float getTextWidth() { return getMessageWidth() - 326; }
  static float getTextHeight() { return getMessageHeight() - 96; }
  // Measures the message's text once and keeps the measure and the short form in the record.
  static void measure(MessageData& message);
  // The time text of the message, in the device's local time.
  static std::string timeText(long long timestamp);

  void resetData(const MessageDataPtr& message, bool expanded);
  const MessageDataPtr& getData() const { return message_; }
  const VKButtonPtr& getAwardButton() const { return awardButton_; }
  const VKButtonPtr& getDeleteButton() const { return deleteButton_; }
  const RichLabelPtr& getTextLabel() const { return textLabel_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::LabelPtr& getTimeLabel() const { return timeLabel_; }
  const pf::NodePtr& getContent() const { return content_; }

 private:
  void layout(float textHeight);

  MessageDataPtr message_;
  pf::NodePtr content_;
  pf::Scale9SpritePtr background_;
  pf::NodePtr iconFrame_;
  std::shared_ptr<NetImage> icon_;
  pf::LabelPtr titleLabel_;
  pf::LabelPtr timeLabel_;
  RichLabelPtr textLabel_;
  VKButtonPtr awardButton_;
  VKButtonPtr deleteButton_;
};

using MessageCellPtr = std::shared_ptr<MessageCell>;

}  // namespace mj
