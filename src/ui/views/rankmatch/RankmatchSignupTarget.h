#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class VKButton;

// What the running screen offers the ranked-match views: the rules of the current match and the
// sign-up for a round with its answer. Every screen's controller answers it.
class RankmatchSignupTarget : public virtual ViewTarget {
 public:
  // The log tells a pressed button (the button) from the dialog's own opening (none).
  virtual void rankmatchAlertDidClickedRule(const VKButton* button) = 0;
  virtual void signupRankmatch(int id, int modelId, int roundId) = 0;
};

}  // namespace mj
