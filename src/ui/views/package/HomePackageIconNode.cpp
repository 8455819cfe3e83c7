#include "ui/views/package/HomePackageIconNode.h"

#include "ui/extensions/CompatDisplay.h"
#include "ui/extensions/DisplayHelpers.h"
#include "ui/views/package/PackageCountDown.h"

namespace mj {

namespace {

int flagAt(const pf::Table& flags, std::size_t index) {
  return flags.is_array() && index < flags.size() && flags[index].is_number() ? flags[index].get<int>() : 0;
}

}  // namespace

HomePackageIconNode::HomePackageIconNode(const pf::Table& data, float deltaTime) : deltaTime_(deltaTime) {
  setContentSize(pf::Size(kSize, kSize));
  setOnScale(1.06f);
  redPoint_ = std::make_shared<RedPointNode>();
  redPoint_->setPosition(kSize - 14, kSize - 14);
  addChild(redPoint_, 3);
  timeBacking_ = CompatDisplay::newScale9Sprite("#home_btn_cflb_time.png", pf::Vec2(kSize / 2, 12),
                                                pf::Size(kSize - 10, 24), pf::Rect(10, 10, 1, 1));
  timeBacking_->setVisible(false);
  addChild(timeBacking_, 2);
  LabelParams text;
  text.size = 18;
  timeLabel_ = DisplayHelpers::newVKLable(text);
  timeLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  timeLabel_->setPosition(kSize / 2, 12);
  timeLabel_->setVisible(false);
  addChild(timeLabel_, 2);
  resetData(data, nullptr);
}

void HomePackageIconNode::resetData(const pf::Table& data, const pf::Table& redPoint) {
  data_ = data.is_object() ? data : pf::Table::object();
  if (icon_) icon_->removeFromParent();
  icon_ = CompatDisplay::newSprite("#" + data_.value("iconUrl", std::string()), pf::Vec2(kSize / 2, kSize / 2));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(icon_, 1);
  redPointFlags_ = pf::Table::array({flagAt(redPoint, 0), flagAt(redPoint, 1)});
  if (flagAt(redPointFlags_, 0) == 1 || flagAt(redPointFlags_, 1) == 1) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
  const std::int64_t end = data_.value("endTimestamp", std::int64_t{0});
  const bool forever = data_.value("isForever", false);
  if (end > 0 && !forever) {
    startCountDown(end);
  } else {
    timeLabel_->stopAllActions();
    timeBacking_->setVisible(false);
    timeLabel_->setVisible(false);
  }
}

void HomePackageIconNode::updateRedPoint(int slot, int value) {
  if (slot < 1 || slot > 2) return;
  redPointFlags_[static_cast<std::size_t>(slot - 1)] = value;
  if (value == 1) {
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

void HomePackageIconNode::startCountDown(std::int64_t end) {
  timeLabel_->stopAllActions();
  timeBacking_->setVisible(true);
  timeLabel_->setVisible(true);
  PackageCountDown::start(*timeLabel_, end, deltaTime_, [this] {
    timeBacking_->setVisible(false);
    timeLabel_->setVisible(false);
  });
}

}  // namespace mj
