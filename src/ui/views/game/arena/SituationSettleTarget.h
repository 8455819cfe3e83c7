#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class SituationSettleLayer;
class SituationGroupCell;
class SituationGroupMemberNode;
class VKButton;

// What the standings panel's owner (its alert target) offers: leaving by the close button (with the
// all-done flag of the panel's last reload), playing again, and the panel closing by an outside tap.
class SituationSettleTarget : public virtual ViewTarget {
 public:
  virtual void situationBackSeatOnClicked(SituationSettleLayer& panel, bool allDone) = 0;
  virtual void situationBackTeamOnClicked(SituationSettleLayer& panel) = 0;
  virtual void situationSettleLayerClose(SituationSettleLayer& panel) = 0;
};

// What the current controller offers for the taps on the panel's rows: a member's head, the watch
// button and a red envelope (whose tag is its column, 1 to 4).
class SituationSettleControllerTarget : public virtual ViewTarget {
 public:
  virtual void clickedSituationSettleLayerGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) = 0;
  virtual void clickedSituationSettleLayerGroupOnlookers(SituationGroupCell& cell, VKButton& button) = 0;
  virtual void clickedSituationSettleLayerGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) = 0;
};

}  // namespace mj
