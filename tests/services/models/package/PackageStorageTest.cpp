// The package file across starts and days, and the storage box with its red points.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageFixture.h"
#include "services/utils/GameState.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

// Starts the package model on its file, changes the storage box and reads back the entries and the
// red points kept for each kind. The box and the points are linked: adding an entry lights a
// point, while expiry, removal and a new list from the server can put points out. The points are
// also saved, so the cases restart the model, move the clock or damage the file to see what is
// loaded again. start() has to follow each restart() before the points are read, as it loads the
// model and its kind table.
class PackageStorageTest : public fixture::PackageFixture {
 protected:
  static constexpr std::int64_t kDay = 86400;
  static std::int64_t now() { return VKTime::GetCurrentTime(); }
  static Table points() { return packages().getStorageRedPointData(); }
  // A pair of goods point and award point, each 0 or 1, under the kind's id as text; a kind
  // without points gives null.
  static Table pointsOf(int pid) { return points().value(std::to_string(pid), Table()); }
  static Table kinds(const Table& box) {
    Table out = Table::array();
    for (const Table& entry : box) out.push_back(entry["pid"]);
    return out;
  }
  // Has the shape of an entry in the server's list. Without an end the field is left out
  // altogether.
  static Table offer(int pid, int gid, std::optional<std::int64_t> end = std::nullopt) {
    Table entry = {{"pid", pid}, {"gids", Table::array({{{"gid", gid}}})}};
    if (end) entry["endTimestamp"] = *end;
    return entry;
  }
  // The model started and its kind table loaded, as the first storage check does.
  static void start() { packages().getTriggerPackageConfig(); }
};

TEST_F(PackageStorageTest, TheFileKeepsThePointsThroughADayAndRebuildsThemOnANewDay) {
  start();
  EXPECT_EQ(packages().getPackageFileContent().value("currentTime", 0LL), now());
  EXPECT_TRUE(packages().getNeedReloadPackageData()) << "a new file";
  const Table first = points();
  // Each row of the trigger table gets its pair from the start, whether or not the kind is in the
  // box.
  ASSERT_EQ(first.size(), TriggerPackageConfig().get().rows().size());
  for (const Table& pair : first) EXPECT_EQ(pair, Table::array({0, 0}));
  packages().addStorageInfo(kPoChan, now() + 3600, 501);
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0}));

  // A second start the same day keeps the points; the server's box lowers the goods points.
  advance(60);
  // Still the same day, so the points come from the file and are not rebuilt.
  restart();
  start();
  EXPECT_FALSE(packages().getNeedReloadPackageData());
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0}));
  // The same offer is in the list, but on a day already started a refresh from the server puts its
  // goods point out.
  packages().setStorageInfo(Table::array({offer(kPoChan, 501, now() + 3600)}));
  EXPECT_EQ(pointsOf(kPoChan), Table::array({0, 0}));
  packages().addStorageInfo(kPoChan, now() + 3600, 501);
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0})) << "adding lights it again";

  // A new day rebuilds once; the box refreshes of that run light goods points by rule.
  setDeviceTime(fixture::kMidnight + kDay + 10);
  restart();
  start();
  EXPECT_TRUE(packages().getNeedReloadPackageData());
  EXPECT_EQ(pointsOf(kPoChan), Table::array({0, 0})) << "rebuilt";
  // Lit by hand after the rebuild: if reading the points rebuilt them again, this one would be
  // back at 0.
  packages().updateStorageRedPointData(true, kJiangChang, PackageManager::Goods, true);
  EXPECT_EQ(pointsOf(kJiangChang), Table::array({1, 0})) << "not rebuilt a second time";
  // The same call as on the first day, with another outcome: in a run that rebuilt its points, the
  // refresh lights the kinds in the list and puts out those that are not.
  packages().setStorageInfo(Table::array({offer(kPoChan, 501, now() + 3600)}));
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0}));
  EXPECT_EQ(pointsOf(kJiangChang), Table::array({0, 0})) << "not in the box";
}

TEST_F(PackageStorageTest, ADamagedFileStartsEmptyAndIsKeptAside) {
  start();
  packages().addStorageInfo(kPoChan, now() + 3600, 501);
  // The backup then holds the state of the first save, with the broke package's point lit, which
  // is what the recovery below finds.
  packages().addStorageInfo(kJiangChang, now() + 3600, 502);  // a second save leaves a backup
  restart();
  // A damaged file falls back to its backup; with both damaged the model starts empty.
  writeFile(packageFile(), "not a package file");
  // The file is read here, so the damage has to be done between restart() and this call.
  start();
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0})) << "from the backup";
  restart();
  writeFile(packageFile(), "not a package file");
  writeFile(GameState::backupName(packageFile()), "nor a backup");
  start();
  // With neither copy readable the model behaves as it does with a new file: the reload flag is
  // set and the points are at 0.
  EXPECT_TRUE(packages().getNeedReloadPackageData());
  EXPECT_EQ(pointsOf(kPoChan), Table::array({0, 0}));
  EXPECT_TRUE(exists(GameState::damagedCopyName(packageFile(), 0))) << "kept aside by the next save";
}

TEST_F(PackageStorageTest, AddingRespectsSwitchesGoodsAndForceAndSortsEntriesWithoutAnEndFirst) {
  start();
  auto& updates = listen(EVENT_UPDATE_STORAGE_INFO);
  packages().addStorageInfo(kNewbieSign, std::nullopt, 600);
  EXPECT_TRUE(packages().getStorageInfo().is_null()) << "a closed kind needs force";
  packages().addStorageInfo(kPoChan, now() + 60, 999);
  EXPECT_TRUE(packages().getStorageInfo().is_null()) << "goods not on sale";
  // Refused entries send no update event.
  EXPECT_TRUE(updates.empty());

  packages().addStorageInfo(kPoChan, now() + 100, 501);
  packages().addStorageInfo(kNewbieSign, std::nullopt, std::nullopt, true, true);
  packages().addStorageInfo(kWuTianLiBao, std::nullopt, 500);
  const Table box = packages().getStorageInfo();
  // Entries without an end come first, in the order added, although the broke package was put in
  // before them.
  EXPECT_EQ(kinds(box), Table::array({kNewbieSign, kWuTianLiBao, kPoChan}));
  EXPECT_EQ(box[0]["gids"], Table::array({Table::object()})) << "forced without goods";
  EXPECT_EQ(box[2]["iconUrl"], "package_icon_10.png");
  EXPECT_EQ(updates.size(), 3u);

  // The five-day entry, first seen without an end, never expires.
  packages().addStorageInfo(kWuTianLiBao, now() + 5, 500);
  advance(10);
  EXPECT_TRUE(packages().isExistStorageInfo(kWuTianLiBao));
  EXPECT_TRUE(packages().getStorageInfo()[1].value("isForever", false));
}

TEST_F(PackageStorageTest, ExpiryAndRemovalLowerBothPointsAndOnlyRemovalTells) {
  start();
  packages().addStorageInfo(kPoChan, now() + 5, 501);
  packages().addStorageInfo(kJiangChang, now() + 600, 502);
  // The award point is lit too, so that expiry is seen to put out both.
  packages().updateStorageRedPointData(true, kPoChan, PackageManager::Award);
  // Listening starts after the entries are added, so their own events are not counted.
  auto& updates = listen(EVENT_UPDATE_STORAGE_INFO);
  advance(10);
  EXPECT_EQ(kinds(packages().getStorageInfo()), Table::array({kJiangChang}));
  EXPECT_EQ(pointsOf(kPoChan), Table::array({0, 0}));
  // The entry has already expired, so this call finds nothing to remove and stays silent.
  packages().removeStorageInfo(kPoChan);
  EXPECT_TRUE(updates.empty()) << "expiry and removing a kind not in the box tell nobody";
  packages().removeStorageInfo(kJiangChang);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(pointsOf(kJiangChang), Table::array({0, 0}));
}

TEST_F(PackageStorageTest, TheTotalCountsKindsAndAMissingKindIsLogged) {
  start();
  packages().addStorageInfo(kNewbieSign, std::nullopt, std::nullopt, true, true);  // today unsigned: award
  packages().updateStorageRedPointData(true, kNewbieSign, PackageManager::Goods);
  packages().addStorageInfo(kPoChan, now() + 60, 501);
  EXPECT_EQ(pointsOf(kNewbieSign), Table::array({1, 1}));
  // Three points are lit, but the total counts kinds with a point: the sign-in kind with both of
  // its points is one, the broke package the other.
  EXPECT_EQ(packages().getTotalRedPoint(), 2);
  // A kind that has no pair of points is logged and left out; the call does not create one.
  packages().updateStorageRedPointData(true, kChongZhi, PackageManager::Goods);
  EXPECT_NE(logText().find("PackageManager:updateStorageRedPointData 数据不存在"), std::string::npos);
  EXPECT_FALSE(points().contains(std::to_string(kChongZhi)));
  EXPECT_EQ(packages().getTotalRedPoint(), 2);
}

// The returning player's goods point is lit while its offer is held and not bought; its award
// point while a day is left to claim.
TEST_F(PackageStorageTest, TheReturningPlayersPointsFollowItsInformation) {
  const auto state = [](int bought, int today, Table days) {
    Table list = Table::array();
    // Day ids start at 1, while the list index starts at 0.
    for (std::size_t i = 0; i < days.size(); ++i) list.push_back({{"id", i + 1}, {"didAward", days[i]}});
    return Table{{"today", today}, {"awardList", list}, {"chargeInfo", Table::array({{{"gid", 526}, {"didBuy", bought}}})}};
  };
  struct Case {
    Table info;
    bool goods, award;
  } cases[] = {
      {Table(), false, false},
      {state(0, 1, Table::array({1, 0, 0})), true, true},
      {state(1, 1, Table::array({1, 0, 0})), false, true},
      {state(0, 3, Table::array({2, 2, 2})), true, false},
      {state(0, 2, Table::array({2, 2, 0})), true, true},
  };
  // The goods point follows didBuy alone: 0 lights it, even when all awards are taken. The award
  // point looks past today: with today 2 and the days at 2, 2, 0, it is day three that lights it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.dump());
    packages().setHuiGuiInfo(c.info);
    EXPECT_EQ(packages().addStorageRedPointDataByPid(kHuiGui, true), std::make_pair(c.goods, c.award));
  }
  // Without information of its own the bowl lights nothing, while an ordinary offer such as the
  // broke package lights its goods point.
  EXPECT_EQ(packages().addStorageRedPointDataByPid(kJuBaoPen, true), std::make_pair(false, false));
  EXPECT_EQ(packages().addStorageRedPointDataByPid(kPoChan, true), std::make_pair(true, false));
}

TEST_F(PackageStorageTest, ADayChangeLightsTheGoodsPointsButTheBowlAndTheReturningPlayerAskAgain) {
  start();
  // The ends lie two days ahead, so the entries outlast the day change and just the points are at
  // stake.
  packages().addStorageInfo(kPoChan, now() + 2 * kDay, 501);
  packages().addStorageInfo(kJuBaoPen, now() + 2 * kDay, 600, true);
  packages().addStorageInfo(kHuiGui, now() + 2 * kDay, 600);
  // All three are put out first, so a point lit afterwards is the work of the day change.
  for (int pid : {kPoChan, kJuBaoPen, kHuiGui}) packages().updateStorageRedPointData(false, pid, PackageManager::Goods);
  auto& updates = listen(EVENT_UPDATE_STORAGE_INFO);
  packages().didChangeDay();
  EXPECT_EQ(pointsOf(kPoChan), Table::array({1, 0}));
  EXPECT_EQ(pointsOf(kJuBaoPen), Table::array({0, 0}));
  EXPECT_EQ(pointsOf(kHuiGui), Table::array({0, 0}));
  // These two kinds ask the server for their state, and their points stay out until it is known.
  // No game server is connected here, so the log shows that the requests were started.
  EXPECT_NE(logText().find("PackageManager:requestJuBaoPenGetInfo"), std::string::npos);
  EXPECT_NE(logText().find("PackageManager:requestHuiGuiInfo"), std::string::npos);
  // One event for the whole day change, not one for each kind.
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_TRUE(packages().getNeedReloadPackageData());
}

TEST_F(PackageStorageTest, TheServersListDropsQuickChargesChestsClosedKindsAndGoodsOffSaleButKeepsKeptEntries) {
  setOnline({{"packageOpenWuTian", false}});
  start();
  // The last argument marks the entry as kept, so a list from the server that does not name it
  // leaves it in place.
  packages().addStorageInfo(kNewbieSign, std::nullopt, std::nullopt, true, true);
  packages().addStorageInfo(kJiangChang, now() + 600, 502);
  // Of the five offers just the broke package gets in. The third-room entry added above had no
  // kept mark, and its new goods 999 are not on sale, so it is gone as well.
  packages().setStorageInfo(Table::array({offer(kPoChanKuaiChong, 501, now() + 60), offer(kHongFuBaoXiang, 501, now() + 60),
                                          offer(kPoChan, 501, now() + 60), offer(kJiangChang, 999, now() + 60),
                                          offer(kWuTianLiBao, 500)}));
  EXPECT_EQ(kinds(packages().getStorageInfo()), Table::array({kNewbieSign, kPoChan}));
  // Null stands for a failed answer and differs from an empty list: the box is left alone.
  packages().setStorageInfo(nullptr);
  EXPECT_EQ(kinds(packages().getStorageInfo()), Table::array({kNewbieSign, kPoChan})) << "a failed answer changes nothing";
}

}  // namespace
}  // namespace mj
