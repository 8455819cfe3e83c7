/*
 * Builds the seven-day envelope tab from the sign manager's data and turns taps into claims. The
 * constructor calls build(), which lays out the envelopes and starts the countdown. A tap goes
 * through hongBaoOnClicked, which either shows a toast or a login alert or sends a claim request,
 * and changes nothing on screen itself. The answer arrives later as a bus message in onAward,
 * which opens the animation and redraws the envelopes. That message is heard only between
 * onEnterTransitionFinish and onExitTransitionStart.
 */
#include "ui/views/hongbao/ShouQiHongBaoPanel.h"

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/sign/SignDayData.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kEnvelopeScale = 0.8f;
constexpr float kColumnStep = 150;
constexpr float kUpperRowY = 250;
constexpr float kLowerRowY = 102;
constexpr float kPressedScale = 1.01f;

constexpr const char* kExpiredToast = "这是一个过期的红包，不能再领取";
constexpr const char* kTakenToast = "这是一个已经领取过的红包";
constexpr const char* kTomorrowToast = "今天已经领取过了，请明天再来";
constexpr const char* kTodayFirstToast = "请先领取当天红包";

// Days 1-4 across the upper row, 5-7 across the lower row, both rows starting at the left.
pf::Vec2 placeOf(int day) {
  // Day 4 gives column 3, so x = 86 + 450 = 536 on the upper row; day 5 starts again at column 0,
  // x = 86, on the lower row.
  const bool upper = day <= 4;
  const int column = upper ? day - 1 : day - 5;
  return {86 + kColumnStep * static_cast<float>(column), upper ? kUpperRowY : kLowerRowY};
}

}  // namespace

ShouQiHongBaoPanel::ShouQiHongBaoPanel(const pf::Table& params) : HongBaoPanelBase(params) { build(); }

void ShouQiHongBaoPanel::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  auto bg = pf::Sprite::create(HongBaoArt::kPanelBackground);
  bg->setPosition(kWidth / 2, kHeight / 2);
  addChild(bg, 0);
  auto line = pf::Label::createWithSystemFont("新用户注册14天内，每天登录可以免费领取一次红包", "", 22);
  line->setTextColor(pf::Color4B(110, 40, 0, 255));
  line->setPosition(kWidth / 2, kHeight - 20);
  addChild(line, 1);
  addEnvelopes();
  rule_ = ButtonHelper::createScaleButton(pf::Sprite::create(HongBaoArt::kRuleButton), 1.06f);
  rule_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rule_->setPosition(kWidth - 50, 110);
  rule_->setClickedListener([](VKButton&, bool) {
    if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) HongBaoAlertOpeners(*alerts).showShouQiHongBaoRuleAlert();
  });
  addChild(rule_, 2);
  countdown_ = pf::Label::createWithSystemFont("", "", 18);
  countdown_->setTextColor(pf::Color4B(110, 40, 0, 255));
  // Anchored at its bottom right corner, so the text grows to the left and keeps its margin as its
  // length changes.
  countdown_->setAnchorPoint(pf::Vec2(1, 0));
  countdown_->setPosition(kWidth - 10, 6);
  addChild(countdown_, 2);
  startCountdown();
}

void ShouQiHongBaoPanel::addEnvelopes() {
  const auto days = gMgr().getSignManager()->getSevenDayHongBaoSignData();
  // Without sign-in data the tab has no envelopes, but build() still adds the rule button and the
  // countdown.
  if (!days) return;
  for (const SignDayDataPtr& day : *days) {
    auto envelope = std::make_shared<HongBaoNode>(day->getDay(), day->getDouble());
    envelope->updateStatus(day->getStatus());
    envelope->setScale(kEnvelopeScale);
    auto button = ButtonHelper::createScaleButton(envelope, kPressedScale);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(placeOf(day->getDay()));
    // The listener holds the envelope weakly, so it does not extend the envelope's life, and a tap
    // after it is gone does nothing.
    std::weak_ptr<HongBaoNode> weak = envelope;
    button->setClickedListener([this, weak](VKButton&, bool) {
      if (auto shown = weak.lock()) hongBaoOnClicked(*shown);
    });
    addChild(button, 1);
    // nodes_ and buttons_ are filled together, so the same index in both means the same envelope.
    nodes_.push_back(envelope);
    buttons_.push_back(button);
  }
}

void ShouQiHongBaoPanel::updateHongBaoNode() {
  const auto days = gMgr().getSignManager()->getSevenDayHongBaoSignData();
  if (!days) return;
  // Envelopes are matched by day number, not by position, so the order of the data does not
  // matter. Only existing nodes are updated; none are added here.
  for (const SignDayDataPtr& day : *days) {
    for (const auto& envelope : nodes_) {
      if (envelope->getDay() == day->getDay()) envelope->updateStatus(day->getStatus());
    }
  }
}

void ShouQiHongBaoPanel::hongBaoOnClicked(const HongBaoNode& envelope) {
  auto sign = gMgr().getSignManager();
  switch (envelope.getStatus()) {
    case SignDayData::kMissed:
      HongBaoViewSupport::toast(kExpiredToast);
      return;
    case SignDayData::kTaken:
      HongBaoViewSupport::toast(kTakenToast);
      return;
    case SignDayData::kToCome:
      // A future envelope explains itself by today's state: come back tomorrow if today's is
      // taken, otherwise take today's first.
      HongBaoViewSupport::toast(sign->getTodayIsSigned() ? kTomorrowToast : kTodayFirstToast);
      return;
    default:
      break;
  }
  // Statuses not handled above fall through to here as claimable. The manager's own flag is
  // checked as well, so no second request goes out once today is signed.
  if (sign->getTodayIsSigned()) return;
  // A guest may claim only the envelope of day 1; for other days the guest alert opens in place of
  // a request.
  if (HongBaoViewSupport::isGuest() && envelope.getDay() != 1) {
    if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) AccountAlertOpeners(*alerts).showGuestLingQuHongBaoAlert();
    return;
  }
  sign->requestSignAward(HongBaoViewSupport::storedUid());
}

void ShouQiHongBaoPanel::onEnterTransitionFinish() {
  HongBaoPanelBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAward(msg); }, SignManager::kRedSignAwardEvent);
}

void ShouQiHongBaoPanel::onExitTransitionStart() {
  // The handler captures a raw this, so it is removed before the panel leaves.
  unregAllMsg(this);
  HongBaoPanelBase::onExitTransitionStart();
}

// The amount is the award's red-envelope money, as the opening animation reckons it.
void ShouQiHongBaoPanel::onAward(const BusPayload& msg) {
  if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) return;
  const long long money = HongBaoViewSupport::envelopeMoneyOf(pf::TableReader::field(msg.data, "data"));
  if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) {
    HongBaoAlertOpeners(*alerts).showShouQiHongBaoAnimAlertLayer(
        pf::Table{{"isDouble", gMgr().getSignManager()->todayIsDoubleHongBaoSign()}, {"money", money}});
  }
  // Redrawn even when there is no alert layer to play the animation.
  updateHongBaoNode();
}

void ShouQiHongBaoPanel::startCountdown() {
  // Despite the getter's name, this is used as a point in time: tick() compares it with the
  // current time.
  endTime_ = gMgr().getSignManager()->getHongBaoRemainTime();
  const std::int64_t now = VKTime::GetCurrentTime();
  countdown_->setString(std::string(kCountdownPrefix) + getRemainTime(now, now));
  // Set before the first tick(), which returns at once when it is false. If that tick finds the
  // time over, it clears the flag and no timer is scheduled.
  ticking_ = true;
  tick();
  if (ticking_) timer_ = schedule([this](float) { tick(); }, 1);
}

void ShouQiHongBaoPanel::tick() {
  if (!ticking_) return;
  // The comparison is strict, so the second equal to endTime_ still shows a countdown and the next
  // one shows the expired text.
  if (VKTime::GetCurrentTime() > endTime_) {
    ticking_ = false;
    // timer_ is still 0 when the first tick, run before scheduling, finds the time over.
    if (timer_) unschedule(timer_);
    countdown_->setString(kExpiredText);
    return;
  }
  countdown_->setString(std::string(kCountdownPrefix) + getRemainTime(endTime_));
}

}  // namespace mj
