#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/AppMiddleManager.h"
#include "support/hall/LoopbackRedEnvelopes.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/hongbao/HongBaoViews.h"
#include "ui/views/hongbao/XinShouHongBaoAlertLayer.h"

namespace mj::fixture {

// The device's answers a withdrawal asks for: whether WeChat is installed, the clipboard.
struct WeChatBridge : AppMiddleManager {
  bool weChat = true;
  bool copies = true;
  std::vector<std::string> copied;
  bool checkInstallWeChat() override { return weChat; }
  bool device_copyString(const std::string& text) override {
    copied.push_back(text);
    return copies;
  }
};

// The addresses the client asked the platform to open.
struct OpeningServices : RecordingServices {
  std::vector<std::string> opened;
  void openUrl(const std::string& url) override { opened.push_back(url); }
};

// A logged-in plain screen against the loopback server with its red-envelope accounts, the device
// bridge and the platform recording what a withdrawal does.
class HongBaoDialogFixture : public ActivityScreenFixture {
 protected:
  void SetUp() override {
    ActivityScreenFixture::SetUp();
    opening = std::make_shared<OpeningServices>();
    opening->login = true;
    services = opening;
    setAppServices(opening);
    auto made = std::make_unique<WeChatBridge>();
    bridge = made.get();
    setAppMiddleMgr(std::move(made));
    AlertConfig().reload();
    envelopes = std::make_unique<testsupport::LoopbackRedEnvelopes>(*server);
    regMsg(this, [this](const std::string&, const BusPayload&) { ++infoAnswers; }, HongBaoManager::kInfoEvent);
  }
  void TearDown() override {
    unregAllMsg(this);
    envelopes.reset();
    ActivityScreenFixture::TearDown();
    setAppMiddleMgr(nullptr);
  }

  // The dialog opened (on the tab, when given) once the balance it asks for has come, and what
  // the balance opens by itself half a second later.
  std::shared_ptr<XinShouHongBaoAlertLayer> openDialog(pf::Table params = pf::Table::object()) {
    const int before = infoAnswers;
    HongBaoAlertOpeners(alerts()).showXinShouHongBaoAlertLayer(params);
    if (!framesUntil([&] { return infoAnswers > before; })) return nullptr;
    frames(0.7);
    return open<XinShouHongBaoAlertLayer>();
  }
  void setBalance(long long fen) {
    testsupport::LoopbackRedEnvelopes::Account account;
    account.red = fen;
    envelopes->setAccount(kOwn, account);
  }
  std::vector<std::string> toasts() { return testsupport::toastTexts(controller()); }
  // The manager at `path` replaced by a fresh Fake, which stands in for As.
  template <class Fake, class As>
  static std::shared_ptr<Fake> replace(const char* path) {
    gMgr().clearManager(path);
    gMgr().registerFactory<Fake, As>(path);
    return std::static_pointer_cast<Fake>(gMgr().get<As>(path));
  }

  std::shared_ptr<OpeningServices> opening;
  WeChatBridge* bridge = nullptr;
  std::unique_ptr<testsupport::LoopbackRedEnvelopes> envelopes;
  int infoAnswers = 0;
};

}  // namespace mj::fixture
