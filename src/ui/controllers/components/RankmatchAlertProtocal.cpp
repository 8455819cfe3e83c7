/*
 * Opens the rules of the ranked match and carries a sign-up from the request to its toast. A
 * sign-up raises a blocking indicator, then sends; a send that fails is reported on the spot, and
 * otherwise the answer arrives as a bus event whose handler takes the indicator down. If no answer
 * comes, the indicator's own time-out callback ends the wait.
 */
#include "ui/controllers/components/RankmatchAlertProtocal.h"
#include "ui/controllers/ControllerContext.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/network/NetCode.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/st/STManager.h"
#include "platform/base/TableReader.h"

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
  // The button serves only as a flag: null means that the rules opened without a press. The click
  // is logged even when no alert layer was there to show them.
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertClicked(button ? "规则" : "自动弹规则");
}

void RankmatchAlertProtocal::signupRankmatch(int id, int modelId, int roundId) {
  ControllerBase& controller = getController();
  LoadingParams params;
  params.text = "请求报名中...";
  params.needBlock = true;
  params.delayShowTime = kSignupShowDelay;
  params.delayTime = kSignupTimeout;
  params.callBack = [](LoadingLayer& loading) {
    // The screen may have changed during the 15 s wait, so the toast goes to whichever controller
    // is current by then, and the callback captures nothing of the one that asked.
    if (auto current = currentController()) {
      current->addToast("请求报名超时", ToastRootLayer::kDefaultDuration);
    }
    loading.hide(false);
  };
  const auto loading = controller.getLoadingRootLayer();
  // Shown before sending, so that the failure branch below can take it down again at once.
  if (loading) loading->showLoading(params);
  const SendResult sent = gMgr().getRankmatchManager()->requestSignUp(id, modelId, roundId);
  if (sent.ok) return;
  if (loading) loading->hideLoading();
  controller.addToast(sent.message, ToastRootLayer::kDefaultDuration);
}

void RankmatchAlertProtocal::initEventListener() {
  regHandler("e_response_rankmatch_sign_up", &RankmatchAlertProtocal::handlerRankmatchSignup);
}

// The indicator goes down whatever the code says; a code other than OK gives the failure toast.
void RankmatchAlertProtocal::handlerRankmatchSignup(const BusPayload& msg) {
  ControllerBase& controller = getController();
  if (auto loading = controller.getLoadingRootLayer()) loading->hideLoading();
  controller.addToast(
      pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK ? "报名成功！" : "请求“报名”失败，请重试！",
      ToastRootLayer::kDefaultDuration);
}

}  // namespace mj
