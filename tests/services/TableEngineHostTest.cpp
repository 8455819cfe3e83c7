/*
 * Runs one fixed sequence of profile, day change and payment calls, first with no TableEngineHost
 * bound and then with a recording one. The recorder turns each notification into a short line of
 * text, so the bound test compares content and order in a single list. Its getters return fixed
 * numbers, which show whether the profile reports its own value or the host's.
 */
#include "services/TableEngineHost.h"

#include <gtest/gtest.h>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/PayManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ScopedHostBinding.h"

namespace mj {
namespace {

// A table engine whose own seat still has 20 gold to settle and whose robots hold 300 beans; it
// keeps what the feature models passed on.
struct RecordingTableEngine : TableEngineHost {
  std::vector<std::string> calls;

  // Bound, the profile reports its stored gold plus this amount: 500 + 20 = 520.
  std::int64_t getSelfSettleGold() override { return 20; }
  void updateProfileGold(std::int64_t gold) override { calls.push_back("gold " + std::to_string(gold)); }
  long long getBean() override { return 300; }
  void setBean(long long bean) override { calls.push_back("bean " + std::to_string(bean)); }
  void addBean(long long amount, int uid) override {
    calls.push_back("add " + std::to_string(amount) + " to " + std::to_string(uid));
  }
  std::optional<pf::Table> getSingleGamePlayerTable(int uid) override { return pf::Table{{"uid", uid}}; }
  void initGame() override { calls.emplace_back("new day"); }
  void didCharge(std::optional<int> goodsId, std::optional<double> amount) override {
    // A missing goods id is written as "none" and a missing amount as -1; a present amount is cut
    // to a whole number, so 6.0 reads "6".
    calls.push_back("charge " + (goodsId ? std::to_string(*goodsId) : std::string("none")) + " " +
                    std::to_string(static_cast<int>(amount.value_or(-1))));
  }
};

// The profile's gold and beans, the day change and payments, as the feature models hand them to
// the table engine and the robots.
class TableEngineHostTest : public fixture::ServicesFixture {
 protected:
  static void play(UserManager& user) {
    user.setGold(500);
    user.setBean(40);
    user.addBean(5, 11);
    user.didChangeDay();
    auto goods = std::make_shared<GoodsData>(8, 0);
    goods->setPrice(6);
    PayManager pay;
    // This payment carries its amount in the goods' price, 6; the next one has no goods and so
    // passes its 30 explicitly.
    pay.didPaySuccess(OrderData(goods, ""));
    pay.didPaySuccess(OrderData(nullptr, ""), 30);
  }
};

TEST_F(TableEngineHostTest, UnboundTheProfileKeepsItsOwnGoldAndNoRobotHoldsAnything) {
  testsupport::ScopedHostBinding<TableEngineHost> none(nullptr);
  auto user = gMgr().getUserManager();
  play(*user);
  EXPECT_EQ(user->getGold(), 500);
  // Beans are read from the host, so without one the 40 set and the 5 added leave 0.
  EXPECT_EQ(user->getBean(), 0);
  EXPECT_EQ(user->getSingleGamePlayerTable(11), std::nullopt);
}

TEST_F(TableEngineHostTest, BoundTheGoldBeansDayAndPaymentsReachTheTableEngine) {
  auto table = std::make_shared<RecordingTableEngine>();
  testsupport::ScopedHostBinding<TableEngineHost> bound(table);
  auto user = gMgr().getUserManager();
  play(*user);
  EXPECT_EQ(table->calls, (std::vector<std::string>{"gold 500", "bean 40", "add 5 to 11", "new day", "charge 8 6",
                                                    "charge none 30"}));
  EXPECT_EQ(user->getGold(), 520) << "the gold not settled yet counts";
  // The recorder notes the 40 without applying it, so its fixed 300 is what the profile reports.
  EXPECT_EQ(user->getBean(), 300);
  EXPECT_EQ(user->getSingleGamePlayerTable(11), (pf::Table{{"uid", 11}}));
}

}  // namespace
}  // namespace mj
