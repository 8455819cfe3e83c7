/*
 * Gathers records in a shared buffer and passes them on in two timed steps. handleRealTimeSettle
 * fills the buffer and starts the collecting timer, takeBatch empties it and starts the second
 * wait, and then the overlay gets the batch.
 */
#include "ui/views/game/mjSiChuan/RealTimeSettleBatcher.h"

#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

RealTimeSettleBatcher::RealTimeSettleBatcher(pf::Node& host, OverlaySource overlay)
    : host_(host), overlay_(std::move(overlay)) {}

void RealTimeSettleBatcher::handleRealTimeSettle(const SiChuanRealTimeSettleDataPtr& record) {
  if (!tmpRealTimeSettleArr_) tmpRealTimeSettleArr_.emplace();
  tmpRealTimeSettleArr_->push_back(record);
  // Only the first record of a batch starts the timer; later ones just join the buffer.
  if (tmpRealTimeSettleArr_->size() != 1) return;
  host_.runAction(pf::Sequence::create(
      {pf::DelayTime::create(kCollectTime), pf::CallFunc::create([this] { takeBatch(); })}));
}

bool RealTimeSettleBatcher::hasWinOrGang(const Batch* records) {
  if (!records) return false;
  for (const auto& record : *records) {
    if (record && (record->isGangAction() || SiChuanRealTimeSettleData::isWinActionKind(record->getAction()))) {
      return true;
    }
  }
  return false;
}

void RealTimeSettleBatcher::takeBatch() {
  if (!overlay_ || !overlay_()) return;
  Batch batch = tmpRealTimeSettleArr_ ? std::move(*tmpRealTimeSettleArr_) : Batch{};
  // The fresh buffer lets a record that arrives during the wait start a batch and timer of its
  // own.
  tmpRealTimeSettleArr_.emplace();
  const float wait = hasWinOrGang(&batch) ? kWinOrGangWait : 0;
  host_.runAction(pf::Sequence::create({pf::DelayTime::create(wait), pf::CallFunc::create([this, batch] {
                                          // The overlay is fetched again because it may have gone
                                          // during the wait.
                                          if (auto overlay = overlay_ ? overlay_() : nullptr) {
                                            overlay->showRealTimeSettleArr(batch);
                                          }
                                        })}));
}

}  // namespace mj
