/*
 * Turns reward data into dialogs by asking the alert root to open a view by name, and hands back
 * what the root returns. Data that leaves a dialog nothing to show is turned away with a null
 * result, so callers have to expect null. Both relief dialogs share one path, which takes the
 * record from the relief manager and tells them apart by row id.
 */
#include "ui/views/reward/RewardAlertOpeners.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

// The index counts from 1, and anything lower is read as 1. With three amounts, index 0 becomes 1
// and passes, 3 passes and 4 fails; an empty list fails for every index, since even position 1
// exceeds its size of 0.
bool hasAwardedAmount(const ReliefData& relief) {
  const pf::Table& golds = relief.getGoldArr();
  const long long position = std::max<long long>(relief.getIndex(), 1);
  return golds.is_array() && position <= static_cast<long long>(golds.size());
}

}  // namespace

AlertLayerBasePtr RewardAlertOpeners::showGainAwardAlert(const pf::Table& awards) {
  // Null alone is refused here; an empty award table still opens the dialog.
  if (awards.is_null()) return nullptr;
  return alerts_.openView("GainAwardAlertLayer", {AlertId::kGainAward, {{"awards", awards}}, nullptr});
}

AlertLayerBasePtr RewardAlertOpeners::showTitleCompleteAlert(const pf::Table& titles) {
  if (!titles.is_array() || titles.empty()) return nullptr;
  return alerts_.openView("TitleCompleteAlertLayer", {AlertId::kCompleteTitle, {{"list", titles}}, nullptr});
}

AlertLayerBasePtr RewardAlertOpeners::showLevelUp(int oldLevel, int newLevel) {
  return alerts_.openView("UpdateLevel",
                          {AlertId::kLevelUp, {{"oldLevel", oldLevel}, {"newLevel", newLevel}}, nullptr});
}

AlertLayerBasePtr RewardAlertOpeners::showNewPlayerGift(const pf::Table& award) {
  return alerts_.openRowView("NewPlayerGiftAlertLayer", AlertId::kNewPlayerGift, {{"data", award}});
}

AlertLayerBasePtr RewardAlertOpeners::showSingleNewPlayerGift(const pf::Table& award) {
  return alerts_.openRowView("NewPlayerGiftAlertLayer", AlertId::kSingleNewPlayerGift,
                             {{"data", award}, {"awardData", award}}, nullptr, {{"alertHeight", 458}});
}

AlertLayerBasePtr RewardAlertOpeners::openRelief(int rowId, const std::shared_ptr<ReliefData>& relief) {
  // No record means no dialog for either relief, whereas the amount check below concerns the gold
  // row alone.
  if (!relief) return nullptr;
  // The dialog shows the awarded amount; an online offer without it has nothing to show.
  if (rowId == AlertId::kGoldRelief && !hasAwardedAmount(*relief)) {
    print_manager("RewardAlertOpeners:showNetRelief() - the relief offer has no awarded amount");
    return nullptr;
  }
  return alerts_.openRowView("ReliefAlertLayer", rowId, {{"data", relief->toRecordTable()}});
}

AlertLayerBasePtr RewardAlertOpeners::showSingleRelief() {
  return openRelief(AlertId::kBeanRelief, gMgr().getReliefManager()->getSingleReliefData());
}

AlertLayerBasePtr RewardAlertOpeners::showNetRelief() {
  return openRelief(AlertId::kGoldRelief, gMgr().getReliefManager()->getNetReliefData());
}

}  // namespace mj
