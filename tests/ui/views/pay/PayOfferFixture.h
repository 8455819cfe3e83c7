#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/MsgManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/pay/PayViews.h"
#include "ui/views/pay/PayDialogFixture.h"

namespace testsupport {

// The pay dialogs' device, which also recommends a pay type when a test names one.
struct OfferPays : DevicePays {
  std::optional<int> recommended;
  std::optional<int> getGoodsRecommendPayType(const mj::GoodsData&) override { return recommended; }
};

// The pay dialogs' store screen, with the bus messages of a finished or refused purchase counted.
class PayOfferFixture : public PayDialogFixture {
 protected:
  void SetUp() override {
    PayDialogFixture::SetUp();
    offers_ = replace<OfferPays, mj::PayManager>(mj::kPayManagerPath);
    pays_ = offers_;
    mj::regMsg(this, [this](const std::string&, const mj::BusPayload&) { ++purchasesDone_; }, "didPaySuccussfulAndDone");
    mj::regMsg(this, [this](const std::string&, const mj::BusPayload&) { ++purchasesCancelled_; }, "didCancelPay");
  }
  void TearDown() override {
    mj::unregAllMsg(this);
    PayDialogFixture::TearDown();
  }

  // Item lines as goods and orders carry them.
  static pf::Table lines(std::initializer_list<std::pair<int, long long>> items) {
    pf::Table table = pf::Table::array();
    for (const auto& [id, count] : items) table.push_back({{"id", id}, {"count", count}});
    return table;
  }
  static std::shared_ptr<mj::GoodsData> goods(int itemId, const pf::Table& items, bool package = false) {
    auto made = std::make_shared<mj::GoodsData>(77, 0);
    made->setName(package ? "超值礼包" : "一堆金币");
    made->setPrice(6);
    made->setItemId(itemId);
    made->setIsPackage(package);
    made->setItems(items);
    made->setSupportPayTypeList({2, 4});
    return made;
  }
  // Levels 1 to 4 (thresholds 100, 500, 2000, 5000) with the store gold bonus from the given level.
  static std::shared_ptr<mj::VipManager> vipLevels(int bonusFrom, int bonusPercent) {
    auto vip = mj::gMgr().getVipManager();
    std::map<int, mj::VipData> levels;
    const long long thresholds[] = {100, 500, 2000, 5000};
    for (int level = 1; level <= 4; ++level) {
      mj::VipData record;
      record.setMaxIntegral(thresholds[level - 1]);
      // The crown and plate frames as the crown table names them: bare, of the VIP atlas.
      const std::string crown = std::to_string(std::min(level, 3));
      record.setIcon("vip_icon_0" + crown + ".png");
      record.setFloor("vip_icon_line_0" + crown + ".png");
      record.setShopGoldAddPer(level >= bonusFrom ? bonusPercent : 0);
      levels[level] = record;
    }
    vip->setVipDataList(levels);
    return vip;
  }
  static void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) step(0.01f);
  }

  std::shared_ptr<OfferPays> offers_;
  int purchasesDone_ = 0;
  int purchasesCancelled_ = 0;
};

}  // namespace testsupport
