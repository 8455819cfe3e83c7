// The item detail dialog on the bag screen: its lines and buttons by item, placement beside the
// cell, the level check and how it closes.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "support/BackKey.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemDetailLayer.h"

namespace mj::fixture {
namespace {

class ItemDetailLayerTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    extraRows = pf::Table::array(
        {{{"id", 6001}, {"type", 72}, {"qa", 3}, {"name", "三用盒"}, {"ver", 1}, {"enableSale", true},
          {"enableHe", true}, {"enableUse", true}, {"price", 5}},
         {{"id", 6002}, {"type", 30}, {"qa", 3}, {"name", "限时手"}, {"ver", 1}, {"enableSale", true},
          {"hasLastDate", true}, {"price", 100}},
         {{"id", 6003}, {"type", 4}, {"qa", 4}, {"name", "小红包"}, {"ver", 1}, {"enableSale", true}},
         {{"id", 6004}, {"type", 71}, {"qa", 4}, {"name", "十级礼包"}, {"ver", 1}, {"level", 10}, {"enableUse", true}}});
  }
  std::shared_ptr<ItemDetailLayer> detailOf(int id, long long count) {
    auto detail = ItemDetailLayer::create(pf::Table{{"item", {{"id", id}, {"count", count}}}});
    alerts().pushAlertLayer(detail);
    frames(0.05);
    return detail;
  }
  static std::vector<std::pair<std::string, float>> buttons(const ItemDetailLayer& detail) {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& button : detail.getButtons()) out.push_back({button->getTitleForState(kNormalButtonState).value_or(""), button->getPosition().x});
    return out;
  }
};

TEST_F(ItemDetailLayerTest, ButtonsByWhatTheItemAllows) {
  script->setCount(kOwn, 3101, 3);
  script->setSlot(kOwn, kJiezhiPartId, 3101);
  ASSERT_NO_FATAL_FAILURE(logInAt(8));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    int id;
    std::vector<std::pair<std::string, float>> buttons;
  };
  const std::vector<Case> cases = {
      {5001, {{"出  售", -90}, {"合  成", 90}}},
      {6001, {{"出  售", -90}, {"合  成", 90}}},  // sale, merge and use: only the first two
      {3101, {{"出  售", -90}, {"卸  下", 90}}},  // worn
      {3001, {{"出  售", -90}, {"装  备", 90}}},
      {7301, {{"兑  换", 0}}},
      {10001, {{"领  奖", 0}}},
      {99999, {}},  // not in the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto detail = detailOf(c.id, 3);
    EXPECT_EQ(buttons(*detail), c.buttons);
    EXPECT_EQ(detail->getWornBadge() != nullptr, c.id == 3101);
    detail->hide(false);
    frames(0.1);
  }
}

TEST_F(ItemDetailLayerTest, LinesOfTimedItemsRedEnvelopesAndLevels) {
  ASSERT_NO_FATAL_FAILURE(logInAt(8));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    int id;
    long long count;
    std::string name;
    std::vector<std::string> lines;
    std::string price;
  };
  const std::string gold = "<img src='image/icon/icon_middle_gold.png' scale=0.34 />";
  const std::vector<Case> cases = {
      {6002, 5, "限时手(剩余5天)", {"装备部位: 手型", "装备魅力: 0"}, "出售价格: <div fontColor=401800>" + gold + "500</div>"},
      {6003, 150, "小红包", {"金额: 1.5元"}, ""},
      {6004, 1, "十级礼包", {"使用等级: <div fontColor=ff0000>10级</div>", "数量: 1个"}, ""},
      {5001, 7, "胖乎乎的手(碎片)", {"数量: 7个"}, "出售单价: <div fontColor=401800>" + gold + "10</div>"},
      {99999, 4, "", {"数量: 4个"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto detail = detailOf(c.id, c.count);
    EXPECT_EQ(detail->getNameLabel()->getString(), c.name);
    EXPECT_EQ(detail->getInfoTexts(), c.lines);
    EXPECT_EQ(detail->getPriceText(), c.price);
    detail->hide(false);
    frames(0.1);
  }
}

// "使  用" on an item above the player's level opens the level dialog over the detail, which
// stays; a second press within a second does nothing more.
TEST_F(ItemDetailLayerTest, AUseAboveThePlayersLevelShowsTheLevelDialog) {
  script->setCount(kOwn, 6004, 1);
  ASSERT_NO_FATAL_FAILURE(logInAt(8));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto detail = detailOf(6004, 1);
  ASSERT_EQ(detail->getButtons().size(), 1u);
  tapOn(*detail->getUseBtn(), 0.3);
  tapOn(*detail->getUseBtn(), 0.3);
  EXPECT_EQ(dialogIds(), (std::vector<int>{AlertId::kItemDetail, AlertId::kUseItemLevelNotEnough}));
  EXPECT_TRUE(server->receivedNamed(REQUEST_BAG_USE_ITEM).empty());
}

// The back key leaves the detail open; a tap on the empty screen closes it and reaches what lies
// below. A cell at the right edge gets its detail on the left.
TEST_F(ItemDetailLayerTest, PlacedBesideTheCellAndClosedByATapOutside) {
  for (int id : {3001, 3002, 3003, 3004}) script->setCount(kOwn, id, 3);
  ASSERT_NO_FATAL_FAILURE(logInAt(8));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  const pf::Rect rightEdge{1040, 300, 90, 90};
  const pf::Size frame(ItemDetailLayer::kWidth, 300);
  const pf::Size screen(1138, 640);
  EXPECT_FLOAT_EQ(ItemDetailLayer::placeBeside(rightEdge, frame, screen).x, 1040 - ItemDetailLayer::kWidth);
  // Near the top: it grows downward from the cell's top.
  EXPECT_FLOAT_EQ(ItemDetailLayer::placeBeside({100, 560, 80, 60}, frame, screen).y, 620 - 300);
  // Near the bottom: it grows upward and keeps 44 points free at the top.
  EXPECT_FLOAT_EQ(ItemDetailLayer::placeBeside({100, 10, 80, 80}, pf::Size(430, 600), screen).y, 640 - 600 - 44);

  // The last cell of the first row (3003 and 3004 lead by quality): the detail opens on its left.
  auto cell = cellOf(3002);
  ASSERT_NE(cell, nullptr);
  tapOn(*cell);
  auto detail = open<ItemDetailLayer>();
  ASSERT_NE(detail, nullptr);
  const pf::Rect cellRect = ItemDialogSupport::cellRect(*cell);
  const pf::Vec2 origin = detail->getRootNode()->convertToWorldSpace({0, 0});
  EXPECT_LE(origin.x + ItemDetailLayer::kWidth, cellRect.origin.x + 1);
  testsupport::screenshot("bag_item_detail");
  EXPECT_EQ(missingArt(*detail), std::vector<std::string>{});

  testsupport::pressBackKey();
  frames(0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kItemDetail});
  // A tap on the store button closes the detail and still presses the button.
  tapOn(*root().getStoreButton(), 1.0);
  EXPECT_EQ(running<SceneBase>()->getSceneName(), "StoreScene");
}

}  // namespace
}  // namespace mj::fixture
