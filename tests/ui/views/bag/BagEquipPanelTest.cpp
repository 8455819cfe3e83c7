// The equipment panel and the slot picker over the loopback bag script.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/bag/ItemDetailLayer.h"

namespace mj::fixture {
namespace {

class BagEquipPanelTest : public BagScreenFixture {
 protected:
  static BagEquipNode& panel() { return *root().getEquipNode(); }
  static EquipCell& slot(int partId) { return *panel().getEquipCellDict().at(partId); }
  // The ids shown by the picker's nine cells (0 empty) and the index of its take-off cell (-1 none).
  static std::pair<std::vector<int>, int> pickerCells(const EquipPickerLayer& picker) {
    std::vector<int> ids;
    int takeOff = -1;
    for (std::size_t i = 0; i < picker.getCellArr().size(); ++i) {
      const auto& cell = picker.getCellArr()[i];
      ids.push_back(cell->getData() ? cell->getData()->getId() : 0);
      if (cell->getIsUninstall()) takeOff = static_cast<int>(i);
    }
    return {ids, takeOff};
  }
};

TEST_F(BagEquipPanelTest, AnEmptyOutfitAndACharmOfTwoPieces) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  EXPECT_EQ(panel().getHandNode()->getId(), 1);
  EXPECT_TRUE(panel().getHandNode()->getAdornIds().empty());
  const auto cloth = gMgr().getBagManager()->getDefaultDeskData();
  ASSERT_NE(cloth, nullptr);
  EXPECT_EQ(panel().getDeskImage()->getUrl(), cloth->getSmallImageUrl());
  EXPECT_EQ(panel().getEvaluationLabel()->getString(), "装备魅力0");

  script->setCount(kOwn, 3001, 5);
  script->setCount(kOwn, 3406, 5);
  script->setSlot(kOwn, kHandPartId, 3001);
  script->setSlot(kOwn, kDeskPartId, 3406);
  gMgr().getBagManager()->requestBagInfo(kOwn);
  gMgr().getBagManager()->requestEquipInfo(kOwn);
  ASSERT_TRUE(framesUntil([] { return gMgr().getBagManager()->getEquipIdWithPartId(kDeskPartId) == 3406; }));
  frames(0.2);
  EXPECT_EQ(panel().getEvaluationLabel()->getString(), "装备魅力1440");
  EXPECT_EQ(panel().getHandNode()->getId(), 3001);
  EXPECT_EQ(panel().getDeskImage()->getUrl(), gMgr().getBagManager()->getCurrentDeskData()->getSmallImageUrl());
}

// The fill frame lights on an empty slot only, and only for an item the player may wear now.
TEST_F(BagEquipPanelTest, TheFillFrameNeedsAnEmptySlotAndAWearableItem) {
  extraRows = pf::Table::array({{{"id", 3190}, {"type", 31}, {"qa", 3}, {"level", 9}, {"name", "高级戒指"}, {"ver", 1},
                                 {"enableEquip", true}, {"hasLastDate", true}}});
  script->setCount(kOwn, 3001, 5);  // hand, level 1
  script->setCount(kOwn, 3201, 5);  // tattoo, worn
  script->setCount(kOwn, 3190, 5);  // ring, level 9
  script->setSlot(kOwn, kWenshenPartId, 3201);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  EXPECT_TRUE(slot(kHandPartId).getNewMark()->isVisible());
  EXPECT_FALSE(slot(kWenshenPartId).getNewMark()->isVisible()) << "filled";
  EXPECT_FALSE(slot(kJiezhiPartId).getNewMark()->isVisible()) << "level too high";
  EXPECT_FALSE(slot(kDeskPartId).getNewMark()->isVisible()) << "nothing for it";
}

// A filled slot's picker lists the other candidates and then the take-off cell; nine others fill
// every cell and leave no take-off cell.
TEST_F(BagEquipPanelTest, ThePickerListsTheOthersThenTheTakeOffCell) {
  for (int id = 3090; id < 3094; ++id) {
    extraRows.push_back({{"id", id}, {"type", 30}, {"qa", 1}, {"level", 1}, {"name", "手"}, {"ver", 1},
                         {"enableEquip", true}, {"hasLastDate", true}});
  }
  script->setCount(kOwn, 3001, 5);  // quality 2
  script->setCount(kOwn, 3002, 5);
  script->setCount(kOwn, 3003, 5);
  script->setSlot(kOwn, kHandPartId, 3002);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    std::vector<int> more;  // further hands put in the bag
    std::vector<int> cells;
    int takeOff;
  };
  const std::vector<Case> cases = {
      {{}, {3003, 3001, 0, 0, 0, 0, 0, 0, 0}, 2},
      {{3004, 3005, 3006, 3090, 3091, 3092, 3093},
       {3006, 3005, 3003, 3004, 3001, 3090, 3091, 3092, 3093}, -1},
  };
  for (const Case& c : cases) {
    for (int id : c.more) script->setCount(kOwn, id, 5);
    ASSERT_NO_FATAL_FAILURE(reloadBag());
    auto picker = EquipPickerLayer::create(pf::Table{{"partId", kHandPartId}});
    const auto [cells, takeOff] = pickerCells(*picker);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(takeOff, c.takeOff);
    EXPECT_EQ(picker->getEquipCell()->getData()->getItemData()->getId(), 3002);
  }
}

// A slot in the right half opens the picker to its left, one in the left half to its right; a slot
// low on the screen opens it upward.
// A tap in the picker's box keeps it; a tap outside the box closes it.
TEST_F(BagEquipPanelTest, OnlyATapOutsideThePickersBoxClosesIt) {
  script->setCount(kOwn, 3101, 5);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  testsupport::tap(slot(kJiezhiPartId));
  frames(0.5);
  ASSERT_EQ(dialogIds(), std::vector<int>{AlertId::kEquipPicker});
  auto picker = open<EquipPickerLayer>();
  testsupport::tapAt(*picker->getBox(), pf::Vec2(4, 4));  // the box's padding, beside the cells
  frames(0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kEquipPicker});
  const pf::Vec2 box = picker->getBox()->convertToWorldSpace(pf::Vec2(0, 0));
  testsupport::tapAt(pf::Vec2(box.x + picker->getBox()->getContentSize().width + 150, box.y + 10));
  frames(0.3);
  EXPECT_TRUE(dialogIds().empty());
}

TEST_F(BagEquipPanelTest, ThePickerOpensAwayFromTheScreenEdge) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    pf::Rect slot;
    bool leftward;
    bool upward;
  };
  for (const Case& c : {Case{{1000, 500, 80, 80}, true, false}, Case{{100, 40, 80, 80}, false, true}}) {
    auto picker = EquipPickerLayer::create(pf::Table{{"partId", kHandPartId}});
    picker->setItemCellRect(c.slot);
    const pf::Vec2 box = picker->getBox()->getPosition();
    const pf::Size size = picker->getBox()->getContentSize();
    const float middle = c.slot.origin.x + c.slot.size.width / 2;
    if (c.leftward) EXPECT_LT(box.x + size.width, middle);
    else EXPECT_GT(box.x, middle);
    if (c.upward) EXPECT_GT(box.y + size.height, c.slot.origin.y + c.slot.size.height);
    else EXPECT_LT(box.y, c.slot.origin.y);
  }
}

// A tap on an empty slot opens the picker (a second within 0.3 s is ignored); an item above the
// player's level keeps it open with the toast, a wearable one is put on.
TEST_F(BagEquipPanelTest, ThePickerPutsOnWhatTheLevelAllows) {
  extraRows = pf::Table::array({{{"id", 3190}, {"type", 31}, {"qa", 5}, {"level", 9}, {"name", "高级戒指"}, {"ver", 1},
                                 {"enableEquip", true}, {"hasLastDate", true}}});
  script->setCount(kOwn, 3190, 5);
  script->setCount(kOwn, 3101, 5);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  testsupport::tap(slot(kJiezhiPartId));
  frames(0.1);
  testsupport::tap(slot(kJiezhiPartId));
  frames(0.1);
  ASSERT_EQ(dialogIds(), std::vector<int>{AlertId::kEquipPicker});
  auto picker = open<EquipPickerLayer>();
  ASSERT_EQ(picker->getCellArr()[0]->getData()->getId(), 3190);
  // The picker's copy of the slot covers the slot exactly: both corners in the same place on screen.
  const EquipCell& copy = *picker->getEquipCell();
  const pf::Size square = slot(kJiezhiPartId).getContentSize();
  for (const pf::Vec2 corner : {pf::Vec2(0, 0), pf::Vec2(square.width, square.height)}) {
    const pf::Vec2 real = slot(kJiezhiPartId).convertToWorldSpace(corner);
    const pf::Vec2 shown = copy.convertToWorldSpace(corner);
    EXPECT_NEAR(shown.x, real.x, 0.01f);
    EXPECT_NEAR(shown.y, real.y, 0.01f);
  }
  testsupport::screenshot("bag_equip_picker");
  tapOn(*picker->getCellArr()[0]);
  EXPECT_EQ(toasts(), std::vector<std::string>{EquipPickerProtocal::kLevelTooLowText});
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kEquipPicker});
  tapOn(*picker->getCellArr()[1]);
  ASSERT_TRUE(framesUntil([] { return gMgr().getBagManager()->getEquipIdWithPartId(kJiezhiPartId) == 3101; }));
  frames(0.3);
  EXPECT_TRUE(dialogIds().empty());
  EXPECT_EQ(script->slotsOf(kOwn).at(kJiezhiPartId), 3101);
}

}  // namespace
}  // namespace mj::fixture
