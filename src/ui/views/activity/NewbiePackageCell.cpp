/*
 * Builds a card's nodes once and lets resetData redraw them for each gift record. The record's
 * status picks what shows: the button with a countdown, the claimed mark or the expired mark.
 * startCountdown fixes deadline_ and runs a one-second repeating action; tick writes the time left
 * and, when none remains, stops the action and tells the target. The cell changes no record
 * itself, so a new state appears when resetData is called again. Times are in seconds, and a
 * deadline_ of zero means no countdown.
 */
#include "ui/views/activity/NewbiePackageCell.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityPageSupport.h"
#include "ui/views/bag/BagDialogParts.h"

namespace mj {
namespace {

constexpr int kCountdownTag = 7401;
const pf::Color4B kYellow{255, 220, 60, 255};
const pf::Color4B kWhite{255, 255, 255, 255};

// The parts are not padded and hours may pass 24: 3661 seconds give 1:1:1 and 90000 give 25:0:0,
// each followed by the suffix.
std::string clock(std::int64_t left, const char* suffix) {
  char text[96];
  std::snprintf(text, sizeof text, "%lld:%lld:%lld%s", static_cast<long long>(left / 3600),
                static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60), suffix);
  return text;
}

}  // namespace

NewbiePackageCell::NewbiePackageCell(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  // The size must be set before build, which reads it back to place the nodes; a missing width or
  // height falls back to 202 or 400.
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", kWidth), pf::TableReader::fieldOr(size, "height", kHeight)));
  build();
}

void NewbiePackageCell::build() {
  ActivityArt::load();
  const pf::Size size = getContentSize();
  auto bg = pf::Scale9Sprite::create(ActivityArt::kNewbieCell, pf::Rect(20, 20, 20, 20));
  bg->setPreferredSize(size);
  bg->setAnchorPoint(pf::Vec2(0, 0));
  addChild(bg, 0);
  title_ = ActivityPageSupport::label("", 24, kWhite);
  title_->enableOutline(pf::Color4B(0x71, 0x38, 0x15, 255), 2);
  title_->setPosition(size.width / 2, size.height - 28);
  addChild(title_, 1);
  itemsDesc_ = pf::Label::createWithSystemFont("", "", 20, pf::Size(size.width - 20, 74), pf::TextHAlignment::Center);
  itemsDesc_->setTextColor(pf::Color4B(0x71, 0x38, 0x15, 255));
  itemsDesc_->setPosition(size.width / 2, size.height - 90);
  addChild(itemsDesc_, 1);
  item_ = std::make_shared<ItemNode>(pf::Table{{"needCount", false}});
  item_->setDefaultImage(BagDialogParts::kDefaultItemIcon);
  item_->setScale(0.85f);
  item_->setPosition(size.width / 2, size.height - 180);
  addChild(item_, 1);
  representDesc_ = RichLabel::create(pf::Table{{"fontSize", 15}, {"maxWidth", size.width - 90}, {"align", "居中"}});
  representDesc_->getDefaults().fontColor = pf::Color3B(0x71, 0x38, 0x15);
  representDesc_->setAnchorPoint(pf::Vec2(0.5f, 1));
  representDesc_->setPosition(size.width / 2, size.height - 238);
  addChild(representDesc_, 1);
  valueDesc_ = ActivityPageSupport::label("", 24, kYellow);
  valueDesc_->enableOutline(pf::Color4B(0x71, 0x38, 0x15, 255), 2);
  valueDesc_->setPosition(size.width / 2, 96);
  addChild(valueDesc_, 1);
  button_ = ButtonHelper::createButtonWithType(kA3YellowButton, ButtonTitle{"免费领取"}, std::nullopt, true);
  if (button_) {
    button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button_->setPosition(size.width / 2, 52);
    button_->setEnabled(false);
    // The record is read from data_ at the click, so one listener serves whichever record
    // resetData has put in place.
    button_->setClickedListener([this](VKButton& button, bool) {
      if (auto target = target_.as<NewbiePackageCellTarget>()) target->onCellClickReceive(button, data_);
    });
    addChild(button_, 2);
  }
  claimed_ = pf::Sprite::create(ActivityArt::kNewbieClaimed);
  expired_ = pf::Sprite::create(ActivityArt::kNewbieExpired);
  for (const auto& mark : {claimed_, expired_}) {
    mark->setPosition(size.width / 2, 52);
    mark->setVisible(false);
    addChild(mark, 2);
  }
  countdown_ = ActivityPageSupport::label("", 15, kYellow);
  // Yellow and white both sit on the light cell: the outline keeps them readable.
  countdown_->enableOutline(pf::Color4B(0x71, 0x38, 0x15, 255), 2);
  countdown_->setPosition(size.width / 2, 14);
  addChild(countdown_, 2);
}

// Moves the time into UTC+8, cuts it to a multiple of kDay and moves it back. For 100000, local is
// 128800, the remainder 42400 and the result 57600. The second remainder keeps a local time below
// zero from giving a negative one, which would pick the following midnight.
std::int64_t NewbiePackageCell::dayStart(std::int64_t time) {
  const std::int64_t local = time + kZoneShift;
  return local - ((local % kDay) + kDay) % kDay - kZoneShift;
}

std::string NewbiePackageCell::expiryText(std::int64_t left) { return clock(left, "后过期"); }

// Below 24 hours this is a clock, from there on whole days rounded up: 86399 gives 23:59:59, 86400
// gives 1 day and 86401 gives 2.
std::string NewbiePackageCell::claimableText(std::int64_t left) {
  if (left / 3600 < 24) return clock(left, "后可领取");
  return std::to_string((left + kDay - 1) / kDay) + "天后可领取";
}

void NewbiePackageCell::resetData(const std::shared_ptr<NewbieGiftData>& record) {
  // Stopping first keeps two repeating actions from running at once. A null record ends here, with
  // the last texts and marks still drawn.
  stopCountdown();
  data_ = record;
  if (!record) return;
  title_->setString(record->getTitle());
  itemsDesc_->setString(record->getItemsDesc());
  const pf::Table& represent = record->getRepresentItem();
  item_->resetData(represent.is_object() ? ItemData::create(represent) : nullptr);
  representDesc_->setString(record->getRepresentDesc());
  valueDesc_->setString(record->getValueDesc());
  const long long status = record->getStatus();
  const bool claimable = status == kCanReceive;
  // A status outside these three is taken as a day still to come: the button shows but is
  // disabled, and the countdown runs to the day it opens.
  const bool known = claimable || status == kHaveToReceive || status == kOverdue;
  if (button_) {
    button_->setVisible(!known || claimable);
    button_->setEnabled(claimable);
  }
  claimed_->setVisible(status == kHaveToReceive);
  expired_->setVisible(status == kOverdue);
  countdown_->setVisible(!known || claimable);
  if (claimable) startCountdown(true);
  else if (!known) startCountdown(false);
}

void NewbiePackageCell::startCountdown(bool expiry) {
  expiry_ = expiry;
  countdown_->setTextColor(expiry ? kYellow : kWhite);
  const std::int64_t now = VKTime::GetCurrentTime();
  if (expiry) {
    deadline_ = dayStart(now) + kDay;
  } else {
    // Day 5 seen on day 3 gives 2, so the deadline is today's start plus 172800 seconds. At zero
    // or less the deadline has already passed, and the first tick reports it.
    const long long ahead = data_->getDay() - gMgr().getActivityManager()->getNewbieCurrentDay();
    deadline_ = dayStart(now) + ahead * kDay;
  }
  auto repeat = pf::RepeatForever::create(
      pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([this] { tick(); })}));
  repeat->setTag(kCountdownTag);
  runAction(repeat);
}

void NewbiePackageCell::stopCountdown() {
  stopActionByTag(kCountdownTag);
  deadline_ = 0;
}

void NewbiePackageCell::tick() {
  const std::int64_t left = deadline_ - VKTime::GetCurrentTime();
  if (left > 0) {
    countdown_->setString(expiry_ ? expiryText(left) : claimableText(left));
    return;
  }
  const bool expiry = expiry_;
  // The countdown stops before the target is told, because the target may call resetData here and
  // a later stop would cancel the new countdown.
  stopCountdown();
  // The target may drop the cell during the call; this reference keeps it alive until tick
  // returns.
  const auto keepAlive = shared_from_this();
  auto target = target_.as<NewbiePackageCellTarget>();
  if (!target) return;
  if (expiry) target->onCellTimeOverOverdue(*this, data_);
  else target->onCellTimeOverReceive(*this, data_);
}

void NewbiePackageCell::onExitTransitionStart() {
  // Coming back on screen does not resume the countdown; that takes another resetData.
  stopCountdown();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
