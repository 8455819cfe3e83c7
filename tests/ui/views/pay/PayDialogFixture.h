#pragma once
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/vip/VipManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/pay/PayViews.h"
#include "support/ScreenFixture.h"

namespace testsupport {

// Pay types that this device cannot use, and the payments started.
struct DevicePays : mj::PayManager {
  std::set<int> unusable;
  std::vector<std::pair<int, std::string>> paid;  // pay type, reason
  bool enablePayType(int payType) override { return payType > 0 && !unusable.count(payType); }
  std::optional<int> getGoodsRecommendPayType(const mj::GoodsData&) override { return std::nullopt; }
  bool smsIsNeedConfirm() override { return false; }
  bool isOpen() override { return true; }
  PayStart payGoods(const std::shared_ptr<const mj::GoodsData>&, int payType, const std::string& reason) override {
    paid.emplace_back(payType, reason);
    return {true, nullptr, ""};
  }
};

// The store screen with the pay dialogs registered, the pay manager above and the dialog table.
class PayDialogFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mj::AlertConfig().reload();
    pays_ = replace<DevicePays, mj::PayManager>(mj::kPayManagerPath);
    // The statistics stay queued where the tests read them: the sender counts as started but its
    // timer never fires.
    mj::bindSTManager(mj::gMgr().getSTManager().get());
    mj::gVKSTMgr()->startSendEventScheduler();
    pf::Director::getInstance().getScheduler().unscheduleAllForTarget(mj::gVKSTMgr());
    enterStore();
  }
  void TearDown() override {
    mj::bindSTManager(nullptr);
    mj::AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  mj::ControllerBase& controller() { return *app_->getController(); }
  mj::AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  mj::PayProtocal& pay() { return *controller().findComponent<mj::PayProtocal>(); }

  static std::shared_ptr<mj::GoodsData> goodsOf(double yuan, std::vector<int> payTypes) {
    auto made = std::make_shared<mj::GoodsData>(77, 0);
    made->setName("一堆金币");
    made->setPrice(yuan);
    made->setSupportPayTypeList(std::move(payTypes));
    return made;
  }
  // Levels 1 to 3 with thresholds of 100, 500 and 2000 points.
  static std::shared_ptr<mj::VipManager> vipLevels() {
    auto vip = mj::gMgr().getVipManager();
    std::map<int, mj::VipData> levels;
    const long long thresholds[] = {100, 500, 2000};
    for (int level = 1; level <= 3; ++level) {
      mj::VipData record;
      record.setMaxIntegral(thresholds[level - 1]);
      // The crown and plate frames as the crown table names them: bare, of the VIP atlas.
      const std::string crown = std::to_string(std::min(level, 3));
      record.setIcon("vip_icon_0" + crown + ".png");
      record.setFloor("vip_icon_line_0" + crown + ".png");
      levels[level] = record;
    }
    vip->setVipDataList(levels);
    return vip;
  }
  // The labels of the statistics events of that id queued so far.
  static std::vector<std::string> events(int id) {
    std::vector<std::string> labels;
    if (mj::STManager* st = mj::gVKSTMgr()) {
      for (const auto& event : st->getAllEvent()) {
        if (event.id == id) labels.push_back(event.label);
      }
    }
    return labels;
  }

  std::shared_ptr<DevicePays> pays_;
};

}  // namespace testsupport
