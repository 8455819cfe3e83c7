/*
 * Starts shares to a WeChat chat and turns the results into toasts. An online switch picks between
 * a link and a capture of the running scene, and both go out through the app bridge. A refusal at
 * the start is reported right away, while the outcome of a share comes back later as a bus event,
 * one per channel, and ends in one common method.
 */
#include "ui/controllers/components/ShareComponent.h"

#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/network/NetCode.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/files/FileUtils.h"
#include "platform/render/ScreenCapture.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr const char* kCaptureFileName = "QYMJCaptureScreen.jpg";
constexpr int kShareToChat = 1;

// A share that did not start although WeChat is there; without WeChat the bridge itself reports
// the result, whose handler tells the player.
bool refusedWithWeChat(const ShareResult& result) { return !result.started && result.installed.value_or(false); }

}  // namespace

void ShareComponent::shareScreenToWX() {
  const std::string path = pf::FileUtils::getInstance().getWritablePath() + kCaptureFileName;
  // The bridge is given only a path, so the file must have been written before the share; a failed
  // capture stops here.
  if (!pf::ScreenCapture::saveRunningScene(path)) {
    getController().addToast("分享失败", ToastRootLayer::kDefaultDuration);
    return;
  }
  if (refusedWithWeChat(gAppMiddleMgr().share_image2WX(path, kShareToChat))) {
    getController().addToast("不支持分享图片到微信", ToastRootLayer::kDefaultDuration);
  }
}

void ShareComponent::shareScreenToWXWeb() {
  // The channel number is added as the first query parameter, so kShareUrl must not carry a query
  // of its own. Channel 7 gives "?channel=7" at the end.
  const std::string link = kShareUrl + "?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId());
  if (refusedWithWeChat(gAppMiddleMgr().share_web2WX(link, kShareTitle, kShareDescription, "", kShareToChat))) {
    getController().addToast("不支持分享到微信", ToastRootLayer::kDefaultDuration);
  }
}

void ShareComponent::shareToWeChat() {
  if (gMgr().getOnlineParamManager()->getBoolValueWithVersionCode("shareIsHasLink")) {
    shareScreenToWXWeb();
  } else {
    shareScreenToWX();
  }
}

void ShareComponent::initEventListener() {
  regHandler("e_middle_qq_share_result", &ShareComponent::handleQqShareResult);
  regHandler("e_middle_wx_share_result", &ShareComponent::handleWxShareResult);
  regHandler("e_middle_pyq_share_result", &ShareComponent::handlePyqShareResult);
}

// Success shows no toast and only sets the mark for today. Code 404 means that the target app is
// missing and picks the caller's text; other codes give the general failure text.
void ShareComponent::shareResult(const BusPayload& msg, const std::string& notInstalled) {
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    setTodayValue(kIsTodayDidShared, true);
  } else {
    getController().addToast(pf::TableReader::fieldAs<int>(msg.data, "code") == 404 ? notInstalled : "分享失败！",
                             ToastRootLayer::kDefaultDuration);
  }
}

void ShareComponent::handleQqShareResult(const BusPayload& msg) { shareResult(msg, "未安装QQ应用，无法分享！"); }
void ShareComponent::handleWxShareResult(const BusPayload& msg) { shareResult(msg, "未安装微信应用，无法分享！"); }
void ShareComponent::handlePyqShareResult(const BusPayload& msg) { shareResult(msg, "未安装微信应用，无法分享！"); }

}  // namespace mj
