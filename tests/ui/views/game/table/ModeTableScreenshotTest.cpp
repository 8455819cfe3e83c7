// Pictures of the two mode tables as a player sees them: the online table after a round with the
// four settlement cards counting and the rank-match panel ranking, and the single-play table with
// its winnable-tiles button, the bean-package entry and the bean-relief dialog.
#include <gtest/gtest.h>

#include "services/models/rank/RankManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/OnlineSettleCell.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"
#include "ui/views/game/table/GameSingleUiLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/Screenshot.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj::tabletest {
namespace {

struct RankmatchOn : RankManager {
  bool isNeedShowOnlineSeatRankmatchButton() override { return true; }
};

// A ranked match whose player stands third in a running round.
struct ThirdPlace : RankmatchManager {
  pf::Table getSeatUIData() const override {
    return {{"matchName", "周末<大>赛"}, {"signupHallIds", {201}}, {"startTimestamp", 0},   {"status", 1},
            {"rank", 3},             {"value", 1280},          {"previousRank", 2},     {"previousValue", 1500},
            {"valueFormat", "积分%s"}};
  }
};

class ModeTableScreenshotTest : public ModeTableFixture {};

TEST_F(ModeTableScreenshotTest, TheOnlineTableAfterARoundCountsFourRowsBesideTheRankingPanel) {
  replace<RankmatchOn, RankManager>(kRankManagerPath);
  replace<ThirdPlace, RankmatchManager>(kRankmatchManagerPath);
  enterOnline(2012, 40000);
  auto& overlay = dynamic_cast<GameOnlineUiLayer&>(*root().getUiLayer());
  ASSERT_TRUE(overlay.getRankmatchInfoNode()->isVisible());
  EXPECT_FALSE(overlay.getTreasureChestNode()->isVisible()) << "the chest gives the corner to the panel";
  EXPECT_EQ(overlay.getRankmatchInfoNode()->getState(), GameRankmatchInfoNode::State::kRanking);

  SeatLocalSettleData::RowArr rows;
  const long long changes[] = {2500000, -800000, -1200000, -500000};
  for (int i = 0; i < 4; ++i) {
    pf::Table row{{"uid", 100 + i},           {"nickname", "玩家" + std::to_string(i + 1)},
                  {"winStatus", changes[i] > 0 ? 1 : -1}, {"deltaGold", changes[i]},
                  {"deltaExp", 120000000},     {"beClear", i == 2}};
    if (i == 0) row.update(pf::Table{{"addGold", 50000}, {"addExp", 3000}, {"currentWins", 3}});
    rows.push_back(SeatLocalSettlePlayerData::create(row));
  }
  auto settle = std::make_shared<SeatLocalSettleData>(100, nullptr, 1, rows);
  auto screen = SettleLayer::create(pf::Table{{"settleCellName", OnlineSettleCell::kClassName}}, settle);
  ModeTableFixture::screen().getAlertRootLayer()->pushAlertLayer(screen);
  for (int i = 0; i < 60; ++i) step(1.0f / 30);  // the cards fly in and start counting
  testsupport::screenshot("table_online_after_round");
}

// On a table of four the panel takes the top-left corner and the rules button stands right of it,
// both clear of every seat's head.
TEST_F(ModeTableScreenshotTest, TheRankingPanelAndTheRulesButtonLeaveEveryHeadInSight) {
  replace<RankmatchOn, RankManager>(kRankManagerPath);
  replace<ThirdPlace, RankmatchManager>(kRankmatchManagerPath);
  enterOnline(2031, 40000, 203);
  auto& overlay = dynamic_cast<GameOnlineUiLayer&>(*root().getUiLayer());
  ASSERT_TRUE(overlay.getRankmatchInfoNode()->isVisible());
  ASSERT_TRUE(overlay.getQuestionButton()->isVisible());
  // The panel's frame, inside the margin that its pressed scale needs.
  pf::Rect panel = screenBox(*overlay.getRankmatchInfoNode());
  const float margin = (GameRankmatchInfoNode::kWidth - GameRankmatchInfoNode::kFrameWidth) / 2;
  panel = pf::Rect(panel.getMinX() + margin, panel.getMinY() + margin, panel.size.width - 2 * margin,
                   panel.size.height - 2 * margin);
  const pf::Rect question = screenBox(*overlay.getQuestionButton());
  EXPECT_GE(panel.getMinX(), 0);
  EXPECT_LE(panel.getMaxY(), 640);
  EXPECT_LE(panel.getMaxX(), question.getMinX()) << "the rules button stands beside the panel";
  auto& players = *overlay.getPlayerLayer();
  ASSERT_EQ(players.getDirectionList().size(), 4u);
  for (int direction : players.getDirectionList()) {
    SCOPED_TRACE(direction);
    const pf::Rect head = screenBox(*players.getHeadNode(direction));
    EXPECT_FALSE(head.intersectsRect(panel));
    EXPECT_FALSE(head.intersectsRect(question));
  }
  testsupport::screenshot("table_rank_panel_beside_the_heads");
}

TEST_F(ModeTableScreenshotTest, TheSingleTableShowsItsButtonsAndTheBeanRelief) {
  using namespace test;
  packages_->beanPackages = pf::Table::array({{{"gid", 601}}});
  setSingleRelief(1);
  enterSingle(1021, 5000);
  auto& overlay = dynamic_cast<GameSingleUiLayer&>(*root().getUiLayer());
  ASSERT_NE(overlay.getBeanPackageNode(), nullptr);
  ASSERT_TRUE(single().startGame());
  useFixtureDeal(ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1t 1t 2t 3t"),
                 {ids("E S W N 1w 2w 3w 5t 6t 7t 1s 2s 3s 9s")});
  settle();
  for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
  step(0.1f);
  ASSERT_TRUE(overlay.getKehupaiButton()->isVisible());
  tap(*overlay.getKehupaiButton());
  step(0.05f);
  EXPECT_TRUE(root().getSeatLayer()->isVisibleTingGroup()) << "the button shows the winnable tiles";
  RewardAlertOpeners(*ModeTableFixture::screen().getAlertRootLayer()).showSingleRelief();
  settle();
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kBeanRelief});
  testsupport::screenshot("table_single_buttons_relief");

  // The bean-package entry opens the bean packs.
  for (const auto& alert : ModeTableFixture::screen().getAlertRootLayer()->getAlertArr()) alert->hide(false);
  settle();
  tap(*overlay.getBeanPackageNode()->getButton());
  step(0.05f);
  EXPECT_EQ(dialogs(), std::vector<int>{AlertId::kBeanPackage});
}

}  // namespace
}  // namespace mj::tabletest
