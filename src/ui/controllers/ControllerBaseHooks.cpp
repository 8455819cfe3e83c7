// The small operations that views and dialogs call on the current controller: buying, the ranked
// match sign-up, sharing to WeChat and the payment notices.
#include "ui/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AchievementCompleteProtocal.h"
#include "ui/controllers/components/AdAlertProtocal.h"
#include "ui/controllers/components/LoginAlertProtocal.h"
#include "ui/controllers/components/MessageAlertProtocal.h"
#include "ui/controllers/components/NewbieSignAlertProtocal.h"
#include "ui/controllers/components/RankmatchAlertProtocal.h"
#include "ui/controllers/components/TitleCompleteProtocal.h"
#include "ui/controllers/components/UploadHeadProtocal.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ScreenCapture.h"

namespace mj {
namespace {

constexpr const char* kCaptureFileName = "QYMJCaptureScreen.jpg";
constexpr int kShareToChat = 1;
constexpr float kSignupShowDelay = 1;
constexpr float kSignupTimeout = 15;

// A share that did not start although WeChat is there; without WeChat the bridge itself reports
// the result, whose handler tells the player.
bool refusedWithWeChat(const ShareResult& result) { return !result.started && result.installed.value_or(false); }

}  // namespace

void ControllerBase::buyGoods(const std::shared_ptr<const GoodsData>& goods, bool direct, const std::string& reason) {
  if (!goods) return;
  if (goods->getPrice() > 0) {
    payGoods(goods, std::nullopt, direct, reason, false);
  } else if (goods->getDiamond() > 0 && alertRootLayer_) {
    alertRootLayer_->showGoodsBuyAlert(goods, reason);
  }
}

void ControllerBase::signupRankmatch(int id, int modelId, int roundId) {
  LoadingParams params;
  params.text = "请求报名中...";
  params.needBlock = true;
  params.delayShowTime = kSignupShowDelay;
  params.delayTime = kSignupTimeout;
  params.callBack = [](LoadingLayer& loading) {
    AppContext* application = app();
    if (auto controller = application ? application->getController() : nullptr) {
      controller->addToast("请求报名超时", ToastRootLayer::kDefaultDuration);
    }
    loading.hide(false);
  };
  if (loadingRootLayer_) loadingRootLayer_->showLoading(params);
  const SendResult sent = gMgr().getRankmatchManager()->requestSignUp(id, modelId, roundId);
  if (sent.ok) return;
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  addToast(sent.message, ToastRootLayer::kDefaultDuration);
}

void ControllerBase::shareScreenToWX() {
  const std::string path = pf::FileUtils::getInstance().getWritablePath() + kCaptureFileName;
  if (!pf::ScreenCapture::saveRunningScene(path)) {
    addToast("分享失败", ToastRootLayer::kDefaultDuration);
    return;
  }
  if (refusedWithWeChat(gAppMiddleMgr().share_image2WX(path, kShareToChat))) {
    addToast("不支持分享图片到微信", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::shareScreenToWXWeb() {
  const std::string link = kShareUrl + "?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId());
  if (refusedWithWeChat(gAppMiddleMgr().share_web2WX(link, kShareTitle, kShareDescription, "", kShareToChat))) {
    addToast("不支持分享到微信", ToastRootLayer::kDefaultDuration);
  }
}

void ControllerBase::shareToWeChat() {
  if (gMgr().getOnlineParamManager()->getBoolValueWithVersionCode("shareIsHasLink")) {
    shareScreenToWXWeb();
  } else {
    shareScreenToWX();
  }
}

void ControllerBase::uploadHeadLayerDidHide(AlertLayerBase& editor) {
  if (auto* upload = findComponent<UploadHeadProtocal>()) return upload->uploadHeadLayerDidHide(editor);
  setPosition({0, 0});
}
void ControllerBase::titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* title = findComponent<TitleCompleteProtocal>()) title->titleCompleteAlertDidClickedConfirm(alert);
}
void ControllerBase::titleCompleteAlertDidClickedShare(AlertLayerBase& alert) {
  if (auto* title = findComponent<TitleCompleteProtocal>()) title->titleCompleteAlertDidClickedShare(alert);
}
void ControllerBase::achievementCompleteAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* done = findComponent<AchievementCompleteProtocal>()) done->achievementCompleteAlertDidClickedConfirm(alert);
}
void ControllerBase::achievementCompleteAlertDidClickedShare(AlertLayerBase& alert) {
  if (auto* done = findComponent<AchievementCompleteProtocal>()) done->achievementCompleteAlertDidClickedShare(alert);
}
void ControllerBase::achievementCompleteAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* done = findComponent<AchievementCompleteProtocal>()) done->achievementCompleteAlertDidClickedClose(alert);
}
void ControllerBase::rankmatchAlertDidClickedRule(const VKButton* button) {
  if (auto* rules = findComponent<RankmatchAlertProtocal>()) rules->rankmatchAlertDidClickedRule(button);
}

void ControllerBase::AdAlertDidClickedConfirm(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedConfirm(alert);
  alert.hide(true);
}
void ControllerBase::AdAlertDidClickedCancel(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedCancel(alert);
  alert.hide(true);
}
void ControllerBase::AdAlertDidClickedClose(AlertLayerBase& alert) {
  if (auto* ad = findComponent<AdAlertProtocal>()) return ad->AdAlertDidClickedClose(alert);
  alert.hide(true);
}
void ControllerBase::newbieSignDidClickedClose(AlertLayerBase& alert) {
  if (auto* sign = findComponent<NewbieSignAlertProtocal>()) return sign->newbieSignDidClickedClose(alert);
  alert.hide(true);
}
void ControllerBase::messageAlertDidClickedDelete(const std::shared_ptr<MessageData>& message) {
  if (auto* inbox = findComponent<MessageAlertProtocal>()) inbox->messageAlertDidClickedDelete(message);
}
void ControllerBase::switchAccountCancelClicked(AlertLayerBase& alert) {
  if (auto* login = findComponent<LoginAlertProtocal>()) return login->switchAccountCancelClicked(alert);
  alert.hide(true);
}
void ControllerBase::switchAccountConfirmClicked(AlertLayerBase& alert, std::int64_t uid, const std::string& password) {
  if (auto* login = findComponent<LoginAlertProtocal>()) return login->switchAccountConfirmClicked(alert, uid, password);
  alert.hide(true);
}

void ControllerBase::didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool) {
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), goods));
}

void ControllerBase::didPaySuccussfulAndDone(const std::shared_ptr<const GoodsData>& goods) {
  sendMsg("didPaySuccussfulAndDone", BusPayload(pf::Table::object(), goods));
}

}  // namespace mj
