/*
 * Checks a merge press against the bag's rule for that fragment and sends the request only when
 * the player holds enough.
 */
#include "app/controllers/components/MergeFragmentProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/components/ItemDialogSupport.h"
#include "app/models/bag/BagManager.h"
#include "app/utils/Log.h"

namespace mj {

void MergeFragmentProtocal::mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog) {
  print_app("MergeFragmentProtocal:mergeFragmentLayerDidClickedMerge");
  const ItemDataPtr fragment = ItemDialogSupport::itemOf(dialog);
  // This return and the two below come before the hide, so a refused merge leaves the dialog open.
  if (!fragment) return;
  auto bag = gMgr().getBagManager();
  const auto rule = bag->getMergeDataWithId(fragment->getId());
  if (!rule) return;
  // With a rule count of 10, holding 9 shows the toast and holding 10 goes on to the request.
  if (fragment->getCount() < rule->count) return ItemDialogSupport::toastById(ToastId::kFragmentNotEnough);
  bag->requestMergeFragment(ItemDialogSupport::playerId(), fragment->getId(), rule->count, rule->mergeId,
                            rule->mergeCount);
  dialog.hide(true);
}

}  // namespace mj
