// The bag's tables and slot queries: which slot an item fits and goes to, which bag items a slot
// or a tab lists, and the cloth and back in use. Catalogue and tables are the shipped ones.
#include "services/models/bag/BagManager.h"

#include <gtest/gtest.h>

#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/HandConfig.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// Two secret books, a hand with a fragment of it, a cloth and a pack.
constexpr int kBookA = 3301, kBookB = 3302, kHand = 3001, kHandFragment = 5001, kCloth = 3405, kPack = 7101;

class BagTablesTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The resource path has to be set before the reloads, so that both managers read their tables
    // from the shipped files.
    testsupport::useSourceResources();
    bag().reloadConfig();
    gMgr().getItemManager()->reloadConfig();
    ItemDataArr items;
    // The expected lists below rely on this order, because queries by slot or by type list answer
    // in the order of the bag.
    for (int id : {kBookA, kBookB, kHand, kHandFragment, kCloth, kPack}) items.push_back(ItemData::create({{"id", id}, {"count", 3}}));
    bag().setAllItemData(items);
  }
  static BagManager& bag() { return *gMgr().getBagManager(); }
  static std::vector<int> ids(const std::optional<ItemDataArr>& items) {
    std::vector<int> out;
    // A missing list and an empty one both come out as an empty vector. Tests that must tell them
    // apart compare the manager's answer with std::nullopt directly.
    for (const auto& item : items.value_or(ItemDataArr{})) out.push_back(item->getId());
    return out;
  }
  // The slot is set in the manager itself, with no request to a server; std::nullopt empties it.
  static void wear(int partId, std::optional<int> itemId) { bag().setInstalledItemId(partId, itemId); }
};

TEST_F(BagTablesTest, EveryTypeFitsItsLowestSlot) {
  // Type 33 fits both book slots, 6 and 7, and the lower one is given. A type that fits no slot,
  // such as the fragment type 50, gives no value, and so does a missing type.
  const std::pair<std::optional<int>, std::optional<int>> cases[] = {
      {30, 1}, {31, 2}, {32, 3}, {34, 4}, {35, 5}, {33, 6}, {36, std::nullopt}, {50, std::nullopt}, {std::nullopt, std::nullopt}};
  for (const auto& [type, slot] : cases) EXPECT_EQ(bag().getPartIdWithType(type), slot) << type.value_or(-1);
}

TEST_F(BagTablesTest, ASecretBookFromTheDetailGoesToTheSecondBookSlotWhileItIsEmpty) {
  struct Case {
    std::optional<int> inSix, inSeven;
    // The second book slot is chosen whenever it is empty, even if the first is empty too. Once it
    // is filled the answer is the first slot, whether or not a book is already there.
    int slot;
  } cases[] = {{std::nullopt, std::nullopt, kMiji2PartId},
               {std::nullopt, kBookB, kMiji1PartId},
               {kBookA, kBookB, kMiji1PartId},
               {kBookA, std::nullopt, kMiji2PartId}};
  for (const Case& c : cases) {
    // Both slots are written in every case, with std::nullopt where empty, so nothing worn in the
    // case before carries over.
    wear(kMiji1PartId, c.inSix);
    wear(kMiji2PartId, c.inSeven);
    EXPECT_EQ(bag().getEnableInstallPartIdWithType(33), c.slot) << c.inSix.has_value() << c.inSeven.has_value();
  }
  wear(kHandPartId, kHand);
  EXPECT_EQ(bag().getEnableInstallPartIdWithType(30), kHandPartId) << "a single slot, filled or not";
  EXPECT_EQ(bag().getEnableInstallPartIdWithType(50), std::nullopt);
}

TEST_F(BagTablesTest, TheSecondBookSlotListsNoBookWornInTheFirst) {
  wear(kMiji1PartId, kBookA);
  EXPECT_EQ(ids(bag().getItemDataArrWithPartId(kMiji1PartId)), (std::vector<int>{kBookA, kBookB}))
      << "a slot lists its own worn book";
  EXPECT_EQ(ids(bag().getItemDataArrWithPartId(kMiji2PartId)), (std::vector<int>{kBookB}));
  // The rule holds in both directions: with book B in the second slot, the first slot's list
  // shrinks from A and B to A alone.
  wear(kMiji2PartId, kBookB);
  EXPECT_EQ(ids(bag().getItemDataArrWithPartId(kMiji1PartId)), (std::vector<int>{kBookA}));
  EXPECT_EQ(ids(bag().getItemDataArrWithPartId(kHandPartId)), (std::vector<int>{kHand}));
  EXPECT_EQ(bag().getItemDataArrWithPartId(std::nullopt), std::nullopt);
  // A bag that was never set gives no list at all, which callers can tell from a bag that merely
  // holds nothing for the slot.
  bag().setAllItemData(std::nullopt);
  EXPECT_EQ(bag().getItemDataArrWithPartId(kHandPartId), std::nullopt) << "no bag yet";
}

TEST_F(BagTablesTest, AnEmptySlotIsMarkedWhileOneOfItsItemsMayBeWornNow) {
  // The bag and the slot stay the same between these two checks; only the user's level moves from
  // 0 to 1, so the answer has to be worked out from the present level.
  gMgr().getUserManager()->setNewLevel(0);
  EXPECT_FALSE(bag().isEmptyPartAndEnableInstall(kHandPartId)) << "the hand needs level 1";
  gMgr().getUserManager()->setNewLevel(1);
  EXPECT_TRUE(bag().isEmptyPartAndEnableInstall(kHandPartId));
  EXPECT_FALSE(bag().isEmptyPartAndEnableInstall(kJiezhiPartId)) << "no ring in the bag";
  wear(kHandPartId, kHand);
  EXPECT_FALSE(bag().isEmptyPartAndEnableInstall(kHandPartId)) << "filled";
  // Book A is worn in the first slot and no longer counts for the second, so the mark there rests
  // on book B alone.
  wear(kMiji1PartId, kBookA);
  EXPECT_TRUE(bag().isEmptyPartAndEnableInstall(kMiji2PartId)) << "the second book still fits";
}

TEST_F(BagTablesTest, TheAllTabListsNoWornItemButAFragmentOfTheWornHand) {
  const BagTabDataPtr all = bag().getTabDataWithId(4);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->getName(), "全  部");
  // Of the six items the worn hand and book A drop out, leaving book B, the fragment, the cloth
  // and the pack. Fragment 5001 is an item of its own and stays, even though the hand it belongs
  // to is worn.
  wear(kHandPartId, kHand);
  wear(kMiji2PartId, kBookA);
  EXPECT_EQ(ids(bag().getItemDataArrWithTypeList(all->getTypeList())),
            (std::vector<int>{kBookB, kHandFragment, kCloth, kPack}));
  EXPECT_EQ(ids(bag().getItemDataArrWithTypeList(bag().getTabDataWithId(3)->getTypeList())), (std::vector<int>{kHandFragment}));
  EXPECT_EQ(bag().getItemDataArrWithTypeList(pf::Table::array()), std::nullopt);
  // A list by ids follows the order asked for, not the bag's, and skips 4242, which the bag does
  // not hold. Unlike the tab's list it keeps the worn hand.
  EXPECT_EQ(ids(bag().getItemDataArrWithIdList({kPack, 4242, kHand})), (std::vector<int>{kPack, kHand}));
  EXPECT_EQ(bag().getItemDataArrWithIdList({}), std::nullopt);
}

TEST_F(BagTablesTest, TheClothAndBackFollowTheirSlots) {
  // With nothing in the slot the row with id 0 is used, so callers get a cloth before any is worn.
  const DeskDataPtr plain = bag().getCurrentDeskData();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getId(), 0);
  EXPECT_EQ(plain->getSmallImage(), "bag_hand_bg_v2.jpg");
  EXPECT_EQ(plain->getBigImage(), "table_bg_v4.jpg");
  wear(kDeskPartId, kCloth);
  EXPECT_EQ(bag().getCurrentDeskData()->getBigImage(), "table_bg_red_v4.jpg");
  EXPECT_EQ(bag().getCurrentDeskData()->getBigImageUrl(), buildConfig().IconBaseUrl + "icon_img/table_bg_red_v4.jpg");
  // The plain cloth stands in only for an empty slot. An id without a row gives null, which a
  // caller has to expect.
  wear(kDeskPartId, 3499);
  EXPECT_EQ(bag().getCurrentDeskData(), nullptr) << "a worn cloth without a row";
  // The back has a slot of its own: it still gives its plain row while the cloth's lookup fails.
  EXPECT_EQ(bag().getCurrentCardBackgroundData()->getFrameName(), "majiang_bg_%d.png");
  wear(kCardPartId, 3508);
  EXPECT_EQ(bag().getCurrentCardBackgroundData()->getPlistPath(), "majiang_bg_taikong.plist");
  // The default back does not depend on the slot, so it keeps id 0 while 3508 is worn.
  EXPECT_EQ(bag().getDefaultCardBackgroundData()->getId(), 0);
}

TEST_F(BagTablesTest, ChargeMergeRulesAndTabsComeFromTheirTables) {
  EXPECT_EQ(bag().getEquipEvaluationWithId(3006), 1440);
  EXPECT_EQ(bag().getEquipEvaluationWithId(5001), 0) << "no charm row";
  EXPECT_EQ(bag().getEquipEvaluationWithId(std::nullopt), 0);
  // Merge rules are keyed by the fragment's id, not by the item it becomes: 5006 has a rule, and
  // 80 of it make item 3006 with count 30. Looking up 3006 itself finds nothing.
  const MergeDataPtr rule = bag().getMergeDataWithId(5006);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->getCount(), 80);
  EXPECT_EQ(rule->getMergeId(), 3006);
  EXPECT_EQ(rule->getMergeCount(), 30);
  EXPECT_EQ(bag().getMergeDataWithId(3006), nullptr);
  EXPECT_TRUE(bag().getEquipBuffDataWithId(3301)->getEnableShowWinHint());
  EXPECT_EQ(bag().getEquipBuffDataWithId(3302)->getAddMaxDoubleTimes(), 1);
  // Tab ids say nothing about the position on screen, since the tab with id 4 comes first. The
  // order is compared as a whole, so a changed seq shows up here.
  std::vector<int> order;
  for (const auto& tab : bag().getBagTabDataArr()) order.push_back(tab->getTId());
  EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 5})) << "by seq";
}

// The shipped tables hold the given rows, and the built-in catalogue follows its rule.
TEST(ItemDataTablesTest, TheTablesHoldTheirRowsAndTheCatalogueFollowsItsRule) {
  // This test has no fixture, so it puts the file state in order itself: first the reset, then the
  // path to the shipped resources.
  pf::FileUtils::reset();
  testsupport::useSourceResources();
  const std::pair<DataTableHolder*, std::size_t> sizes[] = {
      {&ItemTypeConfig(), 26},   {&QaConfig(), 5},  {&EquipPartConfig(), 7}, {&EquipBuffConfig(), 35},
      {&EquipEvaluationConfig(), 35}, {&DeskConfig(), 9}, {&CardBackgroundConfig(), 9}, {&MergeConfig(), 35},
      {&BagTabConfig(), 5},      {&ItemConfig(), 135}};
  for (const auto& [table, size] : sizes) {
    // The tables are shared holders that may still carry rows from an earlier test, so each is
    // read again before its rows are counted.
    table->reload();
    EXPECT_EQ(table->getLastError(), "") << table->getFileName();
    EXPECT_EQ(table->get().rows().size(), size) << table->getFileName();
  }
  const DataTable& catalogue = ItemConfig().get();
  int largestVer = 0;
  for (const pf::Table& row : catalogue.rows()) largestVer = std::max(largestVer, row.at("ver").get<int>());
  EXPECT_EQ(largestVer, 16) << "the secret book's row, which gained its sign-in picture";
  for (const pf::Table& buff : EquipBuffConfig().get().rows()) {
    const int id = buff.at("id");
    const pf::Table* item = catalogue.find(id);
    ASSERT_NE(item, nullptr) << id;
    // The type is the id without its last two digits, by integer division: 3301 / 100 = 33.
    EXPECT_EQ(item->at("type"), id / 100);
    EXPECT_TRUE(item->at("hasLastDate") && item->at("enableEquip") && item->at("enableSale")) << id;
    // An item and its fragment are 2000 apart: hand 3001 goes with fragment 5001. The rule is
    // looked up by the fragment's id.
    const pf::Table* rule = MergeConfig().get().find(id + 2000);
    ASSERT_NE(rule, nullptr);
    std::string name = rule->at("fragmentName");
    // The item's name is the fragment's name with its ending cut off. size() counts bytes, so the
    // length is taken from the same text instead of a count of characters.
    EXPECT_EQ(item->at("name"), name.substr(0, name.size() - std::string("(碎片)").size()));
    const pf::Table* fragment = catalogue.find(id + 2000);
    ASSERT_NE(fragment, nullptr);
    EXPECT_TRUE(fragment->at("enableHe") && fragment->at("enableSale")) << id + 2000;
    EXPECT_EQ(fragment->at("ver"), 1);
  }
  EXPECT_EQ(catalogue.find(7101)->at("level"), 2);
  EXPECT_EQ(catalogue.find(7113)->at("level"), 100);
  for (int id : {7001, 7101, 7113, 7202, 7203}) EXPECT_TRUE(catalogue.find(id)->at("enableUse")) << id;
  EXPECT_EQ(catalogue.find(401)->at("ver"), 15);
}

}  // namespace
}  // namespace mj
