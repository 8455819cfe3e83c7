// The home screen's arena button against the local hall's whole world, with the arena switched on
// as the hall's program does it: the arena season board's red point stands on the button with what
// the board's tab gives it, until the player has looked at the board.
#include <gtest/gtest.h>

#include "services/models/arena/ArenaManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "ui/controllers/HallClientFixture.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/home/HomeMenuNode.h"

namespace mj::fixture {
namespace {

class HomeArenaEndToEndTest : public HallClientFixture {
 protected:
  void SetUp() override {
    HallClientFixture::SetUp();
    VKData()[ArenaManager::kArenaOpenKey] = true;
  }
  void TearDown() override {
    VKData().erase(ArenaManager::kArenaOpenKey);
    HallClientFixture::TearDown();
  }
  static const std::shared_ptr<RedPointNode>& arenaPoint() { return homeController()->getHomeMenu()->getArenaRedPoint(); }
};

TEST_F(HomeArenaEndToEndTest, TheArenaButtonCarriesTheSeasonBoardsRedPointUntilTheBoardIsSeen) {
  ASSERT_NO_FATAL_FAILURE(logInAtHome());
  ASSERT_NE(homeController()->getHomeMenu()->getArenaButton(), nullptr) << "the arena is switched on";
  ASSERT_NE(arenaPoint(), nullptr);
  ASSERT_TRUE(framesUntil([] { return arenaPoint()->isVisible(); }, 64 * 3)) << "the board's tab came with its point";
  ASSERT_NE(arenaPoint()->getLabel(), nullptr);
  EXPECT_EQ(arenaPoint()->getLabel()->getString(), "新");
  homeController()->getGuideRootLayer()->removeGuideLayer();  // the first-time guide would cover it
  frames(0.1);
  testsupport::screenshot("home_arena_red_point");

  // The player looks at the board; the next answer of its tab leaves the point away.
  auto board = gMgr().getRankarenaManager();
  board->checkUnreadRedPoint(true);
  ASSERT_TRUE(board->requestRankArenaInfoConfig().ok);
  EXPECT_TRUE(framesUntil([] { return !arenaPoint()->isVisible(); }, 64 * 3));
}

}  // namespace
}  // namespace mj::fixture
