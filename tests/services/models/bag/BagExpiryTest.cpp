/*
 * Plays sequences of program runs against the loopback server and checks which expiry notice the
 * bag manager tells in each. What links the runs is the data the manager stores locally: a new
 * manager compares it with the bag the server now sends. A run therefore sets the server's state,
 * restarts the manager, loads equipment and bag, and only then asks for the notice. The shown
 * flags and a sale come last, because they shape what the next run tells.
 */
#include <gtest/gtest.h>

#include "services/models/bag/BagFixture.h"

namespace mj::test {
namespace {

// One run of the program: what the server holds when it starts, an optional timed sale through the
// manager, and the notice the run is told.
struct ProgramRun {
  // Item id to count. For the timed equipment the count is the number of days left, so {kRing, 1}
  // is a ring in its last day.
  std::map<int, long long> bag;
  // Slot id to the item worn there; the cases put the hand in slot 1 and the ring in slot 2.
  std::map<int, int> slots;
  int kind;
  pf::Table items;           // the notice's lines; null with nothing to tell
  int soldTimeItem = 0;      // sold through the manager after the notice was worked out
  bool chainShowsIt = true;  // the home chain shows the notice and stores its flags
};

struct Case {
  const char* what;
  std::vector<ProgramRun> runs;
};

pf::Table lines(std::initializer_list<std::pair<int, long long>> entries) {
  pf::Table out = pf::Table::array();
  for (const auto& [id, count] : entries) out.push_back({{"id", id}, {"count", count}});
  return out;
}

class BagExpiryTest : public BagFixture {
 protected:
  void play(const ProgramRun& run) {
    // The server's bag is copied first, so the loop does not walk a map that setCount() may be
    // changing. Items missing from the new run go to 0, which is how an item comes to be gone.
    const std::map<int, long long> held = script->bagOf(kOwn);
    for (const auto& [id, count] : held) script->setCount(kOwn, id, 0);
    for (const auto& [id, count] : run.bag) script->setCount(kOwn, id, count);
    for (int partId : BagManager::getAllPartId()) script->setSlot(kOwn, partId, 0);
    for (const auto& [partId, id] : run.slots) script->setSlot(kOwn, partId, id);
    // The server's state has to be complete before the new manager asks for it. Equipment is
    // loaded as well as the bag, because whether an item is worn decides between the one-day and
    // the three-day notice.
    startRun();
    loadEquip();
    loadBag();
    const auto report = bag->getOverShowItemsInfo();
    // A failed ASSERT leaves only this function, so the loop in the test still goes on to the next
    // run.
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->kind, run.kind);
    EXPECT_EQ(report->data ? report->data->getItems() : pf::Table(), run.items);
    EXPECT_FALSE(bag->getOverShowItemsInfo().has_value()) << "once a run";
    // The flags are set as the home chain would set them. A gone notice sets none of them, which
    // leaves a one-day notice held back in that run free to appear in the next.
    if (run.chainShowsIt && report->kind == BagManager::kOverThreeDay) bag->setDidShowThreeDayItems(true);
    if (run.chainShowsIt && report->kind == BagManager::kOverOneDay) bag->setDidShowOneDayItems(true);
    if (run.chainShowsIt && report->kind != BagManager::kOverGone && report->data) bag->setDidShowOverItemsAlert(true);
    if (run.soldTimeItem) sellTimed(run.soldTimeItem);
  }
  void sellTimed(int id) {
    // The recorder listens before the request goes out, so the answer cannot slip by unheard.
    testsupport::BusRecorder bus({"responseSaleTimeItem"});
    ASSERT_TRUE(bag->requestSaleTimeItem(kOwn, id, 1, 10).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    ASSERT_EQ(bus.events[0].second["code"], 200);
    settleTraffic();
  }
};

TEST_F(BagExpiryTest, EachRunTellsTheGoneThenTheOneDayThenTheWornThreeDayEquipment) {
  const int none = BagManager::kOverNothing;
  // In the last case run 1 remembers a hand with 7 days and a ring with 5. In run 2 the hand is
  // missing and the ring is at 1, and only the hand is told, with count 0. Run 3 has nothing newly
  // gone, so the ring's last day is told.
  const Case cases[] = {
      {"gone once, not again the run after",
       {{{{kHand, 7}}, {}, none, nullptr},
        {{}, {}, BagManager::kOverGone, lines({{kHand, 0}})},
        {{}, {}, none, nullptr}}},
      {"sold through the manager is not gone",
       {{{{kHand, 7}}, {}, none, nullptr, kHand}, {{}, {}, none, nullptr}}},
      {"one day left, not worn", {{{{kRing, 1}}, {}, BagManager::kOverOneDay, lines({{kRing, 1}})}}},
      {"one day left, worn", {{{{kRing, 1}}, {{2, kRing}}, none, nullptr}}},
      {"worn with three days", {{{{kHand, 3}}, {{1, kHand}}, BagManager::kOverThreeDay, lines({{kHand, 3}})}}},
      {"three-day notice once a day across runs, hand slot empty",
       {{{{kRing, 2}}, {{2, kRing}}, BagManager::kOverThreeDay, lines({{kRing, 2}})},
        {{{kRing, 2}}, {{2, kRing}}, none, nullptr}}},
      {"gone and one day together: only gone, one day the run after",
       {{{{kHand, 7}, {kRing, 5}}, {}, none, nullptr},
        {{{kRing, 1}}, {}, BagManager::kOverGone, lines({{kHand, 0}})},
        {{{kRing, 1}}, {}, BagManager::kOverOneDay, lines({{kRing, 1}})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bag->clearOldLocalData();  // a fresh account: nothing remembered, no three-day notice today
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      SCOPED_TRACE("run " + std::to_string(i + 1));
      play(c.runs[i]);
    }
  }
}

TEST_F(BagExpiryTest, ItemTimeOverDataIsNoneWithoutLines) {
  EXPECT_EQ(ItemTimeOverData::create(pf::Table()), nullptr);
  EXPECT_EQ(ItemTimeOverData::create({{"id", 1}}), nullptr);
  EXPECT_EQ(ItemTimeOverData::create({{"items", pf::Table::array()}}), nullptr);
  // A line with count 0 is kept, since that is how a gone item is listed, and the records keep the
  // order of the lines.
  const auto record = ItemTimeOverData::create({{"items", lines({{kHand, 0}, {kRing, 1}})}});
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->getItemDataArr().size(), 2u);
  EXPECT_EQ(record->getItemDataArr()[1]->getId(), kRing);
  EXPECT_EQ(record->getItemDataArr()[1]->getCount(), 1);
}

}  // namespace
}  // namespace mj::test
