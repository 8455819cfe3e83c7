/*
 * Replaces the local draw with a request carrying the user id, raw position and hall id. The
 * answer comes back through the inherited resetData.
 */
#include "devtools/TestDealCardServerLayerBase.h"

#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

void TestDealCardServerLayerBase::randomOnClicked() {
  std::weak_ptr<TestDealCardServerLayerBase> weak =
      std::static_pointer_cast<TestDealCardServerLayerBase>(shared_from_this());
  const pf::Table uid = VKData().value(kUid, pf::Table(0));
  auto request = std::make_shared<RequestBase>(
      pf::Table{{"uid", uid}, {"id", getPosition()}, {"hallId", getHallId()}},
      [weak](RequestBase& answered) {
        if (auto self = weak.lock()) self->resetData(answered.getResponseTable());
      },
      kRequestName);
  // This result covers only the sending, so the old hand stays on display when it fails.
  const SendResult sent = gSocketClient().sendGameServer(request);
  if (!sent) toast(kFailedPrefix + sent.message);
}

}  // namespace mj
