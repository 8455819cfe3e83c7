/*
 * Turns bus events of one name into calls to the owner: the constructor subscribes, each event's
 * data is converted and handed over, and the destructor unsubscribes.
 */
#include "services/network/PublishBase.h"

#include "services/utils/MsgManager.h"

namespace mj {

PublishBase::PublishBase(Callback callback, std::string name) : name_(std::move(name)), callback_(std::move(callback)) {
  regMsg(this, [this](const std::string&, const BusPayload& payload) { handleResponse(payload); }, name_);
}

PublishBase::~PublishBase() { clearEventListener(); }

void PublishBase::clearEventListener() {
  // The registered handler captures this, so it has to leave the bus before the object dies.
  if (MsgManager* bus = getMsgManager()) bus->unregAllMsg(this);
}

void PublishBase::handleResponse(const BusPayload& payload) {
  const pf::Table& msg = payload.data;
  pf::Table data;
  if (msg.is_object()) {
    auto it = msg.find("data");
    if (it != msg.end()) data = *it;
  }
  // Conversion runs even without a callback, and on a null table when the data is missing.
  std::any model = responseData2Model(data);
  if (!callback_) return;
  responseModel_ = std::move(model);
  callback_(*this);
}

pf::Table PublishBase::getResponseTable() const {
  const auto* table = std::any_cast<pf::Table>(&responseModel_);
  return table ? *table : pf::Table();
}

}  // namespace mj
