/*
 * Builds one inbox row and refills it for whichever message it is given. The constructor creates
 * the nodes under one content node and wires both buttons; resetData then measures the message,
 * sets its texts and picture, chooses a button and ends in layout, which places everything from
 * the height of the text just set. The measure is kept in the message record, not in the row.
 */
#include "ui/views/message/MessageCell.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

namespace {

constexpr float kMargin = 10;
constexpr float kTopInset = 4;  // the background's distance from the row's top
constexpr pf::Size kIconSize{132, 116};
constexpr float kButtonColumn = 144;
// Left edge of the title, text and time: 10 + 132 + 16 = 158. The 132 repeats the width in
// kIconSize, so the two must change together.
constexpr float kTextX = kMargin + 132 + 16;
constexpr float kTitleDrop = 16;
constexpr float kTextDrop = 50;
constexpr float kTimeY = 14;
constexpr float kLeastBackground = 138;
constexpr pf::Color4B kTitleColor{169, 0, 19, 255};
constexpr pf::Color4B kTextColor{91, 24, 5, 255};

// Both the ruler in measure and the visible text label come from here: the measured height fits
// the row only while their font size and width are the same.
RichLabelPtr newTextLabel() {
  return RichLabel::create(pf::Table{{"fontSize", MessageCell::kTextFontSize},
                                     {"fontColor", "#5b1805"},
                                     {"maxWidth", MessageCell::getTextWidth()},
                                     {"valign", 0}});
}

}  // namespace

float MessageCell::getMessageWidth() {
  static const float width = 958 - 2 * 20;
  return width;
}

float MessageCell::getMessageHeight() {
  static const float height = 146;
  return height;
}

// With a row height of 146 the text gets 50, so this is 146 - 50 - 10 = 86. Since getTextHeight
// takes a fixed 96 off the row height, the result stays 86 if that height changes.
float MessageCell::getDeltaHeight() {
  static const float delta = getMessageHeight() - getTextHeight() - kMargin;
  return delta;
}

void MessageCell::measure(MessageData& message) {
  // A recorded measure ends the call, so a text is normally laid out for measuring only the first
  // time.
  if (message.getTextHeight()) return;
  static const RichLabelPtr ruler = newTextLabel();
  ruler->setString(message.getMessage());
  const float full = ruler->getContentSize().height;
  std::optional<std::string> summary;
  // Only a text higher than 50 gets a short form; for the others the summary stays empty, and
  // resetData then shows the whole text even in a collapsed row.
  if (full > getTextHeight()) summary = MessageData::cutSummary(message.getMessage(), kSummaryChars) + kMoreMarkup;
  message.setTextMeasure(full, std::move(summary));
}

std::string MessageCell::timeText(long long timestamp) {
  const std::time_t time = static_cast<std::time_t>(timestamp);
  std::tm local{};
  localtime_r(&time, &local);
  char text[64];
  // tm counts years from 1900 and months from 0: a tm_year of 124 and a tm_mon of 0 print as
  // 2024-01.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return text;
}

MessageCell::MessageCell() {
  content_ = std::make_shared<pf::Node>();
  addChild(content_);
  background_ = CompatDisplay::newScale9Sprite("res/image/alert/alert_public_b_01.png", std::nullopt,
                                               pf::Size(getMessageWidth(), kLeastBackground));
  background_->setAnchorPoint(pf::Vec2(0.5f, 1));
  content_->addChild(background_, 0);
  iconFrame_ = CompatDisplay::newScale9Sprite("res/image/public/new_frame_bg2.png", std::nullopt, kIconSize);
  iconFrame_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  content_->addChild(iconFrame_, 1);
  icon_ = std::make_shared<NetImage>(std::nullopt, std::string(kDefaultIcon));
  icon_->setContentSize(pf::Size(kIconSize.width - 12, kIconSize.height - 12));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  content_->addChild(icon_, 2);
  titleLabel_ = pf::Label::createWithSystemFont("", "", 24);
  titleLabel_->setTextColor(kTitleColor);
  titleLabel_->setAnchorPoint(pf::Vec2(0, 1));
  content_->addChild(titleLabel_, 1);
  timeLabel_ = pf::Label::createWithSystemFont("", "", 20);
  timeLabel_->setTextColor(kTextColor);
  timeLabel_->setAnchorPoint(pf::Vec2(0, 0));
  content_->addChild(timeLabel_, 1);
  textLabel_ = newTextLabel();
  textLabel_->setAnchorPoint(pf::Vec2(0, 1));
  content_->addChild(textLabel_, 1);

  // shared_from_this cannot be used while the constructor runs, so the listeners call it at click
  // time through this function. It captures a plain pointer, because a stored shared pointer would
  // make the button keep its own row alive. The result is held during the click in case the target
  // lets go of the row.
  auto self = [this]() { return std::static_pointer_cast<MessageCell>(shared_from_this()); };
  awardButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "领取奖励");
  awardButton_->setClickedListener([this, self](VKButton&, bool) {
    auto keep = self();
    if (auto target = target_.as<MessageCellTarget>()) target->messageCellDidClickedAward(*this);
  });
  deleteButton_ = ButtonHelper::createButtonWithType(kNewOrangeButton, "删    除");
  deleteButton_->setClickedListener([this, self](VKButton&, bool) {
    auto keep = self();
    if (auto target = target_.as<MessageCellTarget>()) target->messageCellDidClickedDelete(*this);
  });
  for (const VKButtonPtr& button : {awardButton_, deleteButton_}) {
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The typed buttons are wider than the row's button column: drawn whole they would cross the
    // row's edge and be cut by the list.
    const float buttonWidth = button->getContentSize().width;
    if (buttonWidth > kButtonColumn) button->setScale(kButtonColumn / buttonWidth);
    content_->addChild(button, 3);
  }
}

void MessageCell::resetData(const MessageDataPtr& message, bool expanded) {
  message_ = message;
  // Without a message the content is hidden and everything else, the row's size included, stays as
  // it was.
  content_->setVisible(message != nullptr);
  if (!message) return;
  // Must run before getSummary is read, since this is what fills in the short form.
  measure(*message);
  icon_->setUrl(NetImageUrl(message->getIcon(), std::string(kDefaultIcon)));
  titleLabel_->setString(message->getTitle());
  timeLabel_->setString(timeText(message->getTimestamp()));
  const std::optional<std::string>& summary = message->getSummary();
  textLabel_->setString(expanded || !summary ? message->getMessage() : *summary);
  const bool claimable = message->hasUnclaimedAward();
  awardButton_->setVisible(claimable);
  deleteButton_->setVisible(!claimable);
  layout(textLabel_->getContentSize().height);
}

void MessageCell::layout(float textHeight) {
  const float width = getMessageWidth();
  // A text of 120 gives a row of 120 + 86 + 10 = 216 and a background of 206; a text of 50 gives
  // exactly the least row height, 146.
  const float height = std::max(getMessageHeight(), textHeight + getDeltaHeight() + kMargin);
  setContentSize(pf::Size(width, height));
  const float top = height - kTopInset;
  background_->setContentSize(pf::Size(width, std::max(kLeastBackground, textHeight + getDeltaHeight())));
  background_->setPosition(width / 2, top);
  const float iconMiddle = top - kMargin - kIconSize.height / 2;
  iconFrame_->setPosition(kMargin + kIconSize.width / 2, iconMiddle);
  icon_->setPosition(iconFrame_->getPosition());
  titleLabel_->setPosition(kTextX, height - kTitleDrop);
  textLabel_->setPosition(kTextX, height - kTextDrop);
  timeLabel_->setPosition(kTextX, kTimeY);
  const pf::Vec2 buttonAt(width - kMargin - kButtonColumn / 2, iconMiddle);
  awardButton_->setPosition(buttonAt);
  deleteButton_->setPosition(buttonAt);
}

}  // namespace mj
