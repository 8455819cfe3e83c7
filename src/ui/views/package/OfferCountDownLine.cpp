/*
 * Shows the time left until an offer ends on a label it is given, checking once a second until the
 * end has passed. attach must come before start, which does nothing without a label. The repeated
 * check captures this, so the object has to outlive the label's action.
 */
#include "ui/views/package/OfferCountDownLine.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/AppServices.h"
#include "services/network/NetCode.h"
#include "services/utils/TimeFunctions.h"

namespace mj {

void OfferCountDownLine::attach(const pf::LabelPtr& label) {
  label_ = label;
  if (label_) label_->setVisible(false);
}

void OfferCountDownLine::start(std::int64_t end) {
  if (!label_) return;
  end_ = end;
  label_->setVisible(true);
  label_->stopAllActions();
  label_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { check(); }), pf::DelayTime::create(1)})));
}

void OfferCountDownLine::check() {
  if (!label_ || !end_) return;
  if (appServices().getCurrentTime() > static_cast<double>(*end_)) {
    label_->stopAllActions();
    label_->setString(kExpiredText);
    timeUp_ = true;
    return;
  }
  label_->setString(std::string(kPrefix) + getRemainTime(*end_));
}

void OfferCountDownLine::onTriggerAnswer(const BusPayload& event, int packageKind) {
  using pf::TableReader;
  if (TableReader::fieldOr(event.data, "code", 0) != NetCode::OK) return;
  if (TableReader::fieldOr(event.data, "pid", 0) != packageKind) return;
  const pf::Table& end = TableReader::field(TableReader::field(event.data, "data"), "endTimestamp");
  // A missing end becomes 0, which lies in the past, so the first check shows the expired text.
  start(end.is_number() ? static_cast<std::int64_t>(end.get<double>()) : 0);
}

}  // namespace mj
