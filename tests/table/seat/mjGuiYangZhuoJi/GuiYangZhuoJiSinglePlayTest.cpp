// Guiyang single-play rounds played headless to their end by three robots and the own seat on
// auto-play: every round ends, won or drawn out, with the tiles, points and gold accounted for.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiOfflineRound.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

// Resets the process-wide AiManager before and after each test, and drops the seeded random source
// so later tests don't draw from it.
class GuiYangZhuoJiSinglePlayTest : public AiRoundTest {
 protected:
  void SetUp() override {
    AiRoundTest::SetUp();
    AiManager::reset();
  }
  void TearDown() override {
    AiManager::reset();
    pf::setRandom(nullptr);
    AiRoundTest::TearDown();
  }
  testsupport::TempDir dir;
};

TEST_F(GuiYangZhuoJiSinglePlayTest, SeededRoundsEndWonOrDrawnWithEverythingAccountedFor) {
  int won = 0;
  int drawn = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    // The trace names the seed of a failing round. Director, message manager and AiManager are
    // process-wide, so they are reset before each round.
    SCOPED_TRACE(seed);
    pf::Director::reset();
    resetMsgManager();
    AiManager::reset();
    pf::setRandom(std::make_shared<pf::Random>(seed));
    std::vector<std::string> events;
    // Only the address of owner matters: it is the key under which both handlers are registered
    // and later removed.
    int owner = 0;
    regMsg(&owner, [&](const std::string& name, const BusPayload&) { events.push_back(name); }, EVENT_ZHUO_JI);
    regMsg(&owner, [&](const std::string& name, const BusPayload&) { events.push_back(name); }, EVENT_SEAT_END);

    const auto result = AiOfflineRound::play(dir.str() + kSeatDataFileName, 3600, kGuiYangZhuoJiGame, 1000000,
                                             kGuiYangZhuoJiSingleHall);
    ASSERT_TRUE(result.ended);
    auto round = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(result.round);
    ASSERT_NE(round, nullptr);
    ASSERT_NE(result.settle, nullptr);

    // Three suits of nine ranks with four copies give 108 tiles. The undealt ones and those of
    // each seat have to add up to it, so a lost or doubled tile shows.
    std::size_t tiles = round->getRemainCount();
    for (const auto& cards : round->getPlayerCardsDataArr()) tiles += cards->getAllCardData().size();
    EXPECT_EQ(tiles, 108u);

    long long points = 0;
    long long gold = 0;
    for (const auto& record : result.settle->getSettlePlayerDataArr()) {
      points += record->getAllPoint();
      gold += record->getDeltaGold();
    }
    EXPECT_EQ(points, 0);
    EXPECT_EQ(gold, 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "DIDSEATEND");
    if (round->getLastActionData()->isWinAction()) {
      ++won;
      // An id of 0 means there is no such card, as on each drawn round; when there is one, its
      // event has to come first, ahead of the end event.
      if (round->getZhuoJiCardId() != 0) {
        EXPECT_EQ(events.front(), "HANDLEZHUOJI");
      }
    } else {
      ++drawn;
      EXPECT_EQ(round->getZhuoJiCardId(), 0);
    }
    // The handlers hold events by reference, and it dies with this pass of the loop.
    unregAllMsg(&owner);
  }
  // Guards the test itself: without both outcomes among the 200 seeds, one of the branches above
  // would go unchecked.
  EXPECT_GT(won, 0);
  EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace mj::aitest
