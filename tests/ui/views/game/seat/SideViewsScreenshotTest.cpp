#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatOutData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// One seat as a mid-round table shows it: a pung and a concealed kong, the rest of the hand,
// 14 discards with the flag over the latest.
void fillSeat(PlayerCardsNodeBase& seat, int handTiles) {
  seat.setSelfInSeat(true);
  CardDataArr hand;
  for (int i = 0; i < handTiles; ++i) hand.push_back(CardData::create(1 + (i * 4) % 27));
  HandCardsNodeBase::ResetParams params;
  params.handCardDataArr = hand;
  params.isMingCard = seat.getDirection() == kLeftIndex;  // one side lies open, faces up
  seat.getHandCardsNode()->resetData(params);
  seat.getPairListNode()->setPairCardDataArr({PairData::createPeng(12), PairData::createAnGang(30)});
  OutCardsNodeBase::OutDataArr outs;
  for (int i = 0; i < 14; ++i) outs.push_back(std::make_shared<SeatOutData>(1 + (i * 5) % 34, 0));
  seat.getOutCardsNode()->resetData(outs, {}, std::nullopt, false);
  seat.showOutFlag(outs.back()->getCardData());
}

// The world boxes of the seat's tile views that show a tile.
std::vector<pf::Rect> shownBoxes(const PlayerCardsNodeBase& seat) {
  std::vector<pf::Rect> boxes;
  std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
    if (!node.isVisible()) return;
    if (auto* tile = dynamic_cast<const CardNode*>(&node); tile && tile->getCardData()) {
      const pf::Vec2 a = tile->convertToWorldSpace(pf::Vec2(0, 0));
      const pf::Vec2 b = tile->convertToWorldSpace(pf::Vec2(tile->getContentSize().width, tile->getContentSize().height));
      boxes.emplace_back(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
      return;
    }
    for (const auto& child : node.getChildren()) walk(*child);
  };
  walk(seat);
  return boxes;
}

class SideViewsScreenshot : public testsupport::SeatViewFixture {
 public:
  template <class Seat>
  std::shared_ptr<PlayerCardsNodeBase> addSeat(int z, int handTiles) {
    auto seat = PlayerCardsNodeBase::create<Seat>();
    scene_->addChild(seat, z);
    fillSeat(*seat, handTiles);
    return seat;
  }
  void table() { scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -1); }
};

TEST_F(SideViewsScreenshot, EachSideAlone) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<PlayerCardsNodeBase>(SideViewsScreenshot&)> make;
  };
  const Case cases[] = {
      {"side_bottom", [](SideViewsScreenshot& t) { return t.addSeat<BottomPlayerCardsNode>(10, 8); }},
      {"side_right", [](SideViewsScreenshot& t) { return t.addSeat<RightPlayerCardsNode>(9, 7); }},
      {"side_top", [](SideViewsScreenshot& t) { return t.addSeat<TopPlayerCardsNode>(7, 8); }},
      {"side_left", [](SideViewsScreenshot& t) { return t.addSeat<LeftPlayerCardsNode>(8, 7); }},
  };
  for (const Case& c : cases) {
    scene_->removeAllChildren();
    table();
    auto seat = c.make(*this);
    step(0.1f);
    const pf::Image shot = testsupport::screenshot(c.name);
    ASSERT_EQ(shot.width(), 1138);
    ASSERT_EQ(shot.height(), 640);
    // Every tile of the seat stays on the screen.
    const auto boxes = shownBoxes(*seat);
    EXPECT_EQ(boxes.size(), 7u + 14 + 7 + (c.name == std::string("side_bottom") || c.name == std::string("side_top")));
    for (const pf::Rect& box : boxes) {
      EXPECT_GE(box.getMinX(), -0.5) << c.name;
      EXPECT_LE(box.getMaxX(), 1138.5) << c.name;
      EXPECT_GE(box.getMinY(), -0.5) << c.name;
      EXPECT_LE(box.getMaxY(), 640.5) << c.name;
    }
    EXPECT_TRUE(seat->getOutCardsNode()->getOutFlag()->isVisible()) << c.name;
  }
}

TEST_F(SideViewsScreenshot, AllFourTogetherOverlapNowhere) {
  table();
  const std::vector<std::shared_ptr<PlayerCardsNodeBase>> seats = {
      addSeat<BottomPlayerCardsNode>(10, 8), addSeat<RightPlayerCardsNode>(9, 7), addSeat<TopPlayerCardsNode>(7, 8),
      addSeat<LeftPlayerCardsNode>(8, 7)};
  step(0.1f);
  testsupport::screenshot("side_all_four");
  // No tile of one seat lies on a tile of another. The footprints include each tile's edge and
  // shadow, so neighbouring corners of two areas may touch; a tile drawn over another covers far
  // more than a tenth of it.
  auto overlapShare = [](const pf::Rect& a, const pf::Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    if (w <= 0 || h <= 0) return 0.0f;
    return w * h / std::min(a.size.width * a.size.height, b.size.width * b.size.height);
  };
  for (std::size_t i = 0; i < seats.size(); ++i) {
    for (std::size_t j = i + 1; j < seats.size(); ++j) {
      int overlaps = 0;
      for (const pf::Rect& a : shownBoxes(*seats[i]))
        for (const pf::Rect& b : shownBoxes(*seats[j])) {
          overlaps += overlapShare(a, b) > 0.1f;
        }
      EXPECT_EQ(overlaps, 0) << seats[i]->getDirection() << " and " << seats[j]->getDirection();
    }
  }
}

}  // namespace
}  // namespace mj
