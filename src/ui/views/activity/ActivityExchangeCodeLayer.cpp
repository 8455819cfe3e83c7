/*
 * Lets the player send a redeem code and shows the outcome. build() lays out the page,
 * exchangeOnClicked() locks the button and sends the code, and the "responseExchangeCode" message
 * brings the result to onAnswer(), which shows an award or a tip and then resets the form through
 * reloadView(). The button is the guard against a second send: it stays disabled until an answer,
 * a refused send or a closed connection enables it. build() must run before a tip can be shown,
 * since showTip() uses the label unchecked.
 */
#include "ui/views/activity/ActivityExchangeCodeLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {
namespace {

// Marks the running hide timer on this node, so that showTip() can find and stop it.
constexpr int kTipTag = 7301;
constexpr float kHeader = 56;
const pf::Color4B kBrown{0x40, 0x18, 0x00, 255};

}  // namespace

ActivityExchangeCodeLayer::ActivityExchangeCodeLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(680, 476)));
}

void ActivityExchangeCodeLayer::build() {
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, kHeader);
  auto header = ActivityPageSupport::label("获取兑换码后，在此处输入，即可获得丰富的奖励！", 24, kBrown);
  header->setPosition(size.width / 2, size.height - 8 - kHeader / 2);
  addChild(header, 1);
  // The description row of the online parameter, at the bottom; the input stands above it.
  if (const auto row = gMgr().getActivityManager()->getExchangeCodeDesc()) {
    const std::string text = pf::TableReader::fieldOr(*row, "title", std::string()) + "\n" +
                             pf::TableReader::fieldOr(*row, "content", std::string());
    auto desc = RichLabel::create(pf::Table{{"fontSize", 20}, {"maxWidth", size.width - 80}, {"lineSpace", 6}});
    desc->getDefaults().fontColor = pf::Color3B(0x71, 0x38, 0x15);
    desc->setAnchorPoint(pf::Vec2(0, 0));
    desc->setString(text);
    // Measured after the text is set, because the wrapped text decides the height. The extra 30
    // gives 15 above and below: the box starts at y = 16 and the text at 31.
    panelHeight_ = desc->getSize().height + 30;
    auto box = pf::Scale9Sprite::create(ActivityArt::kInputFrame, pf::Rect(16, 16, 16, 16));
    box->setPreferredSize(pf::Size(size.width - 40, panelHeight_));
    box->setAnchorPoint(pf::Vec2(0, 0));
    box->setPosition(20, 16);
    addChild(box, 1);
    desc->setPosition(40, 31);
    addChild(desc, 2);
  }
  const float base = panelHeight_ > 0 ? 16 + panelHeight_ : 80;
  // The input stands 170 above the description box, or above 80 when there is none, but at least
  // 70 below the header. On a page 476 high without a description this is min(350, 250) = 250,
  // with the tip at 200 and the button at 140. A box 150 high gives min(350, 336) = 336.
  const float inputY = std::min(size.height - kHeader - 70, base + 170);
  auto frame = pf::Scale9Sprite::create(ActivityArt::kInputFrame, pf::Rect(16, 16, 16, 16));
  frame->setPreferredSize(pf::Size(440, 64));
  frame->setPosition(size.width / 2, inputY);
  addChild(frame, 1);
  input_ = pf::EditBox::create(pf::Size(410, 56));
  input_->setMaxLength(30);
  input_->setFontSize(24);
  input_->setPlaceholderFontSize(24);
  input_->setPlaceHolder("请在此输入兑换码");
  input_->setPlaceholderFontColor(pf::Color4B(0, 0, 0, 102));
  input_->setFontColor(pf::Color4B(0, 0, 0, 255));
  input_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Kept because hideLayer() moves the field away and showLayer() needs the way back.
  inputPlace_ = pf::Vec2(size.width / 2, inputY);
  input_->setPosition(inputPlace_);
  addChild(input_, 2);
  tip_ = ActivityPageSupport::label("", 20, pf::Color4B(230, 20, 20, 255));
  tip_->setPosition(size.width / 2, inputY - 50);
  tip_->setVisible(false);
  addChild(tip_, 2);
  button_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle{"立即兑换"});
  if (button_) {
    button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button_->setPosition(size.width / 2, inputY - 110);
    button_->setClickedListener([this](VKButton&, bool) { exchangeOnClicked(); });
    addChild(button_, 2);
  }
  reloadView();
}

// Clears the field and unlocks the button but leaves the tip alone, so a refusal's reason stays
// readable after onAnswer() calls this. A reload from elsewhere also discards a half-typed code.
void ActivityExchangeCodeLayer::reloadView() {
  if (input_) input_->setText("");
  if (button_) button_->setEnabled(true);
}

void ActivityExchangeCodeLayer::showLayer() {
  setVisible(true);
  if (input_) input_->setPosition(inputPlace_);
}

void ActivityExchangeCodeLayer::hideLayer() {
  // One and a half screen widths to the right, x = 1920 on a screen 1280 wide; the height is kept.
  if (input_) input_->setPosition(pf::Director::getInstance().getVisibleSize().width * 3 / 2, inputPlace_.y);
  setVisible(false);
}

void ActivityExchangeCodeLayer::exchangeOnClicked() {
  const std::string code = input_ ? input_->getText() : std::string();
  // An empty field is stopped here with the button still enabled; other text goes to the manager
  // as typed.
  if (code.empty()) {
    showTip(kEmptyTip);
    return;
  }
  if (button_) button_->setEnabled(false);
  // A refused send gets no answer: the button is given back at once.
  if (!gMgr().getActivityManager()->requestExchangeCode(ActivityPageSupport::storedUid(), code) && button_) {
    button_->setEnabled(true);
  }
}

void ActivityExchangeCodeLayer::showTip(const std::string& text) {
  tip_->setString(text);
  tip_->setVisible(true);
  // Without this the older timer would cut the new tip short: with tips at 0 s and 2 s, the first
  // timer would hide the second tip at 3 s, after one second instead of three.
  stopActionByTag(kTipTag);
  auto hide = pf::Sequence::create({pf::DelayTime::create(kTipSeconds), pf::CallFunc::create([this] { tip_->setVisible(false); })});
  hide->setTag(kTipTag);
  runAction(hide);
}

std::string ActivityExchangeCodeLayer::tipOf(int code) {
  switch (code) {
    case NetCode::USR::EXCHANGE_CODE_USED: return "您输入的兑换码已被使用，请输入其他兑换码";
    case NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE: return "您已经使用过此类兑换码，请勿重复使用";
    case NetCode::USR::EXCHANGE_CODE_TIMEOUT: return "您输入的兑换码已过期，请输入其他兑换码";
    // Covers each remaining refusal code, so an unfamiliar one still gives the player a message.
    default: return "您输入的兑换码有误，请重新输入";
  }
}

void ActivityExchangeCodeLayer::onAnswer(int code, const pf::Table& award) {
  if (code == NetCode::OK) ActivityPageSupport::showAward(award);
  else showTip(tipOf(code));
  reloadView();
}

// Listening starts when the page has entered and ends in onExitTransitionStart(). The callbacks
// capture a plain this, so the two must stay paired.
void ActivityExchangeCodeLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    onAnswer(pf::TableReader::fieldOr(msg.data, "code", 0), pf::TableReader::field(msg.data, "data"));
  }, "responseExchangeCode");
  // The connection closing before the answer gives the button back.
  regMsg(this, [this](const std::string&, const BusPayload&) {
    if (button_) button_->setEnabled(true);
  }, EVENT_SOCKET_CLOSE);
}

void ActivityExchangeCodeLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
