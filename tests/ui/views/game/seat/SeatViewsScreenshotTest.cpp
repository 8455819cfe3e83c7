/*
 * Puts a sheet of tile states, an own hand row and a throw in progress into one picture, then
 * samples two pixels of it. The clock is stopped in the middle of the throw, so the animated hands
 * have to be started together before the step that precedes the screenshot.
 */
#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"
#include "support/HandNotation.h"

namespace mj {
namespace {

using testsupport::ids;

// The 28 entries fill a grid of four rows of seven. The order matters: the pixel checks use
// indexes 10 and 11, which are states 17 and 18.
const int kStates[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 33, 34, 35, 36, 49, 50, 51, 52};

// The own row in a line along the bottom edge.
class OwnLine : public HandCardsNodeBase {
 protected:
  // Slots stand 46 apart, at 40, 86, 132 and so on, and the last one is set off by 14 more. The
  // comma joins both assignments into the loop body.
  void initPosInfo() override {
    for (int i = 0; i < kSlotCount; ++i) records_[i].x = 40 + 46.0f * i + (i == kSlotCount - 1 ? 14 : 0), records_[i].y = 60;
  }
  void initScaleInfo() override {
    for (auto& r : records_) r.scale = 0.56f;
  }
  void initZorderInfo() override {
    for (int i = 0; i < kSlotCount; ++i) records_[i].zorder = i;
  }
};

class SeatViewsScreenshot : public testsupport::SeatViewFixture {};

TEST_F(SeatViewsScreenshot, StatesOwnRowAndAThrowAreReadable) {
  scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -1);
  std::vector<CardNodePtr> shown;
  for (int i = 0; i < 28; ++i) {
    const int state = kStates[i];
    // Since 5 and 34 share no factor, the 28 ids are all different and lie in 1 to 34.
    auto view = CardNode::create(CardData::create(1 + (i * 5) % 34), pf::Table{{"state", state}});
    view->setPosition(60 + 88.0f * (i % 7), 580 - 118.0f * (i / 7));
    view->setShowTingMark(state == 17);
    const auto* row = CardNode::getCardConfigWithState(state);
    // Only states with a positive hux can carry this mark, and of those just the ones at odd
    // indexes, so the sheet can show tiles with and without it.
    view->setShowHuMark(row->hux > 0 && i % 2 == 1);
    scene_->addChild(view);
    shown.push_back(view);
  }
  auto own = HandCardsNodeBase::create<OwnLine>();
  scene_->addChild(own);
  own->setSelfInSeat(true);
  CardDataArr hand;
  for (int id : ids("1w 2w 3w 2s 3s 4s 1t 2t 3t E E Z F B")) hand.push_back(CardData::create(id));
  own->resetData({.handCardDataArr = hand, .lack = 2});

  auto seat = HandNodeBase::create<BottomHandNode>({.id = 1, .adorns = {3101, 3201}, .isHideCard = true});
  auto thrown = HandNodeBase::create<BottomHandNode>({.id = 1, .isHideHand = true});
  // Both hands stand on the same point, one made with isHideCard and the other with isHideHand, so
  // that they combine into one gesture.
  for (const auto& h : {seat, thrown}) {
    h->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    h->setPosition(930, 330);
    scene_->addChild(h, 15);
  }
  auto slot = CardNode::create(nullptr, pf::Table{{"state", 23}});
  thrown->setWillOutCardNode(*slot, CardData::create(32));
  thrown->setLocalZOrder(16);  // over the seat hand, as the discard area stands over the seat layer
  for (const auto& h : {seat, thrown}) h->playAnim();
  step(0.16f);  // frame 4: the tile lands
  const pf::Image shot = testsupport::screenshot("seat_views");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  // The standing own tile shows an ivory face; the face-down own tile shows its green back.
  auto at = [&](const pf::Vec2& p) { return shot.pixel(static_cast<int>(p.x), 640 - static_cast<int>(p.y)); };
  const auto standing = shown[10], hidden = shown[11];
  const auto face = at(standing->convertToWorldSpace(pf::Vec2(20, 30)));
  // The table colour has red 30 and green 100, so a missing tile cannot pass for an ivory face.
  EXPECT_GT(face.r, 200);
  EXPECT_GT(face.g, 200);
  const auto back = at(hidden->convertToWorldSpace(pf::Vec2(40, 60)));
  EXPECT_GT(back.g, back.r + 40);
}

}  // namespace
}  // namespace mj
