// What every mode manager shares: room entry by money, the hand-over of round models and the
// table tips under their limits.
#include "table/games/GameManagerBase.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManagerFixture.h"
#include "services/models/user/UserManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj::test {
namespace {

// The fixture gives the tests two managers to drive: the single-play one through single(), and the
// online one taken from the registry. Both read the money from the user manager and keep their tip
// counters in VKData, so what one step stores is there for the next.
class GameManagerBaseTest : public SeatRoundTest {
 protected:
  void SetUp() override {
    SeatRoundTest::SetUp();
    testsupport::useSourceResources();
    useTempUserData();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  // Builds one row of a tip table. In the tests below type 1 comes back from getCommonTip, type 2
  // from getLimitTimeTip and type 3 from getTriggerTip. A smaller priority number is the more
  // important one: a tip of 1 on screen holds back a tip of 2.
  static pf::Table tip(int id, int type, int priority, bool forSingle = true) {
    return {{"id", id}, {"typeId", type}, {"content", "tip " + std::to_string(id)}, {"proiority", priority},
            {"showTime", 3}, {"single", forSingle}};
  }
};

TEST_F(GameManagerBaseTest, TheGoldCheckRefusesWithoutChangingAndQuickEntryFallsBackToTheLowestRoom) {
  struct Case {
    const char* what;
    long long beans;
    int room;
    bool check;
    std::optional<int> status;
    bool entered;
  };
  // Room 1012 takes 5000 and refuses 4999, so its minimum is inclusive. The status is -1 below the
  // range, 0 inside it and 1 above it, and is reported whether or not the check is on; the check
  // decides whether a misfit still enters.
  const Case cases[] = {
      {"too poor, checked", 4999, 1012, true, -1, false},
      {"too rich, checked", 120000, 1012, true, 1, false},
      {"too rich, unchecked: entered anyway", 120000, 1012, false, 1, true},
      {"fits", 5000, 1012, true, 0, true},
  };
  for (const Case& c : cases) {
    // Without dropping the record, an entry made by the case before would make a refusal look like
    // an entry.
    single().setGameRoomData(nullptr);
    gMgr().getUserManager()->setBean(c.beans);
    EXPECT_EQ(single().enterRoomWithId(101, c.room, c.check), c.status) << c.what;
    EXPECT_EQ(single().getGameRoomData() != nullptr, c.entered) << c.what;
  }
  // With 10 beans no room fits, yet the player still lands in 1011: the -1 tells that he is too
  // poor there, not that the entry failed.
  gMgr().getUserManager()->setBean(10);
  EXPECT_EQ(single().quickEnterRoomWithHallId(101, false), -1) << "below every minimum";
  EXPECT_EQ(single().getRoomData()->getRoomId(), 1011);
  gMgr().getUserManager()->setBean(50000);  // exactly 1011's maximum: too rich there
  // The maximum is exclusive, unlike the minimum: 50000 already counts as too rich for 1011, so
  // two neighbouring ranges can meet at one number without overlapping.
  EXPECT_EQ(single().getRoomData()->statusWithGold(50000), 1);
  EXPECT_EQ(single().quickEnterRoomWithHallId(101, false), 0);
  EXPECT_EQ(single().getRoomData()->getRoomId(), 1014) << "the highest room whose range holds it";
  EXPECT_FALSE(single().isMaxRoom());
  gMgr().getUserManager()->setBean(2000000);
  EXPECT_EQ(single().quickEnterRoomWithHallId(101, false), 0);
  EXPECT_TRUE(single().isMaxRoom());
  // An unknown room gives no status at all, which keeps it apart from -1, 0 and 1, even with the
  // gold check off.
  EXPECT_EQ(single().enterRoomWithId(101, 1099, false), std::nullopt);
  // The quick-entry halls of the modes are outside the catalogue.
  EXPECT_EQ(single().quickEnterRoom(false), std::nullopt);
  EXPECT_EQ(gMgr().getGameOnlineManager()->quickEnterRoom(false), std::nullopt);
}

TEST_F(GameManagerBaseTest, TheSameModelTwiceChangesNothingAndNoneKeepsTheRecord) {
  auto online = gMgr().getGameOnlineManager();
  pf::Table table = seatTable({kOwnUid, 11, 12, 13}, {}, kOwnUid, gameStart());
  table["room"] = {{"hall", 202}, {"room", 2022}, {"base", 2000}};
  table["gameId"] = 9;
  auto round = SeatData::create(table);
  online->setSeatData(round);
  // Kept as a pointer, so the comparisons below ask whether it is still the same record object and
  // not merely an equal one.
  const auto record = online->getGameRoomData();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(online->getIsWeakGame());
  EXPECT_EQ(online->getPlayerDataArr()->front(), round->getPlayerDataArr().front()) << "shared with the model";
  EXPECT_EQ(online->getRoomData()->getRoomId(), 2022);
  // Handing over the identical model must not build a new record, or whoever holds the old one
  // would be left with a stale object.
  online->setSeatData(round);
  EXPECT_EQ(online->getGameRoomData(), record);
  // Taking the model away leaves the room record in place, while the weak-game mark falls back to
  // false with the model gone.
  online->setSeatData(nullptr);
  EXPECT_EQ(online->getGameRoomData(), record);
  EXPECT_FALSE(online->getIsWeakGame());
  EXPECT_EQ(online->getSelfUid(), kOwnUid);
  EXPECT_EQ(single().getSelfUid(), kSelfRobotId);
  EXPECT_TRUE(single().getIsSingle());
  EXPECT_FALSE(online->getIsSingle());
}

TEST_F(GameManagerBaseTest, AtMostFourCommonTipsAreEverShown) {
  single().setTableTipConfig(pf::Table::array({tip(1, 1, 3), tip(2, 1, 3), tip(3, 3, 1)}));
  int shown = 0;
  // has_value() adds 0 or 1, so ten requests sum to the number of tips really given.
  for (int i = 0; i < 10; ++i) shown += single().getCommonTip().has_value();
  EXPECT_EQ(shown, 4);
  // The trigger tip is looked up by its id and still answers after the common tips have run out.
  EXPECT_EQ(single().getTriggerTip(3)->value("content", ""), "tip 3");
  EXPECT_EQ(single().getTriggerTip(4), std::nullopt);

  // Starts again from empty stored data, so that the missing tip below comes from the table and
  // not from the four tips counted above.
  resetVKData();
  // The second row is not meant for single play, which leaves one usable common tip.
  single().setTableTipConfig(pf::Table::array({tip(1, 1, 3), tip(2, 1, 3, false)}));
  EXPECT_EQ(single().getCommonTip(), std::nullopt) << "one common tip for single play is never shown";
}

TEST_F(GameManagerBaseTest, ALimitedTimeTipShowsOnceAndALessImportantOneYieldsToTheTipOnScreen) {
  auto online = gMgr().getGameOnlineManager();
  EXPECT_EQ(online->getLimitTimeTip(std::nullopt), std::nullopt) << "no round model";
  // Each call hands over a new model. The game id tells one round from the next, and game type 2
  // is the key "2" under which the tip record is stored.
  const auto roundOfGame = [&](long long gameId) {
    pf::Table table = seatTable({kOwnUid, 1000002, 1000003, 1000004}, {}, kOwnUid, gameStart());
    table["room"] = {{"hall", 202}, {"room", 2022}, {"base", 2000}, {"gameType", 2}};
    table["gameId"] = gameId;
    online->setSeatData(SeatData::create(table));
  };
  online->setTableTipConfig(pf::Table::array({tip(7, 2, 2)}));
  roundOfGame(100);
  const pf::Table onScreen = tip(1, 3, 1);
  EXPECT_EQ(online->getLimitTimeTip(onScreen), std::nullopt) << "the trigger tip on screen is more important";
  EXPECT_FALSE(VKData().contains("gameTypeLimitTimeTipDayTimes")) << "a refused fresh record is not stored";

  std::vector<bool> shown;
  // Game 100 is asked twice to cover a repeat within one round; 101 and 102 show that a new round
  // does not bring the single tip back.
  for (long long game : {100, 100, 101, 102}) {
    roundOfGame(game);
    shown.push_back(online->getLimitTimeTip(std::nullopt).has_value());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false})) << "a one-row list shows its tip once";
  EXPECT_EQ(VKData()["gameTypeLimitTimeTipDayTimes"]["2"]["lastId"], 7);
}

// A record of a game type not played for more than the reset days starts over as a fresh record,
// which is stored only with a tip shown: a tip refused for the one on screen leaves the old record
// in place, and the next tip of the game starts the count of its tips from the beginning.
TEST_F(GameManagerBaseTest, ARecordThatStartsOverIsStoredOnlyWithATipShown) {
  auto online = gMgr().getGameOnlineManager();
  pf::Table table = seatTable({kOwnUid, 1000002, 1000003, 1000004}, {}, kOwnUid, gameStart());
  table["room"] = {{"hall", 202}, {"room", 2022}, {"base", 2000}, {"gameType", 2}};
  table["gameId"] = 100;
  online->setSeatData(SeatData::create(table));
  online->setTableTipConfig(pf::Table::array({tip(7, 2, 2), tip(8, 2, 2), tip(9, 2, 2), tip(10, 2, 2)}));
  const long long longAgo = VKTime::GetCurrentTime() - 10 * 86400;
  // The record names game 100, the same as the round in play, so the restart can come from its age
  // alone. Had it been continued, its lastId of 7 would make 8 the next tip; the list below begins
  // with 7 again.
  const pf::Table old = {{"day", 1},     {"dayTimes", 1},          {"gameId", 100}, {"lastId", 7},
                         {"times", 1}, {"lastPlayTime", longAgo}, {"time", longAgo}};
  VKData()["gameTypeLimitTimeTipDayTimes"]["2"] = old;
  EXPECT_EQ(online->getLimitTimeTip(tip(1, 3, 1)), std::nullopt) << "the trigger tip on screen is more important";
  // The whole record is compared, so a refused tip may not touch even its day or time.
  EXPECT_EQ(VKData()["gameTypeLimitTimeTipDayTimes"]["2"], old);

  std::vector<long long> shown;
  // Six requests against an expected four tips: the last two must come back empty.
  for (int i = 0; i < 6; ++i) {
    if (const auto next = online->getLimitTimeTip(std::nullopt)) shown.push_back(next->value("id", 0LL));
  }
  EXPECT_EQ(shown, (std::vector<long long>{7, 8, 9, 10})) << "one more than the tips per game, from the first";
}

TEST_F(GameManagerBaseTest, TheShippedTriggerTipsAnswerOnlyInTheirHalls) {
  auto online = gMgr().getGameOnlineManager();
  // The room id is derived from the hall: 205 gives 2051. No tip table is set in this test, so the
  // rows are the manager's own configuration.
  const auto roundInHall = [&](int hall, int gameType) {
    pf::Table table = seatTable({kOwnUid, 1000002, 1000003, 1000004}, {}, kOwnUid, gameStart());
    table["room"] = {{"hall", hall}, {"room", hall * 10 + 1}, {"base", 2000}, {"gameType", gameType}};
    online->setSeatData(SeatData::create(table));
  };
  struct Case {
    int hall, gameType, tipId;
    bool found;
  };
  // Common and limited-times rows are no trigger tips.
  const Case cases[] = {{205, 5, 503, true},  {205, 5, 507, true}, {201, 1, 502, true}, {205, 5, 502, false},
                        {203, 3, 501, true},  {202, 2, 501, false}, {205, 5, 6, false}, {205, 5, 307, false}};
  for (const Case& c : cases) {
    roundInHall(c.hall, c.gameType);
    EXPECT_EQ(online->getTriggerTip(c.tipId).has_value(), c.found) << "hall " << c.hall << " tip " << c.tipId;
  }
  roundInHall(205, 5);
  const auto& limited = online->getTableTipConfigByType(GameManagerBase::kLimitTimeTipType);
  // Must hold before the row at index 3 is read; counted from 304, that row is 307.
  ASSERT_EQ(limited.size(), 6u) << "304 to 309 are the Guiyang reminders";
  EXPECT_EQ(limited[3].value("content", ""), "豆：贵阳捉鸡中\"杠\"称之为\"豆\"，\"豆\"作为胡牌的通行证");
}

}  // namespace
}  // namespace mj::test
