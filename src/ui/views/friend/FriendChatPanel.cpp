/*
 * Runs the chat with one friend: it shows the stored messages and sends text, faces and voice
 * clips. setData picks the friend, and without one nothing is loaded or sent by sendMessage. New
 * messages go through sendMessage and its time gate to the friend manager; the list is then
 * refreshed from the manager's store when a bus message names this friend. Those bus registrations
 * last from the end of the enter transition to the start of the exit transition.
 */
#include "ui/views/friend/FriendChatPanel.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/speech/SpeechManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {
namespace {

const pf::Color4B kTitleColor{255, 240, 210, 255};
const pf::Color4B kTitleBarColor{120, 70, 30, 255};
const pf::Color4B kPaperColor{250, 238, 215, 255};
constexpr float kInputFontSize = 20;
const pf::Color4B kInputTextColor{74, 49, 31, 255};
constexpr float kInputWidth = 250;
constexpr float kInputHeight = 44;
constexpr float kFacePressedScale = 1.06f;

// The recorder's fields come as text; anything else reads as 0.
double numberOf(const pf::Table& value) {
  // A value that is already a number is taken as it is.
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return 0;
  char* end = nullptr;
  const std::string text = value.get<std::string>();
  const double number = std::strtod(text.c_str(), &end);
  // An end still at the start means that no digits were read, which gives 0. Text after a number
  // is ignored: "2.5s" gives 2.5.
  return end && end != text.c_str() ? number : 0;
}

bool blank(const std::string& text) {
  // Empty text counts as blank too, because all_of holds for an empty range. Only the space
  // character is skipped, so a tab makes the text count as filled.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' '; });
}

ScreenContextPtr chatScreen() {
  // Without an app context there is no screen, and the toast helpers below then do nothing.
  AppContext* context = app();
  return context ? context->getScreen() : nullptr;
}

void toastText(const std::string& text) {
  if (auto screen = chatScreen()) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void toastId(int id) {
  // Configured toasts need a screen that is also a RootLayerHost; on another screen the cast gives
  // null and the toast is dropped.
  auto host = std::dynamic_pointer_cast<RootLayerHost>(chatScreen());
  if (auto toasts = host ? host->getToastRootLayer() : nullptr) toasts->addToastByConfigId(id);
}

}  // namespace

FriendChatPanel::FriendChatPanel() {
  // The constructor runs before build, so the plists are added before any sprite of the panel is
  // made.
  KitAtlas::addPlist("chat.plist");
  KitAtlas::addPlist(ChatMessageCell::kAtlas);
}

std::shared_ptr<FriendChatPanel> FriendChatPanel::create() {
  auto panel = std::make_shared<FriendChatPanel>();
  // build calls shared_from_this, which works only once a shared_ptr owns the panel. That is why
  // it runs here and not in the constructor.
  panel->build();
  return panel;
}

void FriendChatPanel::build() {
  // The title hangs from the top of the window and the input bar stands at the bottom; the message
  // area takes whatever height is left between them.
  const float height = pf::Director::getInstance().getWinSize().height;
  setContentSize(pf::Size(kWidth, height));
  buildTitle(height);
  buildMessageArea(height);
  buildInputBar();
}

void FriendChatPanel::buildTitle(float height) {
  auto bar = CompatDisplay::newColorLayer(kTitleBarColor);
  bar->setContentSize(pf::Size(kWidth, kTitleHeight));
  bar->setPosition(0, height - kTitleHeight);
  addChild(bar, 1);
  LabelParams params;
  params.size = 24;
  params.color = kTitleColor;
  params.align = pf::TextHAlignment::Center;
  title_ = DisplayHelpers::newVKLable(params);
  title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title_->setPosition(kWidth / 2, height - kTitleHeight / 2);
  addChild(title_, 2);
}

void FriendChatPanel::buildMessageArea(float height) {
  const pf::Size area(kWidth, height - kTitleHeight - kBarHeight);
  // The plate is a translucent shade; a paper ground under it keeps the brown text readable
  // whatever lies behind the panel.
  auto paper = CompatDisplay::newColorLayer(kPaperColor);
  paper->setContentSize(area);
  paper->setPosition(0, kBarHeight);
  addChild(paper, 0);
  auto background = pf::Scale9Sprite::create("res/image/alert/alert_public_a_02.png");
  background->setAnchorPoint(pf::Vec2(0, 0));
  background->setPreferredSize(area);
  background->setPosition(0, kBarHeight);
  background->setOpacity(90);
  addChild(background, 0);
  list_ = ChatMessageListView::create(area);
  list_->setPosition(0, kBarHeight);
  // Resend, voice, read and tip events of the list all come back to this panel.
  list_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(list_, 1);
  LabelParams params;
  params.text = kNewMessageTip;
  params.size = 18;
  params.color = pf::Color4B(255, 255, 255, 255);
  auto word = DisplayHelpers::newVKLable(params);
  auto tip = CompatDisplay::newColorLayer(pf::Color4B(220, 60, 40, 230));
  // Sized from the laid out word, with 8 spare at each side and 4 above and below, so another tip
  // text needs no new numbers.
  tip->setContentSize(pf::Size(word->getContentSize().width + 16, word->getContentSize().height + 8));
  word->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  word->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
  tip->addChild(word);
  tip->setPosition(kWidth - tip->getContentSize().width - 8, kBarHeight + 8);
  // Stays hidden until the list asks for it through chatMessageListViewShowNewMessageTip.
  tip->setVisible(false);
  addChild(tip, 3);
  tip_ = tip;
}

void FriendChatPanel::buildInputBar() {
  auto bar = pf::Sprite::create("res/image/public/public_talk_bg_05.png");
  bar->setAnchorPoint(pf::Vec2(0, 0));
  bar->setPosition(0, 0);
  addChild(bar, 1);
  const float middle = kBarHeight / 2;
  auto field = pf::Scale9Sprite::create("image/public/public_talk_bg_04.png", pf::Rect(12, 12, 36, 20));
  field->setPreferredSize(pf::Size(kInputWidth, kInputHeight));
  field->setPosition(10 + kInputWidth / 2, middle);
  addChild(field, 2);
  // Narrower than the field by 12 so that the text keeps off the field's border.
  input_ = pf::EditBox::create(pf::Size(kInputWidth - 12, kInputHeight));
  input_->setMaxLength(kMaxInputLength);
  input_->setFontSize(kInputFontSize);
  input_->setFontColor(kInputTextColor);  // dark on the light field, as the messages are
  input_->setPlaceHolder(kPlaceHolder);
  input_->setPosition(pf::Vec2(10 + kInputWidth / 2, middle));
  addChild(input_, 3);

  // The panel owns both buttons, so their listeners hold it weakly; a strong reference would form
  // a cycle and the panel would never be freed.
  std::weak_ptr<FriendChatPanel> weak = std::static_pointer_cast<FriendChatPanel>(shared_from_this());
  auto face = pf::Sprite::create("#btn_bq.png");
  faceButton_ = VKButton::createWithNode(face->getContentSize(), face);
  faceButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  faceButton_->setOnScale(kFacePressedScale);
  // Half the picture's width is added because the anchor is in the middle: the left edge lands at
  // 20 + 250 = 270 whatever the picture's size.
  faceButton_->setPosition(20 + kInputWidth + face->getContentSize().width / 2, middle);
  faceButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->faceOnClicked();
  });
  addChild(faceButton_, 3);
  sendButton_ = ButtonHelper::createButtonWithType(kA4GreenButton, "发  送");
  sendButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Placed from the right end, so a wider button grows to the left and keeps its gap of 10.
  sendButton_->setPosition(kBarWidth - 10 - sendButton_->getContentSize().width / 2, middle);
  sendButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->sendOnClicked();
  });
  addChild(sendButton_, 3);
}

void FriendChatPanel::setData(const FriendDataPtr& data) {
  // Changes only the friend and the title; the messages shown stay until a load or reload follows.
  // Null clears the friend and leaves the name in the title empty.
  data_ = data;
  title_->setString(std::string("与 ") + (data ? data->getNickname() : "") + " 聊天");
}

void FriendChatPanel::loadMessage(pf::Table* records, bool keepReadingPosition, bool hasNewMessage) {
  // Null or anything but an array leaves the list as it is.
  if (!records || !records->is_array()) return;
  list_->reloadView(records, keepReadingPosition, hasNewMessage);
}

void FriendChatPanel::reloadFromStore(bool keepReadingPosition, bool hasNewMessage) {
  if (!data_) return;
  // The address of the manager's own records goes to the list, not a copy made here.
  loadMessage(&gMgr().getFriendManager()->getFriendMessageRecordByUid(data_->getUid()), keepReadingPosition, hasNewMessage);
}

// A burst of the friend's messages reloads the list once, on the next frame, not once per message.
void FriendChatPanel::reloadForPushes() {
  // While a reload is pending, further pushes need nothing more: it reads the store when it runs
  // and so finds them all. It keeps the reading position and flags new messages. The timer holds a
  // bare pointer to the panel, so leaving the screen has to cancel it.
  if (pushReload_.isActive()) return;
  pushReload_ = pf::Timer::scheduleOnce(pf::Director::getInstance().getScheduler(), [this] { reloadFromStore(true, true); }, 0, this);
}

bool FriendChatPanel::sendMessage(int msgType, const std::string& content) {
  if (!data_) return false;
  // A closed gate refuses the message with a toast and sends nothing; the caller sees false, as it
  // does when no friend is set or the request is not ok.
  if (!gateOpen_) {
    toastText(kTooOftenToast);
    return false;
  }
  // The gate closes before the request is made and whatever its result, so a failed send also has
  // to wait out kSendGate.
  gateOpen_ = false;
  std::weak_ptr<FriendChatPanel> weak = std::static_pointer_cast<FriendChatPanel>(shared_from_this());
  NodeHelpers::performWithDelay(*this, [weak] {
    if (auto self = weak.lock()) self->gateOpen_ = true;
  }, kSendGate);
  return gMgr().getFriendManager()->requestFriendSendMessage(data_->getUid(), msgType, content).ok;
}

void FriendChatPanel::sendOnClicked() {
  const std::string text = input_->getText();
  if (blank(text)) {
    toastId(ToastId::kNotSendEmptyMsg);
    return;
  }
  // The input is cleared only after an accepted send, so a text refused by the gate or the manager
  // can be sent again without retyping.
  if (sendMessage(ChatMessageCell::kChatTextMessage, text)) input_->setText("");
}

void FriendChatPanel::faceOnClicked() {
  auto current = chatScreen();
  auto alerts = current ? current->getAlertRootLayer() : nullptr;
  // Without an alert layer there is nowhere to show the picker, so none is created.
  if (!alerts) return;
  auto picker = FriendChatFaceLayer::create();
  alerts->pushAlertLayer(picker);
  // The stack makes its controller the picker's target; the panel takes its place.
  picker->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The point lies 40 above the picker's resting centre, which is 20 below the middle of the
  // screen. It has to be set before show, as the animation grows out of it.
  picker->setStartShowPos(pf::Vec2(screen.width / 2, screen.height / 2 + 20));
  picker->show();
}

void FriendChatPanel::friendChatFaceLayerOnClicked(FriendChatFaceLayer&, VKButton& button) {
  // The face id travels as text: tag 12 is sent as "12". The picker closes itself after this call,
  // even when the gate refuses the face.
  sendMessage(ChatMessageCell::kChatFaceMessage, std::to_string(button.getTag()));
}

void FriendChatPanel::chatMessageListViewCellResendOnClicked(ChatMessageListView&, ChatMessageCell& cell) {
  const pf::Table* record = cell.getData();
  if (!record) return;
  // The receiver comes from the record and not from data_. The request goes straight to the
  // manager, so a resend neither waits for the send gate nor closes it.
  const auto touid = pf::TableReader::fieldAs<std::int64_t>(*record, "touid");
  const int type = ChatMessageCell::messageTypeOf(*record);
  const std::string content = pf::TableReader::fieldOr(*record, "content", std::string());
  gMgr().getFriendManager()->requestFriendSendMessage(touid, type, content);
}

// A voice message's record holds no playable file: the native player is handed an empty path and
// plays nothing.
void FriendChatPanel::chatMessageListViewCellPlayVoiceOnClicked(ChatMessageListView&, ChatMessageCell&) {
  gAppMiddleMgr().speech_play("");
}

void FriendChatPanel::onPressedVoiceChat() {
  // One indicator at a time: a further press while it shows is ignored and does not restart the
  // time limit.
  if (indicator_) return;
  indicator_ = FriendSpeechAnimNode::create();
  indicator_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(indicator_, 10);
  indicator_->startAnim();
  std::weak_ptr<FriendChatPanel> weak = std::static_pointer_cast<FriendChatPanel>(shared_from_this());
  // Ends the indicator after kLongestRecording if no release came before. The handle is kept so
  // that an earlier release can stop the timer.
  indicatorTimer_ = NodeHelpers::performWithDelay(*this, [weak] {
    if (auto self = weak.lock()) self->onPressedEndedVoiceChat();
  }, kLongestRecording);
}

void FriendChatPanel::onPressedEndedVoiceChat() {
  // Reached from the release or from the time limit. Both handles are cleared, so a second call
  // does nothing and the next press can make a new indicator.
  if (indicatorTimer_) stopAction(indicatorTimer_);
  indicatorTimer_.reset();
  if (indicator_) indicator_->stopAnim();
  indicator_.reset();
}

void FriendChatPanel::onSpeechRecordFinish(const pf::Table& info) {
  // A result other than 1 ends silently. Number and text are both accepted, so 1 and "1" pass
  // alike.
  if (!info.is_object() || numberOf(pf::TableReader::field(info, "result")) != 1) return;
  const double seconds = numberOf(pf::TableReader::field(info, "time"));
  const std::optional<std::string> clip = gMgr().getSpeechManager()->getRecordData();
  // A recording without a length, or without a clip in the speech manager, gets the too-short
  // toast instead of being sent.
  if (seconds <= 0 || !clip) {
    toastText(kTooShortToast);
    return;
  }
  // Voice clips share the gate with text and faces, so one recorded right after another message
  // may be refused.
  sendMessage(ChatMessageCell::kChatVoiceMessage, *clip);
}

void FriendChatPanel::chatMessageListViewDidReadNewMessage(ChatMessageListView&) {
  // Messages count as read when the list reports it, not when they are loaded.
  if (data_) gMgr().getFriendManager()->setMessageDidReadByUid(data_->getUid());
}

void FriendChatPanel::chatMessageListViewShowNewMessageTip(ChatMessageListView&) { tip_->setVisible(true); }
void FriendChatPanel::chatMessageListViewHideNewMessageTip(ChatMessageListView&) { tip_->setVisible(false); }

bool FriendChatPanel::isOwnFriend(const pf::Table& payload) const {
  // A payload without a readable uid gives an empty optional, which never equals the friend's.
  // Messages about other chats are ignored in the same way.
  return data_ && pf::TableReader::fieldAs<std::int64_t>(payload, "uid") == std::optional<std::int64_t>(data_->getUid());
}

void FriendChatPanel::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The store's own list is shown (the payload carries a copy), so sizes measured stay with the records.
  for (const char* name : {"previewSendedMessage", "sendedMessageTimeOut", "responseFriendSendMessage"}) {
    // The handlers hold a bare pointer to the panel, which is why onExitTransitionStart has to
    // unregister them.
    regMsg(this, [this](const std::string&, const BusPayload& msg) {
      if (!isOwnFriend(msg.data)) return;
      pushReload_.cancel();  // the list shown now holds the pushed messages too
      // A change to a sent message reloads at once and does not ask to keep the reading position,
      // unlike the reload for pushes.
      reloadFromStore(false, false);
    }, name);
  }
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    if (isOwnFriend(msg.data)) reloadForPushes();
  }, "onPublishFriendSendMessage");
  // This message is not checked against the friend: a finished recording goes to whoever the panel
  // shows at that moment.
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    onSpeechRecordFinish(pf::TableReader::field(msg.data, "info"));
  }, "DidSpeechRecordFinish");
}

void FriendChatPanel::onExitTransitionStart() {
  // Unregistering comes first, so no late message can set the reload timer again after it is
  // cancelled.
  unregAllMsg(this);
  pushReload_.cancel();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
