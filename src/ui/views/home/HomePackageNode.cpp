/*
 * Draws the gift-pack button from its stored data: an icon, a badge and a countdown, all children
 * of one background node. resetData takes new data and restarts the countdown, while showUI
 * switches between the normal and the open face. They share isShowBoardLayer_, which showUI sets
 * and resetData reads, and totalRedPoint_, which either may refresh. Call setDeltaTime before
 * resetData, since the value is handed over when the countdown starts.
 */
#include "ui/views/home/HomePackageNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/VKTime.h"
#include "ui/views/package/PackageCountDown.h"

namespace mj {

namespace {

constexpr float kBadgeInset = 10;
constexpr float kTimeY = 10;
constexpr float kTimeHeight = 24;

}  // namespace

HomePackageNode::HomePackageNode() {
  KitAtlas::addPlist(kAtlas);
  background_ = std::make_shared<pf::Node>();
  addChild(background_);
  // Needs background_ as its parent. The content size is still 0 here, so the icon is centred in
  // its own size; that size then becomes the button's and stays fixed for later icons.
  setIconFrame(kBoxFrame, 0);
  const pf::Size size = icon_->getContentSize();
  setContentSize(size);
  background_->setContentSize(size);
  setNormalBackground(background_);
  setOnScale(kOnScale);
  redPoint_ = std::make_shared<RedPointNode>(pf::Table{{"content", 0}});
  background_->addChild(redPoint_, 3);
  timeBacking_ = CompatDisplay::newScale9Sprite(kTimeBacking, std::nullopt, pf::Size(size.width, kTimeHeight),
                                                pf::Rect(10, 10, 1, 1));
  timeBacking_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  timeBacking_->setVisible(false);
  background_->addChild(timeBacking_, 2);
  LabelParams text;
  text.size = 18;
  timeLabel_ = DisplayHelpers::newVKLable(text);
  timeLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  timeLabel_->setVisible(false);
  background_->addChild(timeLabel_, 2);
  // Both calls use the badge, the backing and the label, so they come after all three exist. With
  // no data yet, showUI hides the badge and the countdown.
  placeBadgeAndTime(0);
  showUI(true);
}

const pf::Table& HomePackageNode::entries() const {
  // Static, so that the empty result can be returned by reference.
  static const pf::Table none = pf::Table::array();
  if (!data_.is_object()) return none;
  auto found = data_.find("info");
  return found != data_.end() && found->is_array() ? *found : none;
}

std::optional<std::int64_t> HomePackageNode::firstEnd() const {
  for (const pf::Table& entry : entries()) {
    const std::int64_t end = entry.is_object() ? entry.value("endTimestamp", std::int64_t{0}) : 0;
    // The first in the list wins, not the earliest: ends of 0, 500 and 300 give 500.
    if (end > 0) return end;
  }
  return std::nullopt;
}

void HomePackageNode::setIconFrame(const std::string& frame, float shift) {
  if (icon_) icon_->removeFromParent();
  icon_ = CompatDisplay::newSprite(frame);
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  icon_->setTag(kIconTag);
  const pf::Size size = getContentSize().width > 0 ? getContentSize() : icon_->getContentSize();
  icon_->setPosition(size.width / 2 + shift, size.height / 2);
  background_->addChild(icon_, 1);
}

// Keeps badge and time in line with a shifted icon. For a button 100 wide and a shift of 10, the
// badge is at x = 100 - 10 + 10 = 100 and the time at 50 + 10 = 60.
void HomePackageNode::placeBadgeAndTime(float shift) {
  const pf::Size size = getContentSize();
  redPoint_->setPosition(size.width - kBadgeInset + shift, size.height - kBadgeInset);
  timeBacking_->setPosition(size.width / 2 + shift, kTimeY);
  timeLabel_->setPosition(size.width / 2 + shift, kTimeY);
}

void HomePackageNode::showCountDown(bool visible) {
  timeBacking_->setVisible(visible);
  timeLabel_->setVisible(visible);
}

void HomePackageNode::resetData(const pf::Table& data) {
  if (data.is_null()) return;
  data_ = data;
  if (const std::optional<std::int64_t> end = firstEnd()) {
    startCountDown(*end);
  } else {
    timeLabel_->stopAllActions();
    endTimestamp_.reset();
    showCountDown(false);
  }
  const pf::Table& list = entries();
  if (list.empty()) {
    redPoint_->hide();
  } else {
    // A list with entries proves that data_ is an object, since entries() returns the empty array
    // otherwise, so value() needs no check here.
    totalRedPoint_ = data_.value("totalRedPoint", 0);
    if (totalRedPoint_ > 0) {
      redPoint_->setContent(totalRedPoint_);
      redPoint_->show();
    } else {
      redPoint_->hide();
    }
  }
  if (list.size() == 1) {
    const std::string iconUrl = list[0].is_object() ? list[0].value("iconUrl", std::string()) : "";
    setIconFrame("#" + iconUrl, kSingleShift);
    placeBadgeAndTime(kSingleShift);
    return;
  }
  setIconFrame(kBoxFrame, 0);
  placeBadgeAndTime(0);
  // The steps above may have shown the badge and the countdown again, so for an open board they
  // are hidden last. A single pack has returned before this point and keeps both.
  if (!isShowBoardLayer_) {
    redPoint_->hide();
    showCountDown(false);
  }
}

void HomePackageNode::showUI(bool normal, const pf::Table& data) {
  // Stored before the null check, so the chosen face is remembered for the next resetData even
  // when there is no data yet.
  isShowBoardLayer_ = normal;
  if (!data.is_null()) {
    data_ = data;
    totalRedPoint_ = data_.is_object() ? data_.value("totalRedPoint", 0) : 0;
  }
  if (data_.is_null()) {
    showCountDown(false);
    redPoint_->hide();
    return;
  }
  if (firstEnd()) showCountDown(normal);
  setIconFrame(normal ? kBoxFrame : kOpenFrame, 0);
  placeBadgeAndTime(0);
  if (normal && totalRedPoint_ > 0) {
    redPoint_->setContent(totalRedPoint_);
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

// Actions left on the label are stopped first, so an earlier countdown cannot go on beside the new
// one.
void HomePackageNode::startCountDown(std::int64_t end) {
  timeLabel_->stopAllActions();
  endTimestamp_ = end;
  startShowTimestamp_ = VKTime::GetCurrentTime();
  showCountDown(true);
  PackageCountDown::start(*timeLabel_, end, deltaTime_, [this] {
    // Hidden before the target is told, because the target may refresh the button from this call
    // and show a new countdown.
    showCountDown(false);
    if (auto target = target_.as<HomePackageNodeTarget>()) target->homePackageCountDownFinish(*this);
  });
}

}  // namespace mj
