/*
 * Opens the ranked-match rules as a general alert, with the text taken from the rank-match
 * manager, and records how they were opened.
 */
#include "app/controllers/components/RankmatchAlertProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/st/STManager.h"

namespace mj {

// Only the statistics label depends on the button: a press is recorded as "规则", and null, for
// rules that came up by themselves, as "自动弹规则".
void RankmatchAlertProtocal::rankmatchAlertDidClickedRule(const VKButton* button) {
  if (auto alerts = getController().getAlertRootLayer()) {
    alerts->addAlertLayer({{"title", "规    则"},
                           {"name", "排名比赛-规则弹框"},
                           {"msg", gMgr().getRankmatchManager()->getRule()},
                           {"alignment", "左对齐"},
                           {"needCloseBtn", true},
                           {"enableBack", true},
                           {"enableOutside", true}});
  }
  // Recorded even when there was no alert layer to show the rules on.
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertClicked(button ? "规则" : "自动弹规则");
}

}  // namespace mj
