/*
 * Shows one chat message in a table cell, with the user's own messages on the right and the others
 * on the left. Its nodes are made once in build(); reloadView() then hides what the last record
 * used, places the header and shows the one kind of content the record asks for. Positions are
 * counted down from the cell's top edge, so the cell needs its size before a reload. An own
 * message may also carry a spinner or a failed mark, and a click on that mark goes to the cell's
 * target.
 */
#include "ui/views/friend/chat/ChatMessageCell.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/ActionInterval.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

const pf::Color4B kTextColor{74, 49, 31, 255};
constexpr float kNicknameFontSize = 24;
constexpr float kTimeFontSize = 18;
constexpr float kSideInset = 10;       // nickname from the cell's side
constexpr float kTimeDrop = 3;         // the time label below the nickname's top
constexpr float kTimeOverlap = 5;      // the time label reaches this far over the nickname's end
constexpr float kBubbleTop = 25;       // from the cell's top
constexpr float kBubbleSide = 12;      // from the cell's side
constexpr float kTextSide = 33;
constexpr float kTextTop = 40;
constexpr float kFaceInset = 80;       // the face's centre from the side and from the top
constexpr float kMarkSize = 26;
constexpr float kMarkPressedScale = 1.06f;
constexpr float kVoiceTextGap = 50;
// Fixed content sizes that contentSizeOf() reports for voice and face messages; the mark beside an
// own message is placed by them, not by the drawn nodes.
const pf::Size kVoiceContent(78, 25);
const pf::Size kFaceContent(98, 85);

// A value of another type, such as 1 or "true", counts as false.
bool flag(const pf::Table& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

long long number(const pf::Table& record, const char* key, long long fallback) {
  const auto it = record.find(key);
  return it != record.end() && it->is_number() ? it->get<long long>() : fallback;
}

// A value that is neither a string nor null is written out as its JSON text, so a number 5 becomes
// "5" and can stand in for a string field.
std::string text(const pf::Table& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end()) return "";
  return it->is_string() ? it->get<std::string>() : (it->is_null() ? "" : it->dump());
}

pf::LabelPtr newLabel(float size) {
  LabelParams params;
  params.size = size;
  params.color = kTextColor;
  return DisplayHelpers::newVKLable(params);
}

// The text label wrapped at the smaller of its natural width and the wrap width.
void wrapText(pf::Label& label, const std::string& content) {
  // The old width has to go first: the same label is used again for other messages, and with a
  // wrap still set the measured width would not be the natural one.
  label.setWidth(0);
  label.setString(content);
  if (label.getContentSize().width > ChatMessageCell::kTextWrap) label.setWidth(ChatMessageCell::kTextWrap);
}

VKButtonPtr newMark(const char* frame) {
  auto picture = pf::Sprite::create(std::string("#") + frame);
  auto mark = VKButton::createWithNode(pf::Size(kMarkSize, kMarkSize), picture);
  mark->setOnScale(kMarkPressedScale);
  // Centred because the mark's position is handed on as the spinner's centre in resendOnClicked().
  mark->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return mark;
}

// The face's row, or none; content that is not a number reads as face 1.
const pf::Table* faceRowOf(const pf::Table& record) {
  const std::string content = text(record, "content");
  char* end = nullptr;
  const long id = std::strtol(content.c_str(), &end, 10);
  // The whole text must be used up: "12" gives 12, while "12a" stops at the "a" and falls back to
  // 1. The empty test is needed because for "" the end pointer also stands on the terminator.
  const bool isNumber = !content.empty() && end && *end == '\0';
  return FaceConfig().get().find(isNumber ? static_cast<int>(id) : 1);
}

std::string voiceLength(const pf::Table& record) { return text(record, "voiceTime") + "''"; }

}  // namespace

ChatMessageCell::ChatMessageCell(const pf::Size& size) { setContentSize(size); }

// build() is kept out of the constructor because it calls shared_from_this(), which needs a
// shared_ptr owner.
std::shared_ptr<ChatMessageCell> ChatMessageCell::create(const pf::Size& size) {
  auto cell = TableViewCellBase::create<ChatMessageCell>(size);
  cell->build();
  return cell;
}

// A missing or unknown type is treated as text, so callers have three cases to handle and no
// error.
int ChatMessageCell::messageTypeOf(const pf::Table& record) {
  const long long type = number(record, "msgType", kChatTextMessage);
  return type == kChatFaceMessage || type == kChatVoiceMessage ? static_cast<int>(type) : kChatTextMessage;
}

// Uses no state of the cell: a text is measured on a label made for this call, with the same font
// size and wrapping as showText(), so both come to the same size.
pf::Size ChatMessageCell::contentSizeOf(const pf::Table& record) {
  switch (messageTypeOf(record)) {
    case kChatVoiceMessage: return kVoiceContent;
    case kChatFaceMessage: return kFaceContent;
    default: {
      auto label = newLabel(kTextFontSize);
      wrapText(*label, text(record, "content"));
      return label->getContentSize();
    }
  }
}

void ChatMessageCell::build() {
  KitAtlas::addPlist(kAtlas);
  nickname_ = newLabel(kNicknameFontSize);
  time_ = newLabel(kTimeFontSize);
  message_ = newLabel(kTextFontSize);
  leftBubble_ = pf::Scale9Sprite::create("#public_dhk_bg01.png", pf::Rect(20, 20, 24, 8));
  rightBubble_ = pf::Scale9Sprite::create("#public_dhk_bg02.png", pf::Rect(20, 20, 24, 8));
  face_ = ChatFaceAnimateNode::create();
  face_->setScale(kFaceScale);
  voice_ = newMark("public_small_voice.png");
  failed_ = newMark("public_fssb.png");
  spinner_ = pf::Sprite::create("#public_small_load.png");
  // The listeners hold the cell weakly. The cell owns the buttons and they own the listeners, so a
  // strong pointer would form a ring that is never freed.
  std::weak_ptr<ChatMessageCell> weak = std::static_pointer_cast<ChatMessageCell>(shared_from_this());
  voice_->setClickedListener([weak](VKButton& button, bool) {
    auto self = weak.lock();
    if (auto target = self ? self->target_.as<ChatMessageCellTarget>() : nullptr) target->chatMessageCellPlayVoiceOnClicked(*self, button);
  });
  failed_->setClickedListener([weak](VKButton& mark, bool) {
    if (auto self = weak.lock()) self->resendOnClicked(mark);
  });
  // The bubbles take the lowest layer, under the text and the marks that are drawn on them.
  for (const auto& bubble : {leftBubble_, rightBubble_}) addChild(bubble, 0);
  addChild(nickname_, 1);
  addChild(time_, 1);
  addChild(message_, 2);
  addChild(face_, 2);
  addChild(voice_, 3);
  addChild(failed_, 3);
  addChild(spinner_, 3);
}

// Puts the cell back to a blank state so that nothing from the last record shows through. Nickname
// and time are left alone, since each reload sets them anew.
void ChatMessageCell::resetMarks() {
  for (const pf::NodePtr& node : std::initializer_list<pf::NodePtr>{leftBubble_, rightBubble_, message_, voice_, failed_}) node->setVisible(false);
  // showVoice() sets its text without wrapText(), so a wrap width left by a long text message
  // would still apply there.
  message_->setWidth(0);
  face_->clear();
  spinner_->stopAllActions();
  spinner_->setVisible(false);
}

void ChatMessageCell::reloadView(pf::Table& record) {
  // Keeps the address, not a copy, so the caller's record has to stay in place for as long as the
  // cell refers to it.
  record_ = &record;
  resetMarks();
  const bool own = flag(record, "senderIsSelf");
  nickname_->setString(text(record, "senderNickname"));
  time_->setString("（ " + text(record, "sendTimeFormat") + " ）");
  // Comes after both texts are set, because the time label is placed by the nickname's measured
  // width.
  placeHeader(own);
  const int type = messageTypeOf(record);
  if (type == kChatVoiceMessage) showVoice(own, record);
  else if (type == kChatFaceMessage) showFace(own, record);
  else showText(own, text(record, "content"));
  if (own) placeMark(own, static_cast<int>(number(record, "sendStatus", 0)), contentSizeOf(record));
}

// Mirrors the header for the two sides. In a cell 600 wide with a nickname 100 wide, an own
// nickname runs from 590 back to 490 and the time ends at 495; another's runs from 10 to 110 and
// the time starts at 105.
void ChatMessageCell::placeHeader(bool own) {
  const pf::Size size = getContentSize();
  const float top = size.height;
  nickname_->setAnchorPoint(pf::Vec2(own ? 1.0f : 0.0f, 1.0f));
  nickname_->setPosition(own ? size.width - kSideInset : kSideInset, top);
  const float nicknameEnd = own ? nickname_->getPositionX() - nickname_->getContentSize().width
                                : nickname_->getPositionX() + nickname_->getContentSize().width;
  time_->setAnchorPoint(pf::Vec2(own ? 1.0f : 0.0f, 1.0f));
  time_->setPosition(own ? nicknameEnd + kTimeOverlap : nicknameEnd - kTimeOverlap, top - kTimeDrop);
}

// A status of 0 shows nothing, a negative one the spinner and a positive one the failed mark. For
// a face, 98 wide, in a cell 600 by 200 the spinner's centre is at (438, 150) and the mark's at
// (439, 152).
void ChatMessageCell::placeMark(bool own, int status, const pf::Size& content) {
  if (!own || status == 0) return;
  const pf::Size size = getContentSize();
  if (status < 0) {
    startSpinner(pf::Vec2(size.width - content.width - 64, size.height - 50));
    return;
  }
  // The mark's top-right corner is given; its centre lies half a mark left of and below it.
  failed_->setPosition(size.width - content.width - 50 - kMarkSize / 2, size.height - 35 - kMarkSize / 2);
  failed_->setVisible(true);
}

void ChatMessageCell::startSpinner(const pf::Vec2& centre) {
  // Stopping first keeps a second start from adding another rotation on top of the running one.
  spinner_->stopAllActions();
  spinner_->setRotation(0);
  spinner_->setPosition(centre);
  spinner_->setVisible(true);
  spinner_->runAction(pf::RepeatForever::create(pf::RotateBy::create(kSpinInterval, kSpinStep)));
}

bool ChatMessageCell::isSpinning() const { return spinner_->isVisible() && spinner_->getNumberOfRunningActions() > 0; }

// The bubble hangs from its top corner on the sender's side, so a larger size grows it downwards
// and towards the middle of the cell.
void ChatMessageCell::placeBubble(bool own, const pf::Size& size) {
  const pf::Scale9SpritePtr& bubble = own ? rightBubble_ : leftBubble_;
  bubble->setPreferredSize(size);
  bubble->setAnchorPoint(pf::Vec2(own ? 1.0f : 0.0f, 1.0f));
  bubble->setPosition(own ? getContentSize().width - kBubbleSide : kBubbleSide, getContentSize().height - kBubbleTop);
  bubble->setVisible(true);
}

void ChatMessageCell::showText(bool own, const std::string& content) {
  wrapText(*message_, content);
  const pf::Size label = message_->getContentSize();
  // The extra 35 by 25 is the padding: the text starts 33 - 12 = 21 in from the bubble's side and
  // 40 - 25 = 15 below its top, which leaves 14 and 10 on the far sides.
  placeBubble(own, pf::Size(label.width + 35, label.height + 25));
  message_->setAnchorPoint(pf::Vec2(own ? 1.0f : 0.0f, 1.0f));
  message_->setPosition(own ? getContentSize().width - kTextSide : kTextSide, getContentSize().height - kTextTop);
  message_->setVisible(true);
}

void ChatMessageCell::showFace(bool own, const pf::Table& record) {
  const pf::Table* row = faceRowOf(record);
  // A face number without a row shows the header alone. Faces have no bubble in any case.
  if (!row) return;
  face_->setPosition(own ? getContentSize().width - kFaceInset : kFaceInset, getContentSize().height - kFaceInset);
  face_->playRepeatForeverAnim(row->value("anim", std::string()), row->value("first", 1), row->value("last", 1), !own);
}

void ChatMessageCell::showVoice(bool own, const pf::Table& record) {
  message_->setString(voiceLength(record));
  const pf::Size label = message_->getContentSize();
  // A length text 30 wide gives 30 + 50 + 35 = 115; the part before the 35 is capped at the wrap
  // width.
  const float width = std::min(label.width + kVoiceTextGap, kTextWrap) + 35;
  placeBubble(own, pf::Size(width, label.height + 25));
  // The bubble's left edge is needed on both sides, as the icon comes before the text for own
  // messages too. With a width of 115 in a cell 600 wide it is 473, the icon's centre 498 and the
  // text's start 517.
  const float left = own ? getContentSize().width - kBubbleSide - width : kBubbleSide;
  const float middle = getContentSize().height - kBubbleTop - (label.height + 25) / 2;
  voice_->setPosition(left + kBubbleSide + kMarkSize / 2, middle);
  voice_->setVisible(true);
  message_->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
  message_->setPosition(voice_->getPositionX() + kMarkSize / 2 + 6, middle);
  message_->setVisible(true);
}

void ChatMessageCell::resendOnClicked(VKButton& mark) {
  // Once clicked, the mark is hidden, so a further click delivered to it does not ask for the
  // message to be sent twice.
  if (!mark.isVisible()) return;
  mark.setVisible(false);
  // The spinner turns where the mark was, from its middle.
  startSpinner(mark.getPosition());
  // Told last, when the cell already shows the spinner. The record's sendStatus is not changed
  // here, so a reload with the old positive status brings the failed mark back.
  if (auto target = target_.as<ChatMessageCellTarget>()) target->chatMessageCellResendOnClicked(*this, mark);
}

}  // namespace mj
