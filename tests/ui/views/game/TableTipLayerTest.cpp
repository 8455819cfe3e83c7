// The hints at the top of the table: their timing and which one wins when they meet.
#include "ui/views/game/TableTipLayer.h"

#include <gtest/gtest.h>

#include "ui/views/game/seat/SeatViewFixture.h"

namespace mj {
namespace {

pf::Table row(int id, int priority) {
  return {{"id", id}, {"proiority", priority}, {"showTime", 5}, {"content", "tip " + std::to_string(id)}};
}
const pf::Table kCommon = row(1, 3), kLimited = row(301, 2), kTrigger = row(501, 1), kOtherTrigger = row(502, 1);

class TableTipLayerTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    layer = TableTipLayer::create();
    scene_->addChild(layer, 95);
  }
  // The id of the row on screen, 0 when the layer is free.
  int shownId() const {
    const auto shown = layer->getShowingTipInfo();
    return shown ? shown->value("id", 0) : 0;
  }
  std::string shownText() const { return layer->getTipNode() ? layer->getTipNode()->getTextLabel()->getString() : ""; }

  std::shared_ptr<TableTipLayer> layer;
};

TEST_F(TableTipLayerTest, AnUninterruptedTipSlidesInStaysAndFadesOut) {
  layer->addToast(std::nullopt);
  EXPECT_EQ(shownId(), 0);
  layer->addToast(kCommon);
  ASSERT_NE(layer->getTipNode(), nullptr);
  EXPECT_FLOAT_EQ(layer->getTipNode()->getPositionY(), 70) << "starts above the anchor";
  EXPECT_EQ(layer->getRootNode()->getPosition(), pf::Vec2(569, 640 - 32));
  step(0.25f);
  EXPECT_FLOAT_EQ(layer->getTipNode()->getPositionY(), 0);
  step(5.2f);
  EXPECT_EQ(shownId(), 1) << "5.45 s: still fading";
  step(0.1f);
  EXPECT_EQ(shownId(), 0) << "gone after 0.2 + 5 + 0.3 s";
  EXPECT_EQ(layer->getRootNode()->getChildrenCount(), 0u);
}

TEST_F(TableTipLayerTest, AShownTipYieldsOnlyToATipAsOrMoreImportant) {
  struct Case {
    pf::Table first, second;
    int shownAfter;
  };
  const Case cases[] = {
      {kTrigger, kCommon, 501},        // a common tip during a trigger tip is dropped
      {kTrigger, kLimited, 501},
      {kCommon, kTrigger, 501},        // a trigger tip replaces a common one
      {kTrigger, kOtherTrigger, 502},  // equal priority replaces
      {kLimited, kCommon, 301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.dump() + " then " + c.second.dump());
    layer->addToast(c.first);
    step(1);
    layer->addToast(c.second);
    step(0.5f);  // the shrink of a replaced tip
    step(0.5f);  // and the new one's growth
    EXPECT_EQ(shownId(), c.shownAfter);
    EXPECT_EQ(shownText(), "tip " + std::to_string(c.shownAfter));
    EXPECT_FLOAT_EQ(layer->getTipNode()->getScaleY(), 1);
    step(7);
    ASSERT_EQ(shownId(), 0);
  }
}

TEST_F(TableTipLayerTest, ATipAskedDuringTheSlideInShowsWhenItEnds) {
  layer->addToast(kCommon);
  step(0.05f);
  layer->addToast(kLimited);
  layer->addToast(kTrigger);  // the last one asked during the entry wins
  EXPECT_EQ(shownId(), 1);
  EXPECT_EQ(layer->getRootNode()->getChildrenCount(), 1u);
  step(0.2f);
  EXPECT_LT(layer->getTipNode()->getScaleY(), 1) << "the first tip shrinks away once its entry ended";
  step(0.9f);
  EXPECT_EQ(shownId(), 501);
  EXPECT_FLOAT_EQ(layer->getTipNode()->getScaleY(), 1);
  EXPECT_EQ(layer->getRootNode()->getChildrenCount(), 1u);
}

TEST_F(TableTipLayerTest, AfterTheCloseButtonAnyTipShowsAtOnce) {
  layer->addToast(kTrigger);
  step(1);
  const auto closed = layer->getTipNode();
  tap(closed->getCloseBtn()->convertToWorldSpace(pf::Vec2(30, 30)));
  EXPECT_EQ(shownId(), 0);
  layer->addToast(kCommon);
  EXPECT_EQ(shownId(), 1) << "the layer is free though the closed tip still fades";
  EXPECT_NE(layer->getTipNode(), closed);
  step(0.4f);
  EXPECT_EQ(closed->getParent(), nullptr);
  EXPECT_EQ(layer->getRootNode()->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace mj
