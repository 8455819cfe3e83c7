/*
 * Checks which equipment list a seat reports: the logged-in player's seat follows what the bag has
 * installed, while another seat shows the equips of its own table. The fixture stores uid 5000001
 * in the shared VKData and gives SeatEquipList a static reader that returns the test's bag_. The
 * last test removes the reader, so the list then comes from the registry's BagManager. Reader and
 * VKData outlive a single test and are therefore reset at its end.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "table/seat/SeatHandFixture.h"
#include "table/seat/SeatPlayerData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

using pf::Table;

// The logged-in player 5000001 with a bag whose installed equipment the test sets.
class OwnBag : public ::testing::Test {
 protected:
  void SetUp() override {
    VKData()[kUid] = 5000001;
    SeatEquipList::setBagReader([this]() -> std::optional<EquipDataArr> { return bag_; });
  }
  void TearDown() override {
    // The reader captured this fixture, so it has to go before the fixture is destroyed.
    SeatEquipList::setBagReader(nullptr);
    resetVKData();
  }
  std::optional<EquipDataArr> bag_;
};

TEST_F(OwnBag, OwnSeatKeepsItsListUntilTheBagChanges) {
  // The table's own piece 1 must not show up: the first check in the loop expects an empty list.
  auto player = SeatPlayerData::create(Table{{"uid", 5000001}, {"equips", {{{"id", 1}}}}});
  auto hand = seattest::seat(Table{{"uid", 5000001}});
  for (auto get : std::vector<std::function<EquipDataArrPtr()>>{[&] { return player->getEquipDataArr(); },
                                                                [&] { return hand->getEquipDataArr(); }}) {
    // Needed for the second getter, which would otherwise start with the pieces 8 and 9 left by
    // the first.
    bag_.reset();
    ASSERT_NE(get(), nullptr);
    EXPECT_TRUE(get()->empty()) << "no bag yet: an empty list";
    bag_ = EquipDataArr{Table{{"id", 7}}, Table{{"id", 8}}};
    const EquipDataArrPtr first = get();
    EXPECT_EQ(get(), first) << "unchanged equipment: the same list";
    bag_ = EquipDataArr{Table{{"id", 8}}, Table{{"id", 7}}};
    EXPECT_EQ(get(), first) << "the same pieces in another order";
    bag_ = EquipDataArr{Table{{"id", 8}}, Table{{"id", 9}}};
    EXPECT_NE(get(), first);
    EXPECT_EQ(*get(), (EquipDataArr{Table{{"id", 8}}, Table{{"id", 9}}}));
  }
}

TEST_F(OwnBag, OtherSeatsShowWhatTheyCarry) {
  bag_ = EquipDataArr{Table{{"id", 7}}};
  auto other = SeatPlayerData::create(Table{{"uid", 5000002}, {"equips", {{{"id", 3}}}}});
  ASSERT_NE(other->getEquipDataArr(), nullptr);
  EXPECT_EQ(*other->getEquipDataArr(), (EquipDataArr{Table{{"id", 3}}}));
  auto single = seattest::seat(Table{{"uid", -1000}});
  EXPECT_EQ(single->getEquipDataArr(), nullptr) << "none until the seat driver stores one";
}

// Without a reader of its own the list is what the bag's slots hold, in slot order.
TEST(OwnSlots, TheOwnSeatShowsTheWornPiecesOfTheSlots) {
  resetManagerRegistry();
  VKData()[kUid] = 5000001;
  SeatEquipList::setBagReader(nullptr);
  auto bag = gMgr().getBagManager();
  auto player = SeatPlayerData::create(Table{{"uid", 5000001}});
  EXPECT_TRUE(player->getEquipDataArr()->empty()) << "no equipment answer yet";
  bag->setDidInitEquip(true);
  // Slot 6 is filled before slot 1, yet the expected list starts with part 1, so installation
  // order has no influence.
  bag->installEquipWithPartId(kMiji1PartId, *ItemData::create({{"id", 3301}, {"count", 4}}));
  bag->installEquipWithPartId(kHandPartId, *ItemData::create({{"id", 3001}, {"count", 7}}));
  EXPECT_EQ(*player->getEquipDataArr(),
            (EquipDataArr{Table{{"partId", 1}, {"item", {{"id", 3001}, {"count", 7}}}},
                          Table{{"partId", 6}, {"item", {{"id", 3301}, {"count", 4}}}}}));
  bag->uninstallEquipWithPartId(kHandPartId);
  EXPECT_EQ(player->getEquipDataArr()->size(), 1u);
  resetManagerRegistry();
  resetVKData();
}

}  // namespace
}  // namespace mj
