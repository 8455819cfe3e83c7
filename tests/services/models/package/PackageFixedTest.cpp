// The fixed packages: the catalogue's current package, the bean packages with their daily counts,
// the recharge package and the pay average.
#include <gtest/gtest.h>

#include "services/models/package/PackageFixture.h"

namespace mj {
namespace {

using pf::Table;

// Purchases are written straight into the local data rather than run as orders, so a test can set
// any bought count in one step.
class PackageFixedTest : public fixture::PackageFixture {
 protected:
  // Keeps the order of the list, so a comparison checks the sequence as well as the members.
  static Table gids(const Table& list) {
    Table out = Table::array();
    for (const Table& row : list) out.push_back(row["gid"]);
    return out;
  }
  static void paid(int goodsId, int times) {
    // The key is the prefix, the player and the goods id, as in 5151_404 after the prefix. The
    // value is a count that overwrites the old one, so 0 takes an earlier purchase back.
    VKData()[std::string(kDidPayPrefix) + std::to_string(kPlayer) + "_" + std::to_string(goodsId)] = times;
  }
};

TEST_F(PackageFixedTest, BeanPackagesOffSaleAreLeftOutAndNotesFollowTheModelAndPayTypes) {
  pf::Table rows = pf::Table::array();
  // This table replaces the fixture's goods and has no row for 412, so that bean package has
  // nothing on sale behind it and drops out of the list.
  for (int id : {411, 413}) {
    pf::Table row = yuanRow(id, 2, ItemId::kBean, 20);
    row["items"] = Table::array({{{"id", ItemId::kBean}, {"count", 20}}, {{"id", ItemId::kBean}, {"count", 5}, {"isGift", true}}});
    rows.push_back(row);
  }
  useGoodsRows(rows);
  const Table list = packages().getBeanPackageDataArr();
  EXPECT_EQ(gids(list), Table::array({411, 413}));
  const auto& records = *packages().getBeanPackageList();
  // The text keeps its %d marks: the daily limit and what is left of it are not filled in at this
  // point.
  EXPECT_EQ(records[0]->getInfo(),
            "每天限购<div fontcolor=#d40000> %d </div>次，今天剩余<div fontcolor=#d40000> %d </div>次");
  EXPECT_EQ(records[0]->getBean(), 20);
  EXPECT_EQ(records[0]->getGiftBean(), 5);
  EXPECT_EQ(records[0]->getPrice(), 2);
  // Index 1 is goods 413, as 412 was left out and the list closes the gap.
  EXPECT_EQ(records[1]->getInfo(), "") << "model 2 without phone-bill pay";
  EXPECT_EQ(records[1]->getMaxBuyCount(), 0);
}

TEST_F(PackageFixedTest, TheBeanCountIsPerPlayerAndPerDay) {
  // The list is fetched anew on each call, so the count is read for whichever player and day are
  // set at that moment.
  const auto count = [] { return (*packages().getBeanPackageList())[0]->getBuyCount(); };
  // The key starts with the player, 5151_411_ and so on, which is why player 5152 below finds
  // nothing. The today manager holds the value, which ties it to the day.
  gMgr().getTodayManager()->setValueForKey(std::to_string(kPlayer) + "_411_" + kBeanPackageBuyCount, 1);
  EXPECT_EQ(count(), 1);
  VKData()[kUid] = kPlayer + 1;
  EXPECT_EQ(count(), 0) << "another player";
  VKData()[kUid] = kPlayer;
  EXPECT_EQ(count(), 1);
  setDeviceTime(VKTime::GetCurrentTime() + 86400);
  EXPECT_EQ(count(), 0) << "a new day";
}

TEST_F(PackageFixedTest, TheShippedRechargeRowsOfferOnlyTheLeftButton) {
  // At prices of 18, 30 and 60 the offer is the middle row, 402.
  useGoodsRows(Table::array({yuanRow(401, 18, ItemId::kGold, 1), yuanRow(402, 30, ItemId::kGold, 1),
                             yuanRow(403, 60, ItemId::kGold, 1)}));
  const Table data = packages().getRechargePackageData();
  ASSERT_TRUE(data.is_object());
  EXPECT_TRUE(data.value("isOnlyLeft", false));
  EXPECT_EQ(data["config"].value("leftBtnTitle", ""), "购  买");
  EXPECT_EQ(data["goodsData"].value("id", 0), 402) << "the desktop counts as the other systems";
  EXPECT_TRUE(data["tipInfo"].is_null());
  useGoodsRows(Table::array({yuanRow(402, 60, ItemId::kGold, 1), yuanRow(403, 60, ItemId::kGold, 1)}));
  EXPECT_EQ(packages().getRechargePackageAlertInfo().value("leftGid", 0), 403) << "equal prices: the later row";
  useGoodsRows(Table::array({yuanRow(402, 30, ItemId::kGold, 1), yuanRow(403, 60, ItemId::kGold, 1)}));
  // The player's pay record holds 402.
  RequestBase record(Table::object(), [](RequestBase&) {}, REQUEST_SHOP_GET_PAY_RECORD);
  // The pay record goes in through the pay manager's own answer handler, so the request needs its
  // response before it is handed over. Prices differ again here, so the tie rule above plays no
  // part in the choice of 403.
  record.handleResponse({{"code", 200}, {"shops", Table::array({{{"id", 402}, {"count", 1}}})}});
  pay().responseGetPayRecord(record);
  EXPECT_EQ(packages().getRechargePackageData()["goodsData"].value("id", 0), 403) << "a row bought is used up";
}

TEST_F(PackageFixedTest, TheCurrentPackageFollowsItsPurchaseLimit) {
  // A times of -1 sets no limit, so five purchases leave the package current. With times 1 it is
  // current at 0 bought and gone at 1.
  struct Case {
    double times;
    int bought;
    bool current;
  } cases[] = {{-1, 0, true}, {-1, 5, true}, {1, 0, true}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.times) + " bought " + std::to_string(c.bought));
    auto package = PackageData::create({{"id", 404}, {"rmb", 12}, {"times", c.times}});
    packages().setPackageDataArr({package});
    // With the special table emptied, the hand-made package is the only one set.
    packages().setSpecialPackageDataDict({});
    paid(404, c.bought);
    EXPECT_EQ(packages().getCurrentPackage() != nullptr, c.current);
  }
  // The last case left 404 with one purchase, and the restart does not undo it. The shipped
  // package is current all the same because its times is -1.
  restart();
  EXPECT_EQ(packages().getPackageDataArr().size(), 1u) << "the shipped catalogue";
  EXPECT_EQ(packages().getCurrentPackageData().value("id", 0), 404) << "times -1: bought or not";
  EXPECT_EQ(packages().getPrivatePackageConfig().value("gid", 0), 414);
}

TEST_F(PackageFixedTest, ThePriceLimitsChooseTheCatalogueAndTheSpecialTable) {
  // A limit of -1 is none. The shipped package falls out at a maximum of 10 and stays at 20; a
  // minimum of 0.1 keeps special goods 405, while 0.5 switches to 406.
  struct Case {
    const char* maxRmb;
    const char* minRmb;
    std::size_t packages;
    int specialGoods;
  } cases[] = {{"-1", "-1", 1, 405}, {"10", "-1", 0, 405}, {"20", "0.1", 1, 405}, {"-1", "0.5", 1, 406}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxRmb) + " " + c.minRmb);
    setOnline({{"payMaxRmb", c.maxRmb}, {"payMinRmb", c.minRmb}});
    // The limits are set before the restart, so the manager built next loads its tables under
    // them.
    restart();
    EXPECT_EQ(packages().getPackageDataArr().size(), c.packages);
    ASSERT_NE(packages().getSpecialPackage(404), nullptr);
    EXPECT_EQ(packages().getSpecialPackage(404)->getSpecialGoodsId(), c.specialGoods);
  }
  EXPECT_EQ(packages().getSpecialPackage(std::nullopt), nullptr);
}

TEST_F(PackageFixedTest, APlayerWithoutPaymentsHasNoPayAverage) {
  EXPECT_EQ(packages().getPayAverageByParams(1, 0.5, 0.2), 0);
}

}  // namespace
}  // namespace mj
