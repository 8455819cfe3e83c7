#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the fragment merge dialog: a merge needs at least the rule's count of fragments, else a
// toast and the dialog stays.
class MergeFragmentProtocal : public ControllerComponent {
 public:
  MergeFragmentProtocal() : ControllerComponent("MergeFragmentProtocal") {}

  void mergeFragmentLayerDidClickedCancel(AlertLayerBase& dialog) { dialog.hide(true); }
  void mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog);
  void mergeFragmentLayerDidClickedClose(AlertLayerBase& dialog) { dialog.hide(true); }
};

}  // namespace mj
