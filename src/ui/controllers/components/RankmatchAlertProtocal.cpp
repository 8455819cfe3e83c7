#include "ui/controllers/components/RankmatchAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/st/STManager.h"

namespace mj {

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
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertClicked(button ? "规则" : "自动弹规则");
}

}  // namespace mj
