// The ranked match end to end, headless on the virtual clock against the loopback server: from the
// home screen's button to the model's page, paging the standings, signing up and entering the
// model's hall.
#include <gtest/gtest.h>

#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "ui/controllers/HomeController.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/home/HomeRootLayer.h"
#include "ui/views/rank/RankScreenFixture.h"
#include "ui/views/rankmatch/RankmatchContentNode.h"
#include "ui/views/rankmatch/RankmatchModelCell.h"

namespace mj::fixture {
namespace {

class RankmatchEndToEndTest : public RankScreenFixture {
 protected:
  static std::vector<std::string> events(int id) {
    std::vector<std::string> labels;
    for (const auto& event : gMgr().getSTManager()->getAllEvent()) {
      if (event.id == id) labels.push_back(event.label);
    }
    return labels;
  }
};

// The statistics of a tap in the leaderboard name the round the player is signed up for and his
// rank, from the ranked-match profile the server gave.
TEST_F(RankmatchEndToEndTest, ATapInTheLeaderboardIsReportedWithTheProfilesRoundAndRank) {
  gMgr().getSTManager()->startSendEventScheduler();  // as at start-up; events stay queued where the test reads them
  ASSERT_NO_FATAL_FAILURE(logInWithTournament({{"modelId", kModel}, {"roundId", kRound2}, {"rank", 7}}));
  ASSERT_TRUE(framesUntil([] { return matches().getProfileData() && matches().getProfileData()->getRoundId() == kRound2; }));
  auto board = openBoard(kModel);
  ASSERT_TRUE(board);
  frames(1.0);
  auto page = std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer());
  ASSERT_TRUE(page && page->getRuleButton());
  tapOn(*page->getRuleButton());
  const auto labels = events(kLERankmatchAlertClicked);
  ASSERT_FALSE(labels.empty());
  const std::string tail = ";规则;" + std::to_string(kRound2) + ";7";  // after the player's gold
  EXPECT_EQ(labels.back().substr(labels.back().size() - std::min(labels.back().size(), tail.size())), tail) << labels.back();
}

TEST_F(RankmatchEndToEndTest, FromTheHomeButtonThroughPagingAndSignUpToTheModelsHall) {
  ASSERT_NO_FATAL_FAILURE(logInWithTournament());
  setValue(kIsGuest, false);  // a bound account: a guest gets the login hint instead
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  frames(3.0);
  alerts().popAllAlertLayer(true);
  frames(0.5);
  auto* home = dynamic_cast<HomeController*>(&controller());
  ASSERT_TRUE(home);
  auto root = home->getHomeRootLayer();
  ASSERT_TRUE(root && root->getHomeMenu());
  // The home screen places its ranked-match button itself once the tournament is known.
  const VKButtonPtr& button = root->getHomeMenu()->getRankmatchButton();
  ASSERT_TRUE(button && button->isVisible());
  tapOn(*button, 0.6);

  auto board = open<RankAlertLayer>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->getSelectedTabId(), kModel) << "a profile without a model opens the first model";
  auto page = std::dynamic_pointer_cast<RankmatchContentNode>(board->getCurrentContentLayer());
  ASSERT_TRUE(page);
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 10; }));

  auto& table = *page->getRankList()->getTableView();
  // Scrolled down row by row to the end of what is loaded, as a finger would.
  for (float y = table.getInnerContainerPosition().y; y <= 0; y += 44) {
    table.setInnerContainerPosition(pf::Vec2(0, y));
    frame(1.0f / 64);
  }
  ASSERT_TRUE(framesUntil([&] { return page->getRankList()->getDataSource().size() == 20; })) << "the next page came";
  EXPECT_EQ(server->receivedNamed("rankmatch_get_rank_list")[1].record.value("roundId", 0), kRound2);

  auto cell = std::dynamic_pointer_cast<RankmatchModelCell>(board->getTabMenuNode()->getSelectedCell());
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->getBadge()->isVisible());
  ASSERT_EQ(page->getSelfNode()->getSignupButton()->getTitleForState(kNormalButtonState).value_or(""), "报   名");
  tapOn(*page->getSelfNode()->getSignupButton());
  ASSERT_TRUE(framesUntil([&] { return page->getSelfNode()->getEnterButton()->isVisible(); }));
  cell = std::dynamic_pointer_cast<RankmatchModelCell>(board->getTabMenuNode()->getSelectedCell());
  EXPECT_TRUE(cell->getBadge()->isVisible()) << "the badge follows the sign-up";
  EXPECT_EQ(page->getSelfNode()->getEnterButton()->getTitleForState(kNormalButtonState).value_or(""), "进   入");

  tapOn(*page->getSelfNode()->getEnterButton(), 0.3);
  const RoomData* room = gMgr().getGameOnlineManager()->getRoomData();
  ASSERT_TRUE(room) << "a room of the model's hall was picked";
  EXPECT_EQ(room->getHallId(), 201);
}

}  // namespace
}  // namespace mj::fixture
