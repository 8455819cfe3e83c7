#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj::fixture {

// What the phone answers about payment: SMS support, WeChat, the SMS billing ids, whether this
// is an App Store build and the parameter values its package carries; it keeps every billing list
// handed to it.
struct PayDevice : AppMiddleManager {
  bool sms = false;
  bool wechat = false;
  bool appStore = false;
  std::optional<std::vector<int>> smsIds = std::vector<int>{};
  std::map<std::string, std::string> packaged;
  std::vector<std::string> billingLists;

  std::string config_getStringForKey(const std::string& key, const std::string& defaultValue) override {
    const auto found = packaged.find(key);
    return found == packaged.end() ? defaultValue : found->second;
  }

  bool device_isSupportSmsPay() override { return sms; }
  bool checkInstallWeChat() override { return wechat; }
  bool app_isAppStore() override { return appStore; }
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList() override { return smsIds; }
  void pay_setGoodsJfidListString(const std::string& text) override { billingLists.push_back(text); }
};

// A client with the shipped tables, a scripted device, online parameters set per test and, where
// a test needs one, a goods table of its own in place of the shipped one.
class PayFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    auto bridge = std::make_unique<PayDevice>();
    device = bridge.get();
    setAppMiddleMgr(std::move(bridge));
  }

  void TearDown() override {
    if (ownGoodsTable_) {
      pf::FileUtils::getInstance().setSearchPaths({});
      testsupport::useSourceResources();
      GoodsClientConfig().reload();
    }
    ServicesFixture::TearDown();
  }

  // Online parameters for every channel; switches are given as true or false.
  void setOnline(const std::map<std::string, pf::Table>& values) {
    pf::Table params = pf::Table::object();
    const std::string version = std::to_string(gAppMiddleMgr().device_getVersionCode());
    for (const auto& [key, value] : values) {
      const pf::Table text = value.is_boolean() ? pf::Table(value.get<bool>() ? version : "none") : value;
      params[key] = {{"0", text}};
    }
    restartPayment();
    gMgr().getOnlineParamManager()->saveParams(1, params);
  }

  // Fresh managers, as in a new app run (the local data stays).
  static void restartPayment() {
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().clearManager(kPayManagerPath);
    gMgr().clearManager(kGoodsManagerPath);
  }

  // Replaces the goods table by these rows (read again at once).
  void useGoodsRows(const pf::Table& rows) {
    std::filesystem::create_directories(path("tables/config"));
    std::ofstream(path("tables/config/GoodsClientConfig.json")) << pf::dumpJson(rows);
    pf::FileUtils::getInstance().addSearchPath(path("tables/"), true);
    GoodsClientConfig().reload();
    ownGoodsTable_ = true;
    gMgr().clearManager(kGoodsManagerPath);
  }

  // A goods row sold in yuan on every build, giving `count` of the item.
  static pf::Table yuanRow(int id, double rmb, int itemId, long long count) {
    return {{"id", id},         {"jfid", id},      {"itemId", itemId},
            {"rmb", rmb},       {"platform", 3},   {"items", {{{"id", itemId}, {"count", count}}}}};
  }
  static pf::Table diamondRow(int id, long long diamond, int itemId, long long count) {
    return {{"id", id},           {"jfid", id},    {"itemId", itemId},
            {"diamond", diamond}, {"platform", 3}, {"items", {{{"id", itemId}, {"count", count}}}}};
  }

  static PayManager& pay() { return *gMgr().getPayManager(); }
  static GoodsManager& goods() { return *gMgr().getGoodsManager(); }
  static int idOf(const std::shared_ptr<const GoodsData>& found) { return found ? found->getId() : 0; }

  PayDevice* device = nullptr;

 private:
  bool ownGoodsTable_ = false;
};

}  // namespace mj::fixture
