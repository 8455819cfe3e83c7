#include "devtools/TestMiddleShareLayer.h"
#include "ui/controllers/ControllerContext.h"

#include "platform/files/FileUtils.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ShareComponent.h"
#include "devtools/TestDevSettings.h"

namespace mj {

namespace {
// A share that did not start although the app is there toasts; a missing app answers by itself.
void shareToast(const ShareResult& result, const char* text) {
  if (!result.started && result.installed.value_or(false)) TestLayerBase::toast(text);
}
}  // namespace

std::shared_ptr<TestMiddleShareLayer> TestMiddleShareLayer::create() {
  return TestLayerBase::make<TestMiddleShareLayer>();
}

void TestMiddleShareLayer::buildContent() {
  const std::string site = TestDevSettings::text("sampleSite");
  const std::string url = TestDevSettings::text("samplePage");
  const std::string image = pf::FileUtils::getInstance().fullPathForFilename(ImageResConfig::LOADING_QUEYUEMJ_PNG);
  const std::string packageUrl = TestDevSettings::text("samplePackageUrl");
  const std::string packageId = TestDevSettings::text("samplePackageId");
  const std::string tail = ", Test title, Test description, fileName";
  addButton("分享文本到微信(Test share text, 1)",
            [] { shareToast(gAppMiddleMgr().share_text2WX("Test share text", 1), "不支持分享文本到微信"); });
  addButton("分享图片到微信(fileName, 1)", [] {
    auto controller = currentController();
    if (auto* share = controller ? controller->findComponent<ShareComponent>() : nullptr) share->shareScreenToWX();
  });
  addButton("分享链接到微信(" + site + tail + ", 1)", [url, image] {
    shareToast(gAppMiddleMgr().share_web2WX(url, "Test title", "Test description", image, 1), "不支持分享链接到微信");
  });
  addButton("分享链接到QQ好友(" + site + tail + ")", [url, image] {
    shareToast(gAppMiddleMgr().share_web2QQ(url, "Test title", "Test description", image), "不支持分享链接到QQ好友");
  });
  addButton("分享链接到QQ空间(" + site + tail + ")", [url, image] {
    shareToast(gAppMiddleMgr().share_web2QZone(url, "Test title", "Test description", image), "不支持分享链接到QQ空间");
  });
  addButton("安装apk", [packageUrl, packageId] {
    if (!gAppMiddleMgr().apk_install(packageUrl, packageId)) toast("不支持安装");
  });
  addButton("检测是否安装pak",
            [packageId] { toast(gAppMiddleMgr().apk_checkInstall(packageId) ? "true" : "false"); });
  layoutColumn(75);
  listenForCallbackText("kEventCallBack", "事件回调:");
}

}  // namespace mj
