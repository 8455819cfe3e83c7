// The table root layer coalesces the table's reloads and holds them back during the deal and the
// end of the round.
#include "ui/views/game/table/GameRootLayerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "platform/engine/Director.h"
#include "ui/views/game/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"
#include "ui/views/game/mjGuoBiao/DaZhongSeatLayer.h"
#include "ui/views/game/mjSiChuan/SiChuanSeatManagerPlayerLayer.h"
#include "ui/views/game/table/GameSingleRootLayer.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

// Drives the table root layer frame by frame and judges it largely by how far its immediate reload
// counter moves. frame(seconds) advances time, so a test reads the counter, makes its calls, lets
// time pass and compares. Tests that need a table past its deal call dealHand() first, while the
// deal tests start the game themselves to catch the layer still dealing. Other cases swap the seat
// layer for another game type, and the parameterised suite at the end rebuilds the root layer
// under a wider window.
class GameRootLayerBaseTest : public TableFixture {};

TEST_F(GameRootLayerBaseTest, TheFourEdgeBarsLieOutsideTheTable) {
  // A bar picture of the wrong shape covered the whole table but a strip.
  const pf::Rect inside(1, 1, 1136, 638);
  int bars = 0;
  for (const pf::NodePtr& child : root_->getChildren()) {
    // The bars are picked out by their z-order of 400 alone, so another root child given that
    // order would be counted as a bar.
    if (child->getLocalZOrder() != 400) continue;
    ++bars;
    const pf::Rect box = child->getBoundingBox();
    // The inner rect spans 1 to 1137 across and 1 to 639 up a 1138 x 640 table. That rim of one
    // unit lets a bar touch the table's edge without failing.
    EXPECT_FALSE(box.intersectsRect(inside)) << "a bar at (" << box.getMidX() << ", " << box.getMidY() << ") is "
                                             << box.size.width << " x " << box.size.height;
  }
  // Without this count the loop would also pass when no child has the order.
  EXPECT_EQ(bars, 4);
}

TEST_F(GameRootLayerBaseTest, TenReloadsInOneFrameGiveOneImmediateReload) {
  dealHand();
  // Dealing the hand has already moved the counter, so the test compares against this reading and
  // not against zero.
  const int before = root_->getImmediateReloadCount();
  for (int i = 0; i < 10; ++i) root_->reloadData();
  EXPECT_EQ(root_->getImmediateReloadCount(), before);
  // The extra millisecond puts the frame just past the delay, so the scheduled reload is due.
  frame(GameRootLayerBase::kReloadDelay + 0.001f);
  EXPECT_EQ(root_->getImmediateReloadCount(), before + 1);
  // A further second shows that none of the other nine calls left a reload waiting.
  frame(1);
  EXPECT_EQ(root_->getImmediateReloadCount(), before + 1);
}

TEST_F(GameRootLayerBaseTest, TheDealRunsAtOnceAndDropsReloadsUntilItEnds) {
  ASSERT_TRUE(single().startGame());
  ASSERT_TRUE(single().getSeatData()->getNeedDeal());
  root_->reloadData();
  EXPECT_TRUE(root_->getIsDealing());
  // No delay has passed yet, so this one comes from the deal running inside reloadData() itself.
  EXPECT_EQ(root_->getImmediateReloadCount(), 1);
  ASSERT_NE(std::dynamic_pointer_cast<DaZhongSeatLayer>(root_->getSeatLayer()), nullptr);
  // The compass spins, then the sides deal; every reload meanwhile is dropped.
  for (int i = 0; i < 200 && root_->getIsDealing(); ++i) {
    root_->reloadData();
    EXPECT_EQ(root_->getImmediateReloadCount(), 1) << "a reload during the deal is dropped";
    frame(0.05f);
  }
  EXPECT_FALSE(root_->getIsDealing());
  // A flag still set would make a later reload deal again, which is how the settling test below
  // starts its deal.
  EXPECT_FALSE(single().getSeatData()->getNeedDeal());
  EXPECT_EQ(root_->getImmediateReloadCount(), 2) << "the end of the deal redraws once";
  frame(0.1f);
  const auto bottom = root_->getSeatLayer()->getPlayerCardsNode(kBottomIndex);
  ASSERT_NE(bottom->getData(), nullptr);
  EXPECT_EQ(bottom->getData()->getUid(), single().getSelfUid());
}

TEST_F(GameRootLayerBaseTest, OneSeatEndPerRoundUntilTheNextDealOrTenSeconds) {
  dealHand();
  int stops = 0;
  regMsg(this, [&stops](const std::string&, const BusPayload&) { ++stops; }, EVENT_STOP_GAMEAI);
  root_->handleSeatEnd();
  root_->handleSeatEnd();
  EXPECT_EQ(stops, 1) << "a second end while settling is ignored";
  EXPECT_TRUE(root_->getIsSettling());
  frame(0.1f);
  // Read after a short frame, so that a redraw brought on by the round's end itself is already in
  // the number.
  const int settled = root_->getImmediateReloadCount();
  root_->reloadData();
  frame(0.1f);
  EXPECT_EQ(root_->getImmediateReloadCount(), settled) << "reloads are dropped while settling";

  // 0.2 s have passed since the first end, so another full kGuardSeconds takes the clock beyond
  // the guard.
  frame(GameRootLayerBase::kGuardSeconds);
  EXPECT_FALSE(root_->getIsSettling()) << "the guard falls after 10 s";

  root_->handleSeatEnd();
  ASSERT_TRUE(root_->getIsSettling());
  // The need-deal flag is what makes the difference: the same reloadData() call was dropped above
  // while settling.
  single().getSeatData()->setNeedDeal(true);
  root_->reloadData();
  EXPECT_FALSE(root_->getIsSettling()) << "a deal clears the settling guard";
  EXPECT_TRUE(root_->getIsDealing());
  // The listener holds a reference to the local stops, so it has to be gone before the body
  // returns.
  unregAllMsg(this);
}

TEST_F(GameRootLayerBaseTest, TheDealingGuardFallsAfterTenSecondsWhenTheDealNeverEnds) {
  ASSERT_TRUE(single().startGame());
  root_->reloadData();
  // The deal end is lost: the layer leaves the screen before it reports.
  root_->getSeatLayer()->onExitTransitionStart();
  // This millisecond counts towards the guard, so the full kGuardSeconds below ends just past it.
  frame(0.001f);
  EXPECT_TRUE(root_->getIsDealing());
  frame(GameRootLayerBase::kGuardSeconds);
  EXPECT_FALSE(root_->getIsDealing());
}

TEST_F(GameRootLayerBaseTest, AGameTypeChangeReplacesTheSeatLayerAndItsSubLayers) {
  dealHand();
  // Holding the old layer keeps its address from being reused, which the inequality check after
  // the swap relies on.
  const auto first = root_->getSeatLayer();
  const auto firstBottom = first->getBottomLayer();
  // The bottom layer hangs directly on the root and not under the seat layer, so a swap must
  // detach it as well.
  ASSERT_EQ(firstBottom->getParent(), root_.get());
  single().didExitScene();
  gMgr().getUserManager()->setBean(20000);
  ASSERT_EQ(single().enterRoomWithId(103, 1031, false), 0);  // a room of another game type
  // A precondition: with an unchanged game type the layer would be kept, as the reloads at the end
  // show.
  ASSERT_NE(single().getGameType(), first->getGameType());
  root_->immediateReloadData(false);
  EXPECT_NE(root_->getSeatLayer(), first);
  EXPECT_EQ(firstBottom->getParent(), nullptr);
  EXPECT_EQ(root_->getSeatLayer()->getGameType(), single().getGameType()) << "the room's variant gets its own layer";
  // The new layer serves that game type from then on: later reloads keep it, so its banner and
  // dialogs keep their target to the end of the hand.
  const auto replaced = root_->getSeatLayer();
  root_->immediateReloadData(false);
  root_->immediateReloadData(true);
  EXPECT_EQ(root_->getSeatLayer(), replaced);
}

// Exposes the factory, to ask it for game types no room offers.
class SeatLayerFactoryProbe : public GameSingleRootLayer {
 public:
  using GameSingleRootLayer::GameSingleRootLayer;
  using GameRootLayerBase::newSeatLayer;
};

TEST_F(GameRootLayerBaseTest, AGameTypeWithoutALayerOfItsOwnGetsTheBase) {
  auto probe = LayerBase::create<SeatLayerFactoryProbe>(gMgr().getGameSingleManager());
  probe->initLayout();
  // No value, 0, 7 and 99 all lead to the base layer, which reports no game type instead of
  // echoing the number asked for.
  for (const std::optional<int> type :
       {std::optional<int>(), std::optional<int>(0), std::optional<int>(7), std::optional<int>(99)}) {
    const auto layer = probe->newSeatLayer(type);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getGameType(), std::nullopt);
    layer->clearLayer();
  }
}

TEST_F(GameRootLayerBaseTest, AfterLeavingTheScreenEveryReloadIsIgnored) {
  dealHand();
  root_->onExitTransitionStart();
  // Read after the exit, so that only the calls below can move the counter.
  const int before = root_->getImmediateReloadCount();
  root_->reloadData();
  // The immediate path skips the delay, so it needs its own refusal once the layer has left.
  root_->immediateReloadData(true);
  frame(1);
  EXPECT_EQ(root_->getImmediateReloadCount(), before);
}

// A variant's table whose overlay has a centre stage for its full-table effects.
struct CentreStageCase {
  const char* name;
  int hallId, roomId;
  // The accessor belongs to each variant's own overlay class, hence a function per case. Its cast
  // to a reference throws if the table built a different overlay.
  std::function<pf::NodePtr(SeatManagerPlayerLayer&)> stage;
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages.
void PrintTo(const CentreStageCase& c, std::ostream* os) { *os << c.name; }

class WideWindowTableTest : public TableFixture, public ::testing::WithParamInterface<CentreStageCase> {
 protected:
  // Hall and room are set first, so that they are in place when the base SetUp runs.
  void SetUp() override {
    hallId_ = GetParam().hallId;
    roomId_ = GetParam().roomId;
    TableFixture::SetUp();
  }
  void TearDown() override {
    // The director is a single shared instance, so the window size has to be put back for the
    // tests that follow.
    auto& director = pf::Director::getInstance();
    director.setFrameSize(pf::Size(1138, 640));
    director.setDesignSize(pf::Size(1138, 640));
    TableFixture::TearDown();
  }
};

// On a window wider than the table the table is centred, and the effects that fill it start from
// the screen's middle.
TEST_P(WideWindowTableTest, TheCentreStageStandsInTheScreensMiddle) {
  auto& director = pf::Director::getInstance();
  director.setFrameSize(pf::Size(1386, 640));
  director.setDesignSize(pf::Size(1138, 640), pf::ResolutionPolicy::FixedHeight);
  const pf::Size screen = director.getWinSize();
  ASSERT_GT(screen.width, 1138);
  // The fixture's root was laid out under the old size. It is replaced after the resize and before
  // the deal, so that the seat layer is built in the new one.
  root_->removeFromParent();
  root_ = LayerBase::create<GameSingleRootLayer>(gMgr().getGameSingleManager());
  root_->initLayout();
  scene_->addChild(root_);
  dealHand();
  ASSERT_NE(root_->getSeatLayer(), nullptr);
  const auto& overlay = root_->getSeatLayer()->getManagerPlayerLayer();
  ASSERT_NE(overlay, nullptr);
  const pf::NodePtr stage = GetParam().stage(*overlay);
  ASSERT_NE(stage, nullptr);
  // The local origin is converted, so the node's own position is tested and not its size. On a
  // screen of 1386 x 640 that is (693, 320), whereas the middle of a table left at the screen's
  // edge would be (569, 320).
  EXPECT_EQ(stage->convertToWorldSpace(pf::Vec2(0, 0)), pf::Vec2(screen.width / 2, screen.height / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, WideWindowTableTest,
    ::testing::Values(CentreStageCase{"BloodFlowing", 103, 1033,
                                      [](SeatManagerPlayerLayer& overlay) {
                                        return dynamic_cast<SiChuanSeatManagerPlayerLayer&>(overlay)
                                            .getCenterActionAnimateNode();
                                      }},
                      CentreStageCase{"Guiyang", 105, 1053,
                                      [](SeatManagerPlayerLayer& overlay) {
                                        return dynamic_cast<GYZJSeatManagerPlayerLayer&>(overlay)
                                            .getCenterActionAnimateNode();
                                      }}),
    [](const ::testing::TestParamInfo<CentreStageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::tabletest
