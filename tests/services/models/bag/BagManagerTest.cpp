/*
 * Drives the client's bag manager against a scripted server: a test sets the server's counts,
 * loads the bag, then pushes item lines or sends requests, and compares the client's bag, the
 * gold, diamonds and hearts held by other managers, and the events on the bus. The fixture
 * supplies `server`, `script`, `bag` and the stepping helpers. Create a BusRecorder before the
 * action whose events it counts, and let traffic settle before counting sent requests. The
 * conservation tests at the end compare whole snapshots, so that a failed or lost request is seen
 * to change nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "services/configs/ItemIdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/models/bag/BagFixture.h"
#include "services/utils/Log.h"
#include "table/games/gamePrivate/PrivateHallManager.h"

namespace mj::test {
namespace {

using testsupport::BusRecorder;

// `count` is the new total, not a change: a push of 1000 followed by one of 1500 leaves 1500.
pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }
// `add` tells how much was gained and is seen here only through didAddGold. It is independent of
// `count`, so a case can raise the total while reporting no gain.
pf::Table goldLine(long long count, long long add) { return {{"id", ItemId::kGold}, {"count", count}, {"add", add}}; }

class BagManagerTest : public BagFixture {
 protected:
  // Pushes that reach the client in one read, so that they fall into one frame. The client reads
  // its socket only once a second: wait for that read, then for the frame the update waits for.
  void pushInOneFrame(const std::vector<pf::Table>& itemLists, int uid = kOwn) {
    // Joined into one string and sent with one call, so the client can read all of the pushes
    // together.
    std::string bytes;
    for (const auto& items : itemLists) bytes += server->pushFrame(ON_USER_ITEMS, {{"uid", uid}, {"items", items}});
    // Listens before the bytes leave, so no arrival is missed; one event is expected for each
    // push.
    BusRecorder arrived({ON_USER_ITEMS});
    server->sendRaw(bytes);
    // A fatal assertion returns from this helper only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(stepUntil([&] { return arrived.events.size() == itemLists.size(); })) << "the pushes were not read";
    settleTraffic();
  }
};

// ---- push and bag ----

TEST_F(BagManagerTest, PushesOfOneFrameBecomeOneUpdateWithTheNewestCountAndTheGoldGainedAmongThem) {
  struct Case {
    const char* what;
    long long firstAdd, secondAdd;
    bool didAddGold;
  };
  const Case cases[] = {
      {"gain in the last line", 0, 500, true},
      {"gain only in the first line", 500, 0, true},  // merged lines keep the gain
      {"no gain", 0, 0, false},
  };
  loadBag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh recorder for each case, so the single expected event belongs to this case's two
    // pushes.
    BusRecorder bus({"onPublishUserItems"});
    // Each case drops the total to 1000 and raises it to 1500 within the frame. The newest count
    // wins, but the gain may come from either line: with adds of 500 and 0 the flag must still be
    // true.
    ASSERT_NO_FATAL_FAILURE(pushInOneFrame(
        {pf::Table::array({goldLine(1000, c.firstAdd)}), pf::Table::array({goldLine(1500, c.secondAdd)})}));
    ASSERT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(bus.events[0].second["didAddGold"], c.didAddGold);
    EXPECT_EQ(bus.events[0].second["isHeart"], false);
    EXPECT_EQ(gMgr().getUserManager()->getGold(), 1500);
  }
}

TEST_F(BagManagerTest, PushLinesChangeTheBagAndAskForTheirFollowUpsOnce) {
  script->setCount(kOwn, kHandFragment, 12);
  script->setCount(kOwn, kRingFragment, 3);
  loadBag();
  // Counts taken after loading serve as baselines, so the checks below see only the requests
  // caused by the pushes.
  const std::size_t userInfos = sent(REQUEST_USER_INFO);
  const std::size_t arenaLevels = sent(ARENA_LEVEL_INFO);
  BusRecorder bus({"onPublishUserItems"});
  // Three pushes merge into one update. Hand fragments go from 12 to 0 and ring fragments from 3
  // to 8. Arena points come twice, 40 then 45, so 45 stays and the arena level is asked for once.
  ASSERT_NO_FATAL_FAILURE(pushInOneFrame(
      {pf::Table::array({line(kHandFragment, 0), line(ItemId::kArenaPoint, 40), line(ItemId::kHeart, 9)}),
       pf::Table::array({line(ItemId::kArenaPoint, 45), pf::Table{{"id", ItemId::kExp}}}),
       pf::Table::array({line(kRingFragment, 8)})}));
  // The used-up hand fragments are gone from the map, and experience, which came without a count,
  // adds no entry.
  EXPECT_EQ(clientBag(), (std::map<int, long long>{{kRingFragment, 8}, {ItemId::kArenaPoint, 45}, {ItemId::kHeart, 9}}));
  EXPECT_EQ(sent(ARENA_LEVEL_INFO), arenaLevels + 1);
  EXPECT_EQ(sent(REQUEST_USER_INFO), userInfos + 1) << "experience without a count asks for the record";
  EXPECT_EQ(gMgr().getPrivateHallManager()->getHeart(), 9);
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second["isHeart"], true);
  EXPECT_TRUE(bag->getNeedUpdateBagInfo()) << "a bag item changed";

  // Same event, but for another uid: neither the event count nor the gold may move.
  ASSERT_NO_FATAL_FAILURE(pushInOneFrame({pf::Table::array({goldLine(99999, 99999)})}, kOwn + 1));
  EXPECT_EQ(bus.events.size(), 1u) << "another player's push is ignored";
  EXPECT_NE(gMgr().getUserManager()->getGold(), 99999);
}

// A count no balance can have (below zero, beyond any total) is refused
// with a log line: the last good total stays in the bag and the header, and a later good line of
// the same frame still counts. Gold added over many lines sums without overflow.
TEST_F(BagManagerTest, ACountNoBalanceCanHaveIsRefusedWithALogLineAndTheLastGoodTotalStays) {
  testsupport::TempDir logs;
  // The lambda holds `logs` by reference, so the provider must not be called after this test's
  // directory is gone.
  Log::load().setUserDataPathProvider([&] { return logs.str(); });
  constexpr long long kMax = std::numeric_limits<long long>::max();
  struct Case {
    const char* what;
    pf::Table line;
  };
  const Case cases[] = {
      {"gold below zero", goldLine(-5, 0)},
      {"gold beyond any total", goldLine(kMax, 0)},
      {"diamonds at the lowest number", line(ItemId::kDiamond, std::numeric_limits<long long>::min())},
      {"a bag item below zero", line(kHandFragment, -1)},
  };
  script->setCount(kOwn, kHandFragment, 12);
  loadBag();
  // Sets the good totals, 1500 gold and 20 diamonds, that each refused line below must leave in
  // place.
  ASSERT_NO_FATAL_FAILURE(pushInOneFrame({pf::Table::array({goldLine(1500, 0), line(ItemId::kDiamond, 20)})}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(pushInOneFrame({pf::Table::array({c.line})}));
    EXPECT_EQ(gMgr().getUserManager()->getGold(), 1500);
    EXPECT_EQ(gMgr().getUserManager()->getDiamond(), 20);
    // Indexing a map gives 0 for an absent key, so this fails too if a refused line removes the
    // entry.
    EXPECT_EQ(clientBag()[ItemId::kGold], 1500);
    EXPECT_EQ(clientBag()[kHandFragment], 12);
  }
  // Flushed first, since lines still held in a buffer would be absent from the file read next.
  Log::get()->flush();
  std::ifstream in(Log::get()->getFilePath());
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  std::size_t refusals = 0;
  for (std::size_t at = log.find("is refused"); at != std::string::npos; at = log.find("is refused", at + 1)) ++refusals;
  // Exactly one refusal for each of the four cases: a line logged twice fails as much as one not
  // logged.
  EXPECT_EQ(refusals, std::size(cases)) << log;
  EXPECT_NE(log.find("item 101's count -5 is refused"), std::string::npos) << log;

  BusRecorder bus({"onPublishUserItems"});
  // The totals run 2000, refused, 2500, then 3000 from the second push. Each line adds the largest
  // long long; a plain sum of just two of them would wrap to -2 and could read as no gain.
  ASSERT_NO_FATAL_FAILURE(pushInOneFrame({pf::Table::array({goldLine(2000, kMax), goldLine(-1, kMax), goldLine(2500, kMax)}),
                                          pf::Table::array({goldLine(3000, kMax)})}));
  EXPECT_EQ(gMgr().getUserManager()->getGold(), 3000) << "the good lines around a refused one count";
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second["didAddGold"], true) << "gold added over many lines sums without overflow";
  Log::reset();
}

TEST_F(BagManagerTest, TheBagAnswerDropsBeansKeepsTheDiamondsAfterThemAndZeroesMissingDiamonds) {
  // Starts at a value that neither answer holds, so both 30 and the later 0 prove that the answer
  // set it.
  gMgr().getUserManager()->setDiamond(50);
  // The beans stand right before the diamonds: a filter that removes a line while walking and then
  // steps over the next one would lose the diamonds.
  server->setAnswer(REQUEST_BAG_INFO, {{"code", 200},
                                       {"items", pf::Table::array({line(ItemId::kBean, 500), line(ItemId::kDiamond, 30),
                                                                   line(kHand, 7)})}});
  BusRecorder bus({"responseBagInfo"});
  loadBag();
  EXPECT_EQ(clientBag(), (std::map<int, long long>{{ItemId::kDiamond, 30}, {kHand, 7}}));
  EXPECT_EQ(gMgr().getUserManager()->getDiamond(), 30);
  ASSERT_EQ(bus.events.size(), 1u);
  // Listeners get the filtered list too, not the raw answer with the beans.
  EXPECT_EQ(bus.events[0].second["data"], pf::Table::array({line(ItemId::kDiamond, 30), line(kHand, 7)}));
  EXPECT_EQ(bag->getBagAllEquips(), (BagManager::Lines{line(kHand, 7)}));

  server->setAnswer(REQUEST_BAG_INFO, {{"code", 200}, {"items", pf::Table::array({line(kHand, 7)})}});
  loadBag();
  EXPECT_EQ(gMgr().getUserManager()->getDiamond(), 0) << "a bag without diamonds holds none";
  EXPECT_EQ(clientBag(), (std::map<int, long long>{{kHand, 7}}));
}

TEST_F(BagManagerTest, TheFirstBagAnswerMarksEverythingLookedAtAndLaterItemsShowAsNew) {
  script->setCount(kOwn, kHand, 7);
  script->setCount(kOwn, kHandFragment, 45);
  // Null until a bag answer has come, which tells "nothing recorded yet" from "nothing looked at".
  EXPECT_EQ(bag->getDidLookItemMap(), nullptr);
  loadBag();
  for (int id : {kHand, kHandFragment}) {
    EXPECT_TRUE(bag->isDidLookItem(id)) << id;
    EXPECT_FALSE(bag->isNeedMarkNew(*bag->getItem(id))) << id;
  }
  // The ring arrives with the second answer, when a record of looked-at items already exists, so
  // it counts as new instead of being marked along with the rest.
  script->setCount(kOwn, kRing, 2);
  loadBag();
  EXPECT_FALSE(bag->isDidLookItem(kRing));
  EXPECT_TRUE(bag->isNeedMarkNew(*bag->getItem(kRing)));
  EXPECT_GE(bag->getUnreadNum(), 1);
  EXPECT_TRUE(bag->getIsHasUnread());
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(bag->getIsHasUnread()) << "logged out, whatever the count";
  gMgr().getLoginManager()->setIsLogin(true);

  bag->didLookItem(kRing);
  EXPECT_FALSE(bag->isNeedMarkNew(*bag->getItem(kRing)));
  startRun();  // saved at once: a new run reads it
  EXPECT_TRUE(bag->isDidLookItem(kRing));
}

// ---- requests refused before sending ----

TEST_F(BagManagerTest, RequestsRefusedBeforeSendingSendNothing) {
  // A valid item, so the first case fails for its absent slot alone.
  const auto hand = ItemData::create(line(kHand, 7));
  struct Case {
    const char* what;
    std::function<SendResult()> request;
    const char* name;
    const char* message;
  };
  // Each case leaves out one needed value: an empty optional, a null item, a zero id, price or
  // count, or an empty list. The message differs by kind of request.
  const Case cases[] = {
      {"install without slot", [&] { return bag->requestInstallEquip(kOwn, std::nullopt, hand); },
       REQUEST_BAG_INSTALL_EQUIP, "没有装备信息"},
      {"uninstall without item", [&] { return bag->requestUninstallEquip(kOwn, 1, nullptr); },
       REQUEST_BAG_UNISTALL_EQUIP, "没有装备信息"},
      {"merge without merged id", [&] { return bag->requestMergeFragment(kOwn, kHandFragment, 40, 0, 30); },
       REQUEST_BAG_MERGE_FRAGMENT, "没有装备信息"},
      {"sale without price", [&] { return bag->requestSaleItem(kOwn, kRingFragment, 3, 0); }, REQUEST_BAG_SALE_ITEM,
       "没有物品信息"},
      {"timed sale without count", [&] { return bag->requestSaleTimeItem(kOwn, kHand, 0, 10); },
       REQUEST_BAG_SALE_TIME_ITEM, "没有物品信息"},
      {"use without id", [&] { return bag->requestUseItem(kOwn, 0); }, REQUEST_BAG_USE_ITEM, "没有物品信息"},
      {"adding nothing", [&] { return bag->requestAddItems(kOwn, {}); }, REQUEST_BAG_ADD_ITEMS, "参数错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SendResult result = c.request();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    // Gives a request wrongly sent the time to reach the server; counting at once could miss it.
    settleTraffic();
    EXPECT_EQ(sent(c.name), 0u);
  }
}

TEST_F(BagManagerTest, ASecondInstallIntoABusySlotIsRefusedWhileAnotherSlotIsSent) {
  script->setCount(kOwn, kHand, 7);
  script->setCount(kOwn, kRing, 5);
  loadBag();
  // With its answer withheld, the first install stays open and keeps slot 1 busy. The mark belongs
  // to the slot, so slot 2 can still be used.
  script->dropAnswers(REQUEST_BAG_INSTALL_EQUIP, true);
  const auto hand = bag->getItem(kHand);
  EXPECT_TRUE(bag->requestInstallEquip(kOwn, 1, hand).ok);
  const SendResult busy = bag->requestInstallEquip(kOwn, 1, hand);
  EXPECT_FALSE(busy.ok);
  EXPECT_EQ(busy.message, "装备中...");
  EXPECT_TRUE(bag->requestInstallEquip(kOwn, 2, bag->getItem(kRing)).ok);
  settleTraffic();
  // One for each slot; the refused second install into slot 1 never left the client.
  EXPECT_EQ(sent(REQUEST_BAG_INSTALL_EQUIP), 2u);

  // Answers are restored before reconnecting, or the repeated install below would wait for one
  // that never comes.
  script->dropAnswers(REQUEST_BAG_INSTALL_EQUIP, false);
  ASSERT_NO_FATAL_FAILURE(dropConnection());
  ASSERT_NO_FATAL_FAILURE(reconnect());
  BusRecorder bus({"responseInstallEquip"});
  EXPECT_TRUE(bag->requestInstallEquip(kOwn, 1, hand).ok) << "the close released the lost install's mark";
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(bus.events[0].second["code"], 200);
  EXPECT_EQ(bag->getEquipIdWithPartId(1), kHand);
}

TEST_F(BagManagerTest, TheSixthItemTableRequestOfARunIsRefused) {
  // Each round waits for its answer, because a request still open is refused with a different
  // message. The loop makes ten calls but sends five, so the refused ones do not use up the limit.
  for (int i = 0; i < 5; ++i) {
    BusRecorder bus({"responseItemConfig"});
    ASSERT_TRUE(bag->requestItemConfig(kOwn).ok) << i;
    const SendResult open = bag->requestItemConfig(kOwn);
    EXPECT_EQ(open.message, "正在请求中");
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  }
  const SendResult sixth = bag->requestItemConfig(kOwn);
  EXPECT_FALSE(sixth.ok);
  EXPECT_EQ(sixth.message, "次数太多了（5次）");
  settleTraffic();
  EXPECT_EQ(sent(REQUEST_BAG_GET_CONFIG), 5u);
}

// ---- a close ----

TEST_F(BagManagerTest, ACloseDuringABagRequestDropsTheBagAndTheNextPushPassesTotalsOnThenAsksForTheBag) {
  script->setCount(kOwn, kHand, 7);
  loadBag();
  script->dropAnswers(REQUEST_BAG_INFO, true);
  // Left unanswered on purpose, so the connection closes while this request is open.
  bag->requestBagInfo(kOwn);
  settleTraffic();
  ASSERT_NO_FATAL_FAILURE(dropConnection());
  EXPECT_FALSE(bag->getAllItemData().has_value());

  // The server's totals, as its push tells them.
  script->setCount(kOwn, ItemId::kGold, 2500);
  script->setCount(kOwn, ItemId::kDiamond, 12);
  script->setCount(kOwn, ItemId::kHeart, 4);
  script->dropAnswers(REQUEST_BAG_INFO, false);
  ASSERT_NO_FATAL_FAILURE(reconnect());
  // Counted after the reconnect, so only a request caused by the push adds to it.
  const std::size_t bagRequests = sent(REQUEST_BAG_INFO);
  // There is no bag to change yet, but the totals still reach the user and the private hall at
  // once, and the push causes one bag request. The server's counts were set to the same numbers,
  // so its answer agrees with them.
  ASSERT_NO_FATAL_FAILURE(
      pushInOneFrame({pf::Table::array({goldLine(2500, 0), line(ItemId::kDiamond, 12), line(ItemId::kHeart, 4)})}));
  EXPECT_EQ(gMgr().getUserManager()->getGold(), 2500);
  EXPECT_EQ(gMgr().getUserManager()->getDiamond(), 12);
  EXPECT_EQ(gMgr().getPrivateHallManager()->getHeart(), 4);
  EXPECT_EQ(sent(REQUEST_BAG_INFO), bagRequests + 1);
  ASSERT_TRUE(stepUntil([&] { return bag->getAllItemData().has_value(); }));
  EXPECT_EQ(clientBag(), script->bagOf(kOwn));
}

// ---- conservation ----

class BagConservationTest : public BagManagerTest {
 protected:
  // The base set-up must run first, since it provides the `script` and `bag` used here. Every test
  // then starts with 45 hand fragments, 9 ring fragments, 7 hands and a hand in slot 1.
  void SetUp() override {
    BagManagerTest::SetUp();
    script->setCount(kOwn, kHandFragment, 45);
    script->setCount(kOwn, kRingFragment, 9);
    script->setCount(kOwn, kHand, 7);
    script->setSlot(kOwn, 1, kHand);
    loadBag();
    loadEquip();
  }
  // The defaulted comparison covers every field, so a new field is checked as soon as snapshot()
  // fills it.
  struct Snapshot {
    std::map<int, long long> bag;
    std::map<int, int> slots;
    pf::Table remembered;
    pf::Table looked;
    bool operator==(const Snapshot&) const = default;
  };
  // A null table becomes an empty one, so "none" and "empty" compare equal.
  Snapshot snapshot() {
    return {clientBag(), clientSlots(), bag->getWillOverItemIds() ? *bag->getWillOverItemIds() : pf::Table(),
            bag->getDidLookItemMap() ? *bag->getDidLookItemMap() : pf::Table()};
  }
  // Merges 40 hand fragments and sells 3 ring fragments, waiting for both answers.
  void mergeAndSell() {
    // Waits for two events in whichever order they come; settling afterwards lets the item pushes
    // land before the caller looks at the bag.
    BusRecorder bus({"responseMergeFragment", "responseSaleItem"});
    ASSERT_TRUE(bag->requestMergeFragment(kOwn, kHandFragment, 40, kHand, 30).ok);
    ASSERT_TRUE(bag->requestSaleItem(kOwn, kRingFragment, 3, 50).ok);
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
    settleTraffic();
  }
};

TEST_F(BagConservationTest, AMergeAndASaleAnsweredWithTheirPushesLeaveTheServersBag) {
  mergeAndSell();
  EXPECT_EQ(clientBag(), script->bagOf(kOwn));
  // 45 - 40 = 5 fragments left, 7 + 30 = 37 hands, and 9 - 3 = 6 ring fragments.
  EXPECT_EQ(bag->getItemCount(kHandFragment), 5);
  EXPECT_EQ(bag->getItemCount(kHand), 37);
  EXPECT_EQ(bag->getItemCount(kRingFragment), 6);
}

TEST_F(BagConservationTest, AFailedOrLostMergeAndSaleChangeNothing) {
  const Snapshot before = snapshot();
  // A 500 is still an answer and still publishes its event, so mergeAndSell() can wait as usual.
  script->failNext(REQUEST_BAG_MERGE_FRAGMENT, 500);
  script->failNext(REQUEST_BAG_SALE_ITEM, 500);
  mergeAndSell();
  EXPECT_EQ(snapshot(), before) << "answered 500";

  // Sent by hand here, because mergeAndSell() would wait for two answers that never come.
  script->dropAnswers(REQUEST_BAG_MERGE_FRAGMENT, true);
  script->dropAnswers(REQUEST_BAG_SALE_ITEM, true);
  ASSERT_TRUE(bag->requestMergeFragment(kOwn, kHandFragment, 40, kHand, 30).ok);
  ASSERT_TRUE(bag->requestSaleItem(kOwn, kRingFragment, 3, 50).ok);
  settleTraffic();
  ASSERT_NO_FATAL_FAILURE(dropConnection());
  script->dropAnswers(REQUEST_BAG_MERGE_FRAGMENT, false);
  script->dropAnswers(REQUEST_BAG_SALE_ITEM, false);
  ASSERT_NO_FATAL_FAILURE(reconnect());
  // The close dropped the bag, so it has to be fetched again before the snapshots can be compared.
  bag->updateBagInfo();
  ASSERT_TRUE(stepUntil([&] { return bag->getAllItemData().has_value(); }));
  EXPECT_EQ(snapshot(), before) << "lost to a close";
}

}  // namespace
}  // namespace mj::test
