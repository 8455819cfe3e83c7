/*
 * Checks the fragment of the merge dialog against its merge rule and sends the request.
 */
#include "ui/controllers/components/MergeFragmentProtocal.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ToastIdConfig.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"

namespace mj {

void MergeFragmentProtocal::mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog) {
  print_app("MergeFragmentProtocal:mergeFragmentLayerDidClickedMerge");
  const ItemDataPtr fragment = ItemDialogSupport::itemOf(dialog);
  if (!fragment) return;
  auto bag = gMgr().getBagManager();
  const auto rule = bag->getMergeDataWithId(fragment->getId());
  // Without a rule nothing is sent and the dialog stays open, with no toast.
  if (!rule) return;
  // Holding exactly the rule's count is enough: with a rule of 10, 9 fragments bring the toast and
  // 10 pass.
  if (fragment->getCount() < rule->getCount()) return ItemDialogSupport::toastById(ToastId::kFragmentNotEnough);
  // One press asks for one merge: 25 fragments under a rule of 10 still send 10.
  bag->requestMergeFragment(ItemDialogSupport::playerId(), fragment->getId(), rule->getCount(), rule->getMergeId(),
                            rule->getMergeCount());
  dialog.hide(true);
}

}  // namespace mj
