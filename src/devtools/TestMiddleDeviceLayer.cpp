#include "devtools/TestMiddleDeviceLayer.h"


#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj {

std::shared_ptr<TestMiddleDeviceLayer> TestMiddleDeviceLayer::create() {
  return TestLayerBase::make<TestMiddleDeviceLayer>();
}

std::string TestMiddleDeviceLayer::deviceFacts() {
  AppMiddleManager& bridge = gAppMiddleMgr();
  return "\nversion=" + bridge.getVersion() + "\noperator=" + std::to_string(bridge.device_getOperator()) +
         "\nApnType=" + std::to_string(bridge.device_getApnType()) + "\ndeviceName=" + bridge.device_getDeviceName() +
         "\ndeviceInfo=" + bridge.device_getDeviceInfo() + "\nchannelId=" + std::to_string(bridge.device_getChannelId()) +
         "\nuserDataSavePath=" + bridge.device_getUserDataSavePath();
}

void TestMiddleDeviceLayer::buildContent() {
  auto failure = [](bool ok, const char* text) {
    if (!ok) toast(text);
  };
  addButton("拨打电话（ID100万，10086）",
            [failure] { failure(gAppMiddleMgr().device_callService(1000000, "10086"), "不支持拨打电话"); });
  addButton("本地push（Test Title, Test Text, 5秒后）", [failure] {
    failure(gAppMiddleMgr().device_notification("Test Title", "Test Text", 5), "不支持本地push");
  });
  addButton("清理本地push", [failure] { failure(gAppMiddleMgr().device_clearAllNotification(), "清理本地push失败"); });
  addButton("上传头像", [failure] { failure(gAppMiddleMgr().device_camera(0), "不支持上传头像"); });
  addButton("震动（记得开启震动）", [] { gAppMiddleMgr().device_vibrate(1); });
  layoutColumn(80);
  listenForCallbackText("kEventCallBack", "事件回调:");
  // The facts lie over the buttons; their dialog only closes itself and uncovers them.
  auto dialog = NormalAlertLayer::create(pf::Table{{"title", "基础数据"},
                                                   {"msg", deviceFacts()},
                                                   {"alignment", "左对齐"},
                                                   {"needCloseBtn", true},
                                                   {"enableBack", true}});
  if (dialog) {
    factsDialog_ = dialog.value();
    addChild(factsDialog_, 5);  // above the buttons, below the window's close button
  }
}

}  // namespace mj
