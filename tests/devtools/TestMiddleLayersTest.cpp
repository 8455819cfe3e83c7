// The native bridge testers on the desktop, where the native side answers no.
#include <gtest/gtest.h>

#include "services/utils/AppMiddleManager.h"
#include "services/utils/MsgManager.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "devtools/TestMiddleDeviceLayer.h"
#include "devtools/TestMiddlePayLayer.h"
#include "devtools/TestMiddleShareLayer.h"
#include "devtools/TestMiddleStLayer.h"
#include "devtools/TestMiddleWebViewLayer.h"
#include "devtools/TestPasteboardLayer.h"
#include "devtools/TestPushLayer.h"
#include "platform/engine/Director.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

// Opens the bridge test windows in the running store scene, presses their rows and reads the
// toasts that result. A row is pressed by its title, and since toasts pile up in one shared stack,
// it is emptied before each press whose result is compared. On the desktop the native calls fail,
// so the expected texts are mostly refusals. Callback messages are sent by hand, and the
// clipboard, web view and push windows are called directly.
class TestMiddleLayersTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    enterStore();
  }
  // Pushes the window on the dialog stack and lets it settle. Windows opened before it stay there,
  // so a test can hold several at once.
  template <class Layer>
  std::shared_ptr<Layer> open(std::shared_ptr<Layer> layer) {
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  std::vector<std::string> toasts() { return testsupport::toastTexts(*app_->getController()); }
  // Takes the toast nodes out at once instead of waiting for them to fade.
  void clearToasts() { app_->getController()->getToastRootLayer()->getStackNode()->removeAllChildren(); }
  // What one press shows.
  template <class Layer>
  std::vector<std::string> pressed(Layer& layer, const std::string& title) {
    // The row is pressed through its layer and not by a touch, so a window lying under others
    // still answers. The toasts are read with no frame in between, so a row must show its toast
    // during the press itself.
    clearToasts();
    EXPECT_TRUE(layer.press(title)) << title;
    return toasts();
  }
};

TEST_F(TestMiddleLayersTest, EveryDesktopFailureShowsItsRowsToast) {
  using Toasts = std::vector<std::string>;
  auto device = open(TestMiddleDeviceLayer::create());
  auto pay = open(TestMiddlePayLayer::create());
  auto share = open(TestMiddleShareLayer::create());
  struct Case {
    // A plain pointer; the shared pointers above keep the windows alive while the cases run.
    TestButtonColumnLayer* layer;
    std::string title;
    Toasts shown;
  };
  // An empty list means that the press succeeds but shows nothing, as for the vibration and the
  // text share.
  const std::vector<Case> cases = {
      {device.get(), "拨打电话（ID100万，10086）", {"不支持拨打电话"}},
      {device.get(), "本地push（Test Title, Test Text, 5秒后）", {"不支持本地push"}},
      {device.get(), "清理本地push", {"清理本地push失败"}},
      {device.get(), "上传头像", {"不支持上传头像"}},
      {device.get(), "震动（记得开启震动）", {}},
      {pay.get(), "短信支付(1000000, 1, 1, 1, 测试商品)", {"不支持短信支付"}},
      {pay.get(), "支付宝支付(1000000, 1, 1, 2, 测试商品)", {"不支持支付宝支付"}},
      {pay.get(), "微信宝支付(1000000, 1, 1, 4, 测试商品)", {"不支持微信支付"}},
      {pay.get(), "手机银行支付(1000000, 1, 1, 8, 测试商品)", {"不支持手机银行支付"}},
      {pay.get(), "其他方式支付(1000000, 1, 1, 16, 测试商品)", {"不支持其他方式支付"}},
      {share.get(), "分享文本到微信(Test share text, 1)", {}},
      {share.get(), "安装apk", {"不支持安装"}},
      {share.get(), "检测是否安装pak", {"false"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(pressed(*c.layer, c.title), c.shown);
  }
}

// The bridge announces no raw callback texts, but a window would show one while it is open.
TEST_F(TestMiddleLayersTest, ARawCallbackEventToastsItsTextOnlyWhileTheWindowIsOpen) {
  auto pay = open(TestMiddlePayLayer::create());
  clearToasts();
  // Three messages give two toasts: the data text, "nil" for a record without data, and nothing
  // for the event callback, which this window does not toast.
  sendMsg("kPayCallBack", pf::Table{{"data", "order 7"}});
  sendMsg("kPayCallBack", pf::Table::object());
  sendMsg("kEventCallBack", pf::Table{{"data", "ignored"}});
  EXPECT_EQ(toasts(), (std::vector<std::string>{"支付回调:order 7", "支付回调:nil"}));
  // After the close and its settling, the same message must find no listener.
  pay->close();
  settle();
  clearToasts();
  sendMsg("kPayCallBack", pf::Table{{"data", "late"}});
  EXPECT_TRUE(toasts().empty());
}

TEST_F(TestMiddleLayersTest, TheAnalyticsRowsToastTheNameOfTheirCall) {
  auto st = open(TestMiddleStLayer::create());
  ASSERT_EQ(st->getButtons().size(), 12u);
  // The label variant has a toast name of its own, so the rows of similar calls can be told apart.
  EXPECT_EQ(pressed(*st, "统计事件(test_eventId, 测试_label)"), std::vector<std::string>{"st_event label"});
  EXPECT_EQ(pressed(*st, "统计玩家账号(123, 111)"), std::vector<std::string>{"st_onProfileSignIn"});
}

TEST_F(TestMiddleLayersTest, TheDeviceFactsLieOverTheButtonsAndTheirDialogOnlyClosesItself) {
  auto device = open(TestMiddleDeviceLayer::create());
  const std::string facts = TestMiddleDeviceLayer::deviceFacts();
  // rfind from position 0 tests only the start of the text. Each fact begins with a newline, so
  // seven newlines mean seven facts.
  EXPECT_EQ(facts.rfind("\nversion=", 0), 0u);
  EXPECT_EQ(std::count(facts.begin(), facts.end(), '\n'), 7);
  EXPECT_NE(facts.find("\nchannelId=" + std::to_string(gAppMiddleMgr().device_getChannelId())), std::string::npos);
  auto dialog = device->getFactsDialog();
  ASSERT_NE(dialog, nullptr);
  // The window opens this dialog itself, as its own child; the stack therefore holds one entry,
  // the window.
  EXPECT_EQ(dialog->getParent(), device.get());
  EXPECT_EQ(app_->getController()->getAlertRootLayer()->getAlertArr().size(), 1u) << "not on the dialog stack";
  testsupport::screenshot("dev_device_facts");
  dialog->close();
  settle();
  EXPECT_EQ(dialog->getParent(), nullptr);
  // Closing the dialog must not take the window with it.
  EXPECT_EQ(device->getParent() != nullptr, true);
}

TEST_F(TestMiddleLayersTest, TheClipboardWebViewAndPushTraceDoNothingTheDesktopCannot) {
  auto board = open(TestPasteboardLayer::create());
  EXPECT_EQ(board->getLabel()->getString(), TestPasteboardLayer::kSampleText);
  clearToasts();
  board->copy();
  EXPECT_EQ(toasts(), std::vector<std::string>{"拷贝失败！"});
  clearToasts();
  // Unlike the copy, a paste that brings nothing still reports that it is done, and it empties the
  // label.
  board->paste();
  EXPECT_EQ(board->getLabel()->getString(), "");
  EXPECT_EQ(toasts(), std::vector<std::string>{"粘贴完成！"});

  auto web = open(TestMiddleWebViewLayer::create());
  // Refresh and remove come before any show, so both run with no web view there; the show then
  // creates none either.
  web->refreshWeb();
  web->removeWeb();
  web->showWeb();
  EXPECT_EQ(web->getCurrentWebView(), nullptr);

  const std::string trace = TestPushLayer::traceText();
  const std::string nils = "\n\nnil\nnil\nnil\nnil\nnil";
  // Compares only the end of the trace: five values that are not set, each printed as nil on its
  // own line.
  EXPECT_EQ(trace.substr(trace.size() - nils.size()), nils);
  auto push = open(TestPushLayer::create());
  EXPECT_EQ(push->getLabel()->getString(), trace);

  // A trace line wider than the screen wraps inside it, 40 points from each side.
  VKData()["notification24"] = std::string(200, 'X');
  auto wide = open(TestPushLayer::create());
  // 40 points on each side make the 80 taken off the screen width.
  const float room = pf::Director::getInstance().getWinSize().width - 80;
  EXPECT_LE(wide->getLabel()->getContentSize().width, room);
  EXPECT_GT(wide->getLabel()->getLineCount(), 9) << "the long line takes more than one";
}

}  // namespace
}  // namespace mj
