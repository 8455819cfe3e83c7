#pragma once
#include <functional>
#include <set>

#include "platform/base/Random.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/login/LoginManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/package/PackageFixture.h"
#include "services/models/user/UserManager.h"
#include "services/network/RequestBase.h"
#include "services/utils/MsgManager.h"

namespace mj::fixture {

// A logged-in player with the goods of every timed and granted offer on sale at their shipped
// prices (less those a case takes off sale), answers fed to the manager as the server would send
// them, and a random source that counts its draws.
class PackageOfferFixture : public PackageFixture {
 protected:
  static constexpr std::int64_t kDay = 86400;

  struct CountingRandom : pf::Random {
    int draws = 0;
    int answer = 1;  // every draw gives this number
    int next(int, int) override {
      ++draws;
      return answer;
    }
  };

  void SetUp() override {
    PackageFixture::SetUp();
    random = std::make_shared<CountingRandom>();
    pf::setRandom(random);
    offSale({});
    gMgr().getLoginManager()->setIsLogin(true);
    gMgr().getReliefManager();  // made now: its start draws a number
    reloadOfferTables();
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    PackageFixture::TearDown();
  }
  static void reloadOfferTables() {
    for (DataTableHolder* table :
         {&PackageKuangHuanConfig(), &PackageKuangHuanCondition(), &PackageXianLiangConfig(), &PackageXianLiangCondition(),
          &PackageFuDaiConfig(), &PackageFuDaiAwardClientConfig(), &PackageFuDaiCondition(), &PackageHongFuBaoXiangConfig(),
          &PackageHFBXAwardClientConfig(), &PackageHongFuBaoXiangCondition(), &PackageZhuanYunConfig(),
          &PackageZhuanYunClientCondition(), &PackageXingYunConfig(), &PackageXingYunCellAward(), &PackageJuBaoPenConfig(),
          &PackageHuiGuiSignConfig(), &PackageHuiGuiChargeConfig(), &PackageStorageGuideConifg(),
          &RedPackageRecycleClientConfig()}) {
      table->reload();
    }
  }

  // The offers' goods at the shipped prices, without those listed; a new goods table restarts the
  // catalogue, not the package model.
  void offSale(const std::set<int>& missing) {
    const std::pair<int, double> priced[] = {
        {508, 3},  {509, 6},  {510, 12}, {511, 18}, {512, 30}, {513, 50}, {514, 68}, {515, 88}, {516, 128}, {517, 188},
        {518, 1},  {519, 3},  {520, 6},  {521, 12}, {538, 3},  {539, 6},  {540, 12}, {541, 28}, {542, 50},  {543, 68},
        {544, 3},  {545, 6},  {546, 12}, {547, 28}, {548, 50}, {549, 68}, {528, 6},  {529, 12}, {530, 18},  {531, 30},
        {532, 68}, {533, 88}, {534, 128}, {535, 328}, {405, 12}, {522, 6}, {526, 49}, {527, 99}, {500, 6},  {501, 6},
        {401, 18}, {402, 30}, {403, 60}, {404, 12}, {414, 6}, {204, 30}, {205, 50}, {502, 18}, {503, 30}, {600, 6}};
    pf::Table rows = pf::Table::array();
    for (const auto& [id, rmb] : priced) {
      if (!missing.count(id)) rows.push_back(yuanRow(id, rmb, ItemId::kGold, 10000));
    }
    useGoodsRows(rows);
  }

  // An answer of the server, handed to the manager as the socket would.
  static void answer(const pf::Table& record, const std::function<void(RequestBase&)>& handler, pf::Table context = nullptr) {
    RequestBase request(pf::Table::object(), handler, REQUEST_GET_PACKAGE_CONDITIONS);
    if (context.is_object()) request.context() = std::move(context);
    request.handleResponse(record);
  }
  static void conditions(pf::Table record) {
    record["code"] = 200;
    answer(record, [](RequestBase& r) { packages().responseGetPackageConditions(r); });
  }
  // The developer's profile values in place of the server's.
  static void override(const pf::Table& values) {
    VKData()[kIsUsePackageTestConfig] = true;
    VKData()[kTestConfig] = values;
  }
  // Through the override: a player fit for `kind`'s own conditions, with this pay average input.
  static pf::Table fitProfile(long long totalPay = 0, double lastPay = 0, bool paid = true) {
    return {{"testPackageRegisterDays", 10}, {"testPackageIsPayed", paid}, {"testPackageHasRelief", true},
            {"testPackageActiviteDays", 10}, {"testPackageActiveDaysPayed", false},
            {"testPackageIsRefusedBrokeRecharge", true}, {"testPackageTotalPay", totalPay},
            {"testPackageCountPayTimes", 1}, {"testPackageCountPayDays", 1}, {"testPackageLastPay", lastPay}};
  }
  static int gidOf(const pf::Table& offer) { return offer.is_object() ? offer.value("gid", 0) : 0; }
  static std::string lastLogLine() {
    const std::string text = logText();
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
  }

  std::shared_ptr<CountingRandom> random;
};

}  // namespace mj::fixture
