/*
 * Checks the two record dialogs of private rooms, the standings of the current game and the list
 * of past games, against tables built here. The player, round and threeRounds builders make the
 * game data; openStandings opens the standings by view name, and openRecords puts a list into the
 * running scene and fills it. The expected totals and won rounds follow by hand from the gold
 * values in threeRounds, so a change there moves the expectations of several tests. The WeChat
 * sharing switch is state outside the fixture and is reset around each test.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/CurrentRecordCell.h"
#include "ui/views/private/HistoryRecordAlertLayer.h"
#include "ui/views/private/RecordSummary.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using testsupport::screenshot;
using testsupport::tap;
using testsupport::tapAt;

// Stored as the user's uid in SetUp and placed at index 1 of each player list in threeRounds,
// which is why the tests edit playerList[1] to change the own result.
constexpr std::int64_t kOwnUid = 78;
constexpr std::int64_t kStart = 1767000000;  // a day late in December 2025

// An empty nickname is replaced by one made from the uid, so player(11, 20) is called 玩家11. The
// sex is the uid's parity: 1 for 11, 0 for 78.
pf::Table player(std::int64_t uid, long long gold, const std::string& nickname = "") {
  return {{"uid", uid}, {"nickname", nickname.empty() ? "玩家" + std::to_string(uid) : nickname},
          {"icon", ""}, {"sex", uid % 2}, {"gold", gold}};
}
// An id of 0 or less leaves the field out of the table altogether, which is how the tests get a
// round without a number.
pf::Table round(int id, std::int64_t time, std::vector<pf::Table> players) {
  pf::Table round = {{"time", time}, {"playerList", players}};
  if (id > 0) round["id"] = id;
  return round;
}
// Three rounds of four players, the own player in the second place: totals 30, 0, -10, -20.
pf::Table threeRounds(std::int64_t lastTime = kStart + 1800) {
  // The gold of each round adds up to 0, and per place to 20+20-10=30, 0+10-10=0, -10-20+20=-10
  // and -10-10+0=-20. roundNum is 8 while the list holds three rounds, so a label showing 8 must
  // come from the field and not from a count. Player 11 has the long nickname in the last round
  // only, so a cut name also proves that names are read from there.
  return {{"rid", 5566},
          {"roundNum", 8},
          {"time", kStart},
          {"roundList",
           {round(1, kStart + 600, {player(11, 20), player(kOwnUid, 0), player(13, -10), player(14, -10)}),
            round(2, kStart + 1200, {player(11, 20), player(kOwnUid, 10), player(13, -20), player(14, -10)}),
            round(0, lastTime, {player(11, -10, "一个名字特别特别长的玩家"), player(kOwnUid, -10), player(13, 20), player(14, 0)})}}};
}

// Drops the first character of the frame constant before the lookup, because the cache knows the
// frame without that prefix. The comparison is between frame objects, so both sides must come from
// the same cache.
bool shows(const pf::Sprite& sprite, const char* frame) {
  return sprite.getSpriteFrame() == pf::SpriteFrameCache::getInstance().getSpriteFrameByName(std::string(frame).substr(1));
}

class RoomRecordsTest : public testsupport::ScreenFixture {
 protected:
  // The base fixture comes first because the rest builds on it. enterStore comes last, so the
  // screen is entered with the own uid already stored and the share switch already reset.
  void SetUp() override {
    ScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
    gMgr().getUserDefaultManager();
    setValue(kUid, kOwnUid);
    HistoryRecordAlertLayer::resetShareSwitch();
    enterStore();
  }
  void TearDown() override {
    HistoryRecordAlertLayer::resetShareSwitch();
    AlertViewRegistry::reset();
    // setSharing binds the address of params_, a member that dies with the fixture, so the binding
    // must be dropped here or it would dangle in the next test.
    bindOnlineParamManager(nullptr);
    ScreenFixture::TearDown();
  }
  static AlertViewArgs args(const pf::Table& values) {
    AlertViewArgs args;
    args.params = values;
    return args;
  }
  AlertRootLayer& alerts() { return *app_->getController()->getAlertRootLayer(); }
  // Opens the standings by name, as other code would through the registry. The cast gives null if
  // another kind of view comes back, so the tests assert on the result before using it. One short
  // step of 0.016 s runs a single frame.
  std::shared_ptr<CurrentRecordAlertLayer> openStandings(const pf::Table& values) {
    auto dialog = std::dynamic_pointer_cast<CurrentRecordAlertLayer>(
        alerts().openView(CurrentRecordAlertLayer::kViewName, args(values)));  // no pop-in
    step(0.016f);
    return dialog;
  }
  // Sharing is read from a config table that needs the test config enabled and a param manager
  // bound, so all three are set together. Call it after resetShareSwitch and before the list is
  // made.
  void setSharing(bool on) {
    setValue(kOpenTestConfig, true);
    bindOnlineParamManager(&params_);
    setValue(kTestConfig, pf::Table{{kConfigShareOpenWX, on}});
  }
  // The list is in the scene before it gets its records, and reloadListView must follow
  // setDataSource for the rows to show them. The frame stepped afterwards comes before any row is
  // looked up.
  std::shared_ptr<HistoryRecordAlertLayer> openRecords(std::vector<pf::Table> records) {
    auto list = HistoryRecordAlertLayer::create();
    runningScene().addChild(list, 30);
    list->setDataSource(std::move(records));
    list->reloadListView();
    step(0.016f);
    return list;
  }
  // Casting to a reference throws std::bad_cast for a row of another type, so a wrong row fails
  // the test instead of giving a null pointer.
  static HistoryRecordCell& row(HistoryRecordAlertLayer& list, std::size_t index) {
    return dynamic_cast<HistoryRecordCell&>(*list.getTableView()->cellAtIndex(index));
  }
  OnlineParamManager params_;
};

// Without a game the standings show the room, "-" rounds, no dates, empty heads, no rows and
// four totals of +0; the dialog opens by name as itself.
TEST_F(RoomRecordsTest, StandingsWithoutAGameShowDashAndFourZeroTotals) {
  auto dialog = openStandings(pf::Table{{"rid", 5566}});
  ASSERT_NE(dialog, nullptr) << "made by the registered view, not a stand-in";
  EXPECT_EQ(dialog->getId(), AlertId::kPrivateCurrentRecordAlertLayer);
  EXPECT_EQ(dialog->getRoomLabel()->getString(), "房间:5566");
  EXPECT_EQ(dialog->getRoundNumLabel()->getString(), "局数:-");
  EXPECT_FALSE(dialog->getStartLabel()->isVisible());
  EXPECT_FALSE(dialog->getEndLabel()->isVisible());
  EXPECT_EQ(dialog->getTableView()->getCellsInUse().size(), 0u);
  for (std::size_t place = 0; place < 4; ++place) {
    EXPECT_EQ(dialog->getTotal(place)->getLabel()->getString(), "+0");
    EXPECT_FALSE(dialog->getHead(place)->getNetImage()->isVisible());
    EXPECT_EQ(dialog->getNameLabel(place)->getString(), "");
  }
  // A table without rid shows room 0, so the dialog does not depend on the field being there.
  EXPECT_EQ(openStandings(pf::Table::object())->getRoomLabel()->getString(), "房间:0");
}

// A game: its dates (the end one only for a last round with a time), one row per round with the
// round's gold, the players of the last round and the totals.
TEST_F(RoomRecordsTest, StandingsListTheRoundsAndAddTheTotals) {
  auto dialog = openStandings(pf::Table{{"rid", 5566}, {"game", threeRounds()}});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getRoundNumLabel()->getString(), "局数:8");
  EXPECT_EQ(dialog->getStartLabel()->getString(), RecordSummary::dayText(kStart) + "至");
  EXPECT_TRUE(dialog->getEndLabel()->isVisible());
  // A total of 0 carries a plus sign, as in +0; the other signs follow the sums of threeRounds.
  const char* totals[] = {"+30", "+0", "-10", "-20"};
  for (std::size_t place = 0; place < 4; ++place) {
    EXPECT_EQ(dialog->getTotal(place)->getLabel()->getString(), totals[place]);
    EXPECT_TRUE(dialog->getHead(place)->getNetImage()->isVisible());
  }
  EXPECT_EQ(dialog->getHead(1)->getUid(), kOwnUid);
  EXPECT_NE(dialog->getNameLabel(0)->getString().find("..."), std::string::npos) << "a long name is cut";

  const auto rows = dialog->getTableView()->getCellsInUse();
  ASSERT_EQ(rows.size(), 3u);
  auto& first = dynamic_cast<CurrentRecordCell&>(*rows[0]);
  const std::string date = dateString(kStart + 600);
  // The substring starts at the blank between day and time, not after it, so the expected label
  // has two blanks after 第1局.
  EXPECT_EQ(first.getRoundLabel()->getString(), "第1局 " + date.substr(date.find(' ')));
  EXPECT_EQ(first.getAmount(0)->getLabel()->getString(), "+20");
  EXPECT_EQ(first.getAmount(2)->getLabel()->getString(), "-10");
  // Seven bytes in UTF-8 cover the three of 第, the one digit and the three of 局, so the time
  // behind them stays out of the comparison.
  EXPECT_EQ(dynamic_cast<CurrentRecordCell&>(*rows[2]).getRoundLabel()->getString().substr(0, 7), "第1局")
      << "a round without its number counts as 1";
  screenshot("current_record_dialog");

  // A last round with time 0 counts as having no time, so the end date is hidden while the start
  // date, which comes from the game itself, still shows.
  auto withoutEnd = openStandings(pf::Table{{"rid", 1}, {"game", threeRounds(0)}});
  EXPECT_TRUE(withoutEnd->getStartLabel()->isVisible());
  EXPECT_FALSE(withoutEnd->getEndLabel()->isVisible());
}

// The standings close on the back key and on a tap outside them.
TEST_F(RoomRecordsTest, StandingsCloseOnTheBackKeyAndATapOutside) {
  auto dialog = openStandings(pf::Table{{"rid", 1}});
  pressBack();
  EXPECT_TRUE(dialog->getHiding());
  // The first dialog is still hiding at this point; the step gives it time to go before a second
  // one takes the tap.
  step(0.2f);
  dialog = openStandings(pf::Table{{"rid", 1}});
  tapAt(pf::Vec2(1100, 320));
  EXPECT_TRUE(dialog->getHiding());
}

// The result image: a win only for an own total above 0; a record without rounds, or without the
// player, shows the lose image.
TEST_F(RoomRecordsTest, RowsShowTheWinImageOnlyForAnOwnTotalAboveZero) {
  struct Case {
    const char* name;
    pf::Table game;
    bool win;
  };
  pf::Table evenGame = threeRounds();  // own total 0
  pf::Table winGame = threeRounds();
  // The own gold becomes 5, 10 and -10, a total of 5, just enough for the win image.
  winGame["roundList"][0]["playerList"][1]["gold"] = 5;
  pf::Table strangerGame = threeRounds();
  // The uid has to change in every round, otherwise the own player would still be found in one of
  // them.
  for (auto& r : strangerGame["roundList"]) r["playerList"][1]["uid"] = 99;
  const Case cases[] = {{"total 0", evenGame, false},
                        {"total 5", winGame, true},
                        {"not a player", strangerGame, false},
                        {"no rounds", pf::Table{{"rid", 7}, {"roundNum", 4}, {"time", kStart}}, false}};
  std::vector<pf::Table> records;
  // Records go in with the order of the cases, so the case index is also the row index below.
  for (const Case& c : cases) records.push_back(c.game);
  auto list = openRecords(records);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    HistoryRecordCell& cell = row(*list, i);
    EXPECT_EQ(cell.getIsWin(), cases[i].win);
    EXPECT_TRUE(shows(*cell.getResultImage(), cases[i].win ? HistoryRecordCell::kWinImage : HistoryRecordCell::kLoseImage));
  }
  // Room and date come from the record's own fields, so they show even without a round list.
  HistoryRecordCell& empty = row(*list, 3);
  EXPECT_EQ(empty.getRoomLabel()->getString(), "房间:7");
  EXPECT_EQ(empty.getDateLabel()->getString(), RecordSummary::dayText(kStart));
}

// Won rounds count rounds of 0 or more; a reused row shows 0 where its new record has no won round.
TEST_F(RoomRecordsTest, RowsCountWonRoundsAlsoInAReusedRow) {
  auto list = openRecords({threeRounds()});
  HistoryRecordCell& cell = row(*list, 0);
  // By place the gold is 20, 20, -10, then 0, 10, -10, then -10, -20, 20, then -10, -10, 0. A
  // round of exactly 0 counts as won, which gives 2, 2, 1 and 1.
  const char* wins[] = {"胜局: 2 局", "胜局: 2 局", "胜局: 1 局", "胜局: 1 局"};
  const char* totals[] = {"+30", "+0", "-10", "-20"};
  for (std::size_t place = 0; place < 4; ++place) {
    EXPECT_EQ(cell.getWinLabel(place)->getString(), wins[place]);
    EXPECT_EQ(cell.getTotalTitle(place)->getString() + cell.getTotal(place)->getLabel()->getString(),
              std::string("统计: ") + totals[place]);
  }
  pf::Table losing = threeRounds();
  // Three rounds of -5 leave the first place with no won round and a total of -15.
  for (auto& r : losing["roundList"]) r["playerList"][0]["gold"] = -5;
  list->setDataSource({losing});
  list->reloadListView();
  HistoryRecordCell& reused = row(*list, 0);
  // Comparing addresses proves that the same cell object came back, so the 2 won rounds it showed
  // before had to be overwritten and not merely left unset.
  EXPECT_EQ(&reused, &cell);
  EXPECT_EQ(reused.getWinLabel(0)->getString(), "胜局: 0 局");
  EXPECT_EQ(reused.getTotal(0)->getLabel()->getString(), "-15");

  list->setDataSource({pf::Table{{"rid", 3}, {"roundNum", 2}, {"time", kStart}}});
  list->reloadListView();
  EXPECT_FALSE(row(*list, 0).getWinLabel(0)->isVisible()) << "a record without rounds leaves the places empty";
  EXPECT_EQ(row(*list, 0).getNameLabel(0)->getString(), "");
}

// The share button is there only with WeChat sharing on; both buttons reach the list's target with
// the row.
TEST_F(RoomRecordsTest, TheShareButtonFollowsTheWeChatSwitch) {
  // Notes the callback and the rid of the row's record, so a button wired to the wrong row shows
  // up as another number. A numeric rid is dumped without quotes, as in "view 5566".
  struct Hall : HistoryRecordAlertTarget {
    void recordCellDidViewClicked(HistoryRecordAlertLayer&, HistoryRecordCell& cell) override {
      calls.push_back("view " + cell.getDataSource()["rid"].dump());
    }
    void recordCellDidShareClicked(HistoryRecordAlertLayer&, HistoryRecordCell& cell) override {
      calls.push_back("share " + cell.getDataSource()["rid"].dump());
    }
    std::vector<std::string> calls;
  };
  for (bool sharing : {false, true}) {
    SCOPED_TRACE(sharing);
    // The reset has to come before each new setting, since a switch value kept from the first pass
    // would hide the change in the second.
    HistoryRecordAlertLayer::resetShareSwitch();
    setSharing(sharing);
    auto hall = std::make_shared<Hall>();
    std::vector<pf::Table> records;
    for (int i = 0; i < 5; ++i) {
      pf::Table game = threeRounds();
      game["rid"] = 5566 + i;
      // Gives the second row an own total of 5+10-10=5, so the screenshot holds both a won and a
      // lost record.
      if (i == 1) game["roundList"][0]["playerList"][1]["gold"] = 5;
      records.push_back(game);
    }
    auto list = openRecords(records);
    list->setTarget(hall);
    HistoryRecordCell& cell = row(*list, 0);
    // With sharing off the button is not created at all, so the pointer is null and must not be
    // tapped.
    EXPECT_EQ(cell.getShareButton() != nullptr, sharing);
    tap(*cell.getViewButton()->getButton());
    if (sharing) tap(*cell.getShareButton()->getButton());
    const std::vector<std::string> expected = sharing ? std::vector<std::string>{"view 5566", "share 5566"}
                                                      : std::vector<std::string>{"view 5566"};
    EXPECT_EQ(hall->calls, expected);
    if (sharing) screenshot("history_record_list");
    tap(*list->getFrameNode()->getCloseNode()->getChildren().front());
    step(0.05f);
    EXPECT_EQ(list->getParent(), nullptr) << "the close button closes the list";
  }
  // Both keys were written by setSharing and are stored outside the fixture; nulling them keeps
  // the switch from reaching other tests.
  setValue(kOpenTestConfig, nullptr);
  setValue(kTestConfig, nullptr);
}

}  // namespace
}  // namespace mj
