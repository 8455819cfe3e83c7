/*
 * Covers the arena home's room list and the rank button of its root layer. The room tests build a
 * node from a hand-made record, let one frame pass and then read the highlight, the badge and the
 * glow of its cells. Taps travel from a cell through the list to a recording target that stands
 * where the controller would be. Since the list is built by its first reload only, each case makes
 * a new one. The rank button depends on stored switches and on the unread count in the rank
 * manager, so its test sets those up before it reloads the layer.
 */
#include "ui/views/arena/ArenaHomeRootLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/configs/UmengConfig.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/arena/ArenaHomeRootTarget.h"
#include "ui/views/arena/ArenaRuleAlertLayer.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

// Taps the arena home hands to its controller.
struct HomeTaps : public ArenaHomeRootTarget {
  // Room ids in the order they were tapped, so repeated taps on one room stay visible as separate
  // entries.
  std::vector<int> rooms;
  int rank = 0;
  void arenaHomeRoomListViewDidClickedCell(ArenaHomeRoomListView&, ArenaHomeRoomCell& cell) override {
    rooms.push_back(cell.getRoomId());
  }
  void arenaHomeSceneMenuDidClickedRank(ArenaHomeRootLayer&, VKButton&) override { ++rank; }
};

class ArenaHomeRootLayerTest : public testsupport::ArenaViewFixture {
 protected:
  // Room 5041 gets a different button picture from the rest, so a list holding it mixes two kinds
  // of buttons.
  static pf::Table rooms(std::vector<int> ids) {
    pf::Table list = pf::Table::array();
    for (int id : ids) {
      list.push_back({{"id", id}, {"btnBg", id == 5041 ? "home_btn_fkxz.png" : "home_btn_xlch.png"}, {"tip", "底注:1000"}});
    }
    return list;
  }
  // The selected index counts from 1. Without a most-played room the key is left out, not set to
  // some neutral id.
  static pf::Table roomInfo(std::vector<int> ids, int selected, std::optional<int> zcw = std::nullopt) {
    pf::Table info{{"roomListConfig", rooms(std::move(ids))}, {"selectedRoomIndex", selected}};
    if (zcw) info["zcwRoomId"] = *zcw;
    return info;
  }
  std::shared_ptr<ArenaHomeRoomListView> listOf(const pf::Table& info) {
    auto node = std::make_shared<ArenaHomeRoomNode>();
    addToScene(node);
    node->setRoomTarget(taps_);
    node->reloadView(info);
    // This frame already counts towards the highlight's animation, which is why the glow test
    // starts its clock at 0.016 s.
    step(0.016f);
    return node->getRoomListView();
  }
  static std::vector<bool> highlights(const ArenaHomeRoomListView& list) {
    std::vector<bool> lit;
    // The grid numbers its cells from 1, so entry 0 of the result belongs to cell 1.
    for (int i = 1; i <= static_cast<int>(list.getRows().size()); ++i) {
      lit.push_back(std::static_pointer_cast<ArenaHomeRoomCell>(list.getGrid()->getCell(i))->isAnimPlaying());
    }
    return lit;
  }
  // The index counts from 1 and must name an existing row, as the result is used without a null
  // check.
  static ArenaHomeRoomCell& cell(const ArenaHomeRoomListView& list, int index) {
    return static_cast<ArenaHomeRoomCell&>(*list.getGrid()->getCell(index));
  }
  std::shared_ptr<HomeTaps> taps_ = std::make_shared<HomeTaps>();
};

TEST_F(ArenaHomeRootLayerTest, TheRoomGapFollowsHowManyRoomsFit) {
  struct Case {
    int rooms;
    float height;
    float gap;
    bool centred, scrolls;
  };
  // The list is 350 high. Three rooms of 84 take 252 and leave 98, more than enough for the
  // largest gap of 20, so the group is centred. Three of 100 leave 50, shared out as 50/3 each.
  // Four of 84 leave only 14, too little even for three gaps of 5 (336 + 15 = 351), so the list
  // scrolls.
  const Case cases[] = {
      {3, 84, 20, true, false},
      {3, 100, 50.0f / 3, false, false},
      {4, 84, 5, false, true},
      {5, 84, 5, false, true},
  };
  for (const Case& c : cases) {
    const auto layout = ArenaHomeRoomListView::layoutFor(c.rooms, c.height, ArenaHomeRoomListView::kHeight);
    EXPECT_FLOAT_EQ(layout.gap, c.gap) << c.rooms << " rooms of " << c.height;
    EXPECT_EQ(layout.centred, c.centred) << c.rooms;
    EXPECT_EQ(layout.scrolls, c.scrolls) << c.rooms;
  }
  auto four = listOf(roomInfo({5031, 5041, 5021, 5032}, 1));
  EXPECT_TRUE(four->getGrid()->isScrollEnabled()) << "four rooms scroll in the 350-point list";
  auto three = listOf(roomInfo({5031, 5041, 5021}, 1));
  EXPECT_FALSE(three->getGrid()->isScrollEnabled()) << "three fit";
}

TEST_F(ArenaHomeRootLayerTest, TheListIsBuiltOnceAndALaterReloadChangesNothing) {
  auto list = listOf(roomInfo({5031, 5041, 5021}, 2, 5041));
  EXPECT_EQ(highlights(*list), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(cell(*list, 2).getZCWFlag()) << "the most-played room carries the badge";
  EXPECT_FALSE(cell(*list, 1).getZCWFlag());

  // The new record differs in its rooms, its selection and its most-played room, so taking over
  // any one of them would fail a check below.
  list->reloadView(roomInfo({5021}, 1, 5031));
  step(0.016f);
  EXPECT_EQ(list->getRows().size(), 3u);
  EXPECT_EQ(highlights(*list), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(cell(*list, 1).getZCWFlag());
  EXPECT_EQ(list->getZCWRoomId(), 5041);
}

TEST_F(ArenaHomeRootLayerTest, WithoutAValidSelectionNoRoomIsLitUntilATap) {
  // The two values just outside the valid range of 1 to 3.
  for (int selected : {0, 4}) {
    auto list = listOf(roomInfo({5031, 5041, 5021}, selected, 9999));
    EXPECT_EQ(highlights(*list), (std::vector<bool>(3, false))) << selected;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(cell(*list, i).getZCWFlag()) << "a most-played room not shown has no badge";
  }
}

TEST_F(ArenaHomeRootLayerTest, ATapMovesTheHighlightAndEntersAtOnce) {
  auto list = listOf(roomInfo({5031, 5041, 5021}, 1));
  testsupport::tap(cell(*list, 3));
  // The highlight and the call to the target come from the same tap: no second tap is needed to
  // confirm the room.
  EXPECT_EQ(taps_->rooms, std::vector<int>{5021});
  EXPECT_EQ(highlights(*list), (std::vector<bool>{false, false, true}));

  // By now the streak's 0.6 s are over and the glow is half-way across, so its position differs
  // clearly from the start.
  run(1.1f);
  const pf::Vec2 midway = cell(*list, 3).getGlow()->getPosition();
  list->onCellClicked(cell(*list, 3));
  EXPECT_EQ(taps_->rooms, (std::vector<int>{5021, 5021})) << "the lit room tapped again enters again";
  // Checked with no frame in between, so the restart must put the glow back at once and not on the
  // next update.
  EXPECT_NE(cell(*list, 3).getGlow()->getPosition(), midway) << "and its highlight starts over";
  EXPECT_EQ(highlights(*list), (std::vector<bool>{false, false, true}));
}

// One 3.6 s cycle: the streak goes round the edge in 0.6 s, then the glow sweeps across in 1 s
// during the 3 s pause, and the next cycle starts over.
TEST_F(ArenaHomeRootLayerTest, TheGlowSweepsInThePauseAfterTheStreak) {
  auto list = listOf(roomInfo({5031}, 1));
  const ArenaHomeRoomCell& lit = cell(*list, 1);
  // Taken after the first frame only, while the streak is still running and the glow has not left
  // its place.
  const pf::Vec2 glowStart = lit.getGlow()->getPosition();
  struct Sample {
    float at;  // seconds since the highlight started
    bool glowAway;
  };
  // The last two samples are the first two plus one cycle: 0.3 + 3.6 = 3.9 and 1.1 + 3.6 = 4.7.
  const Sample samples[] = {
      {0.3f, false},  // the streak runs round the edge, the glow waits
      {1.1f, true},   // the glow is half-way across
      {1.9f, false},  // the sweep is over and the glow is back at its start
      {3.9f, false},  // the second cycle's streak runs, the glow waits again
      {4.7f, true},   // and sweeps again
  };
  float now = 0.016f;  // the list's first frame
  for (const Sample& sample : samples) {
    // Runs only the time since the last sample, so the first run is 0.3 - 0.016 s long and the
    // times do not add up.
    run(sample.at - now);
    now = sample.at;
    EXPECT_EQ(lit.getGlow()->getPosition() != glowStart, sample.glowAway) << "glow at " << sample.at << " s";
  }
}

TEST_F(ArenaHomeRootLayerTest, TheRankButtonHidesWhileTheLeaderboardIsOff) {
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigYhfOpen, "0"}});
  auto root = LayerBase::create<ArenaHomeRootLayer>();
  addToScene(root);
  root->setArenaHomeController(taps_);
  auto rankarena = gMgr().getRankarenaManager();
  // A count of 120 is above what the point can show, so its label has to read "99+".
  rankarena->setRankTabData(RankarenaTabData::create({{"id", 3}, {"redPointContent", 120}, {"redPointShowTime", 3600}}));
  // Comes after the data is set, as it works out from that data whether there is something unread.
  rankarena->checkUnreadRedPoint();
  root->updateRankButton();
  // There is an unread count by now, so both being hidden shows that the switch wins over the red
  // point.
  EXPECT_FALSE(root->getRankButton()->isVisible()) << "the ranked-match switch is off";
  EXPECT_FALSE(root->getRankRedPoint()->isVisible());

  setValue(kTestConfig, {{kConfigYhfOpen, "1"}});
  // Changing the stored switch alone is not enough: the layer looks at it again on a reload, and
  // an empty record will do for that.
  root->reloadView(pf::Table::object());
  ASSERT_TRUE(root->getRankButton()->isVisible());
  ASSERT_TRUE(root->getRankRedPoint()->isVisible());
  EXPECT_EQ(root->getRankRedPoint()->getLabel()->getString(), "99+");

  testsupport::tap(*root->getRankButton());
  EXPECT_EQ(taps_->rank, 1);
  EXPECT_FALSE(root->getRankRedPoint()->isVisible());
  // Asks for the red point afresh. Had the tap only hidden the node, the unread count would bring
  // it back here.
  root->reloadRankRedPoint();
  EXPECT_FALSE(root->getRankRedPoint()->isVisible()) << "the point was marked seen";
}

}  // namespace
}  // namespace mj
