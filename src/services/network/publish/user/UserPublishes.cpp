/*
 * Turns marquee and payment pushes into models; a payment push first waits on a scheduler timer
 * bound to its object.
 */
#include "services/network/publish/user/UserPublishes.h"

#include "services/models/pay/OrderData.h"
#include "services/network/RequestConversions.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"

namespace mj {

std::any PublishMarqueeInfo::responseData2Model(const pf::Table& data) {
  return data.is_null() ? pf::Table::object() : data;
}

// Waiting timers hold a bare this, so they must be cancelled before the object goes.
PublishOrder::~PublishOrder() { pf::Director::getInstance().getScheduler().unscheduleAllForTarget(this); }

void PublishOrder::handleResponse(const BusPayload& payload) {
  print_socket("PublishOrder:handleResponse");
  // The payload is captured by copy, since the caller's reference may not outlive the delay.
  pf::Director::getInstance().getScheduler().scheduleOnce(
      [this, payload] {
        print_socket("PublishOrder delay handleResponse");
        PublishBase::handleResponse(payload);
      },
      kHandleDelay, this);
}

std::any PublishOrder::responseData2Model(const pf::Table& data) {
  const pf::Table record = data.is_object() ? data : pf::Table::object();
  return answerRecord<OrderData>(record.contains("order") ? record["order"] : pf::Table());
}

}  // namespace mj
