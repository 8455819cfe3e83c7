// The item card: its lines by item, its place beside the tapped rectangle, and how any touch closes
// it and goes on to what lies below.
#include <gtest/gtest.h>

#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/SignCellInfoLayer.h"

namespace mj::fixture {
namespace {

class SignCellInfoLayerTest : public ActivityScreenFixture {
 protected:
  // Adds two items of its own to the fixture before any test logs in: 6102 is limited in time and
  // can be sold, 6104 has a required level and cannot be sold.
  void SetUp() override {
    ActivityScreenFixture::SetUp();
    extraItems = pf::Table::array(
        {{{"id", 6102}, {"type", 30}, {"qa", 3}, {"name", "限时手"}, {"ver", 1}, {"enableSale", true},
          {"hasLastDate", true}, {"price", 100}, {"detail", "七天的手"}},
         {{"id", 6104}, {"type", 31}, {"qa", 4}, {"name", "高级戒指"}, {"ver", 1}, {"level", 30}, {"partName", "戒指"},
          {"buffInfo", "摸牌更快"}}});
  }
  // Shows the card the way the screen does, through the alert layer, and runs a few frames before
  // handing it back.
  SignCellInfoLayerPtr cardOf(int id, long long count, const std::string& note = "") {
    auto card = SignCellInfoLayer::create(pf::Table{{"data", {{"id", id}, {"count", count}}}, {"bottomStr", note}});
    alerts().pushAlertLayer(card);
    frames(0.05);
    return card;
  }
};

// For the time-limited 6102 the count means days: 7 goes into the title instead of a quantity
// line, and the price is 100 * 7 = 700. Item 401 shows no lines despite its count of 88, and an
// unknown id keeps just the quantity under an empty title.
TEST_F(SignCellInfoLayerTest, LinesByItem) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    int id;
    long long count;
    std::string title;
    std::vector<std::string> lines;
    std::optional<std::string> price;
  };
  const std::string gold = "<img src='image/icon/icon_middle_gold.png' scale=0.34 />";
  const std::vector<Case> cases = {
      {101, 1000, "金币", {"数量：1000个"}, std::nullopt},
      {6102, 7, "限时手(7天)", {"装备部位：手型", "装备魅力：0"}, "出售价格：" + gold + "700"},
      {6104, 2, "高级戒指", {"使用等级：<div fontColor=ff0303>30级</div>", "装备部位：戒指", "装备魅力：0", "数量：2个"}, std::nullopt},
      {401, 88, "红包", {}, std::nullopt},
      {99999, 3, "", {"数量：3个"}, std::nullopt},  // not in the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto card = cardOf(c.id, c.count, "第7天签到可领取此物品");
    EXPECT_EQ(card->getTitleText(), c.title);
    EXPECT_EQ(card->getInfoTexts(), c.lines);
    EXPECT_EQ(card->getPriceText(), c.price);
    // Closed before the next case, so that the cards do not pile up.
    card->hide(false);
    frames(0.1);
  }
}

// The card opens on the side with more room. In the equal case the left has 469 and the right 1138
// - 669 = 469, and the tie goes right. At the top, 560 + 300 would pass 640, so the card drops to
// 640 - 300 - 22 = 318.
TEST_F(SignCellInfoLayerTest, PlacedBesideTheRectangleAndKeptBelowTheTop) {
  const pf::Size screen(1138, 640);
  const pf::Size card(SignCellInfoLayer::kWidth, 300);
  struct Case {
    const char* what;
    pf::Rect rect;
    pf::Vec2 corner;
  };
  const std::vector<Case> cases = {
      {"right edge: opens left", {1000, 200, 120, 100}, {1000 - SignCellInfoLayer::kWidth, 200}},
      {"equal room: opens right", {469, 200, 200, 100}, {669, 200}},
      {"left edge: opens right", {10, 100, 100, 100}, {110, 100}},
      {"at the top: 22 below it", {100, 560, 100, 80}, {200, 640 - 300 - 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pf::Vec2 at = SignCellInfoLayer::placeBeside(c.rect, card, screen);
    EXPECT_FLOAT_EQ(at.x, c.corner.x);
    EXPECT_FLOAT_EQ(at.y, c.corner.y);
  }
}

// Any touch closes the card and still reaches what lies below: a tap on a button under it clicks it.
TEST_F(SignCellInfoLayerTest, AnyTouchClosesItAndReachesWhatLiesBelow) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  int clicks = 0;
  auto below = VKButton::createWithNode(pf::Size(80, 80), pf::LayerColor::create(pf::Color4B(200, 0, 0, 255), 80, 80));
  below->setPosition(60, 60);
  below->setClickedListener([&clicks](VKButton&, bool) { ++clicks; });
  controller().getSceneRootLayer()->addChild(below, 50);
  auto card = cardOf(101, 1000, "第7天签到可领取此物品");
  // The rectangle lies far from the button at (60, 60), so the tap below lands well away from the
  // item the card belongs to.
  card->setItemCellRect({900, 300, 138, 156});
  frames(0.05);
  testsupport::screenshot("activity_item_card");
  EXPECT_EQ(testsupport::drawnPlaceholders(*card), std::vector<std::string>{});
  tapOn(*below, 0.2);
  EXPECT_EQ(open<SignCellInfoLayer>(), nullptr);
  // Exactly one click: the touch that closes the card is neither swallowed nor delivered twice.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mj::fixture
