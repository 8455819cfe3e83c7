// The frame's update of the bag: the pushes of one frame merged by id into one change of the bag,
// and the records the bag hands out. Catalogue and tables are the shipped ones.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "services/models/bag/BagManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

constexpr int kHand = 3001, kRing = 3101, kHandFragment = 5001;

using Bag = std::vector<std::pair<int, long long>>;

pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }

class BagFrameUpdateTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
  }
  static BagManager& bag() { return *gMgr().getBagManager(); }
  static void startWith(const Bag& items) {
    ItemDataArr records;
    for (const auto& [id, count] : items) records.push_back(ItemData::create(line(id, count)));
    bag().setAllItemData(records);
  }
  // The pushes reach the client within one frame; the frame after them applies them.
  static void frame(const std::vector<BagManager::Lines>& pushes) {
    for (const auto& lines : pushes) bag().updateUserItems(lines);
    scheduler().update(BagManager::kFrameDelay);
  }
  static Bag held() {
    Bag out;
    for (const auto& item : bag().getAllItemData().value_or(ItemDataArr{})) out.emplace_back(item->getId(), item->getCount());
    return out;
  }
};

TEST_F(BagFrameUpdateTest, TheNewestLineOfEachIdChangesTheBagOnceAndNewItemsFollowInIdOrder) {
  struct Case {
    const char* what;
    Bag before;
    std::vector<BagManager::Lines> pushes;
    Bag after;
  };
  const Case cases[] = {
      {"ids in another order in each push",
       {{kHand, 1}},
       {{line(kHandFragment, 2), line(kRing, 1)}, {line(kRing, 4), line(kHandFragment, 3), line(kHand, 0)}},
       {{kRing, 4}, {kHandFragment, 3}}},
      {"one id twice in a push", {}, {{line(kRing, 1), line(kRing, 5)}}, {{kRing, 5}}},
      {"the same ids in the same order", {{kRing, 2}}, {{line(kRing, 3), line(kHand, 1)}, {line(kRing, 7), line(kHand, 9)}},
       {{kRing, 7}, {kHand, 9}}},
      {"a newest line without a count leaves the count", {{kRing, 2}}, {{line(kRing, 6)}, {pf::Table{{"id", kRing}}}},
       {{kRing, 2}}},
      {"lines without a number for an id are left out", {{kRing, 2}},
       {{pf::Table{{"id", "3101"}, {"count", 8}}, pf::Table{{"count", 8}}, pf::Table::array()}}, {{kRing, 2}}},
  };
  auto& updates = listen("onPublishUserItems");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWith(c.before);
    updates.clear();
    frame(c.pushes);
    EXPECT_EQ(held(), c.after);
    EXPECT_EQ(updates.size(), 1u);
  }
}

// A record read out of the bag stays as it was read; the bag's own count moves on all the same, and
// its record holds the id and count alone, whatever was done to the one before.
TEST_F(BagFrameUpdateTest, ARecordReadOutOfTheBagKeepsItsCountAndTheBagHoldsAPlainLine) {
  startWith({});
  frame({{line(kRing, 1)}});
  const ItemDataPtr read = bag().getItem(kRing);
  frame({{line(kRing, 2)}});
  EXPECT_EQ(read->getCount(), 1);
  EXPECT_EQ(bag().getItemCount(kRing), 2);

  bag().getItem(kRing)->setName("named by a view");
  frame({{line(kRing, 3)}});
  EXPECT_EQ(bag().getItem(kRing)->getName(), "");
  EXPECT_EQ(bag().getItemCount(kRing), 3);

  bag().setAllItemData(ItemDataArr{ItemData::create({{"id", kRing}, {"count", 1}, {"level", 4}})});
  frame({{line(kRing, 5)}});
  EXPECT_EQ(bag().getItem(kRing)->getLevel(), 0) << "a record given to the bag is replaced";
  EXPECT_EQ(bag().getItemCount(kRing), 5);

  frame({{line(kRing, 6)}});
  EXPECT_EQ(read->getCount(), 1);
  EXPECT_EQ(held(), (Bag{{kRing, 6}}));
}

}  // namespace
}  // namespace mj
