// The arena levels and rooms: the six-level table, the level answer and push with the level change
// that is forgotten when nothing shows it, the room table, the chosen room kept on the device, the
// room played most, and the arena switch, against the loopback arena service over the socket.
#include <gtest/gtest.h>

#include "services/network/NetCode.h"
#include "services/utils/GameState.h"
#include "services/models/arena/ArenaFixture.h"
#include "support/TempDir.h"

namespace mj::test {
namespace {

class ArenaLevelsTest : public ArenaFixture {
 protected:
  // Relies on getting a record for whatever points are passed, including negative ones; a null
  // result would crash here.
  int levelOf(long long points) { return arena->getArenaDataByPoint(points)->getLevel(); }
  // Asks for the level and waits for the answer's event.
  pf::Table askLevel() {
    // Listening starts before the request goes out, so the answer's event cannot slip past.
    testsupport::BusRecorder bus({"responseArenaLevelInfo"});
    EXPECT_TRUE(arena->requestArenaLevelInfo().ok);
    EXPECT_TRUE(heard(bus));
    // After a time-out the caller gets an empty table, and its own checks fail without reading a
    // missing event.
    return bus.events.empty() ? pf::Table() : bus.events[0].second;
  }
  static std::vector<int> ids(const std::vector<pf::Table>& rows) {
    std::vector<int> out;
    for (const pf::Table& row : rows) out.push_back(row["id"].get<int>());
    return out;
  }
};

TEST_F(ArenaLevelsTest, PointsFallInTheLevelWhoseRangeHoldsThem) {
  // The lower bound belongs to the level: 999 is still level 1 and 1000 is level 2, 1099 is level
  // 2 and 1100 is level 3. The top level has no upper end, so 100000 stays in 6, and -5, below the
  // ranges, falls back to level 1.
  const std::pair<long long, int> cases[] = {{0, 1},    {999, 1},  {1000, 2}, {1099, 2}, {1100, 3}, {1399, 4},
                                             {1400, 5}, {1699, 5}, {1700, 6}, {100000, 6}, {-5, 1}};
  for (const auto& [points, level] : cases) EXPECT_EQ(levelOf(points), level) << points;
  EXPECT_EQ(arena->getArenaDataByLevel(9)->getLevel(), 1) << "an unknown level falls back to the first";
}

TEST_F(ArenaLevelsTest, TheLevelTableNamesEachLevelsTitleAndImagesFromItsCode) {
  const auto& levels = arena->getArenaLevelDataList();
  ASSERT_EQ(levels.size(), 6u);
  const ArenaLevelDataPtr first = levels.front();
  EXPECT_EQ(first->getTitle(), "麻将新手");
  // The three icon names differ in their number, while the head frame carries the same code in the
  // middle of its name.
  EXPECT_EQ(first->getIcon(), "icon_arena_mjxs_01.png");
  EXPECT_EQ(first->getSmallIcon(), "icon_arena_mjxs_02.png");
  EXPECT_EQ(first->getTitleFrame(), "icon_arena_mjxs_03.png");
  EXPECT_EQ(first->getHeadFrame(), "arena_head_mjxs_frame.png");
  const ArenaLevelDataPtr top = levels.back();
  EXPECT_EQ(top->getTitle(), "麻将王者");
  EXPECT_EQ(top->getMinPoint(), 1700);
  // -1 marks a range without an upper end and must not be compared as a number of points.
  EXPECT_EQ(top->getMaxPoint(), -1);
  EXPECT_EQ(top->getHeadFrame(), "arena_head_mjwz_frame.png");
  // The next level above: level 2 before any answer, the top level itself at the top.
  EXPECT_EQ(arena->getNextArenaLevelData()->getLevel(), 2);
  arena->updateArenaInfo(6, 1800);
  // At the top there is no level above, so the current one is returned and callers still get a
  // record.
  EXPECT_EQ(arena->getNextArenaLevelData()->getLevel(), 6);
  EXPECT_TRUE(top->isAchieve());
  // Points go down from 1800 to 1010. Level 3, which starts at 1100, was covered before and no
  // longer is, so whether a level is achieved follows the present points and not the best ever
  // reached.
  arena->updateArenaInfo(2, 1010);
  EXPECT_TRUE(levels[1]->isAchieve());
  EXPECT_FALSE(levels[2]->isAchieve()) << "1010 points do not reach level 3";
}

// The first answer shows no change; a push to the next level does until 5 s pass unseen.
TEST_F(ArenaLevelsTest, ALevelChangeNothingShowsIsForgottenFiveSecondsLater) {
  service->setLevel(kOwn, 3, 1150, 120, 64);
  const pf::Table answer = askLevel();
  EXPECT_EQ(answer["code"], 200);
  EXPECT_EQ(arena->getArenaLevel(), 3);
  EXPECT_EQ(arena->getArenaPoint(), 1150);
  EXPECT_EQ(arena->getArenaLevelData()->getLevel(), 3);
  // With no earlier level to compare, the first answer fills the old record too, and the change is
  // 3 - 3 = 0.
  EXPECT_EQ(arena->getOldArenaLevelData()->getLevel(), 3);
  EXPECT_EQ(arena->getChangeArenaLevel(), 0);
  EXPECT_EQ(arena->getCurrentLevelRank(), 120);
  EXPECT_EQ(arena->getCurrentLevelWinrate(), 64);
  // The player's points are copied into all the records of the table, not just into the current
  // level's.
  for (const auto& record : arena->getArenaLevelDataList()) EXPECT_EQ(record->getPoint(), 1150);

  testsupport::BusRecorder pushed({"onPublishArenaLevelChange"});
  service->pushLevelChange(kOwn, 4, 1210, 90, 70);
  ASSERT_TRUE(heard(pushed));
  EXPECT_EQ(arena->getOldArenaLevelData()->getLevel(), 3);
  // The change is the new level minus the old one, 4 - 3 = 1.
  EXPECT_EQ(arena->getChangeArenaLevel(), 1);
  // The two steps add up to 5.1 s, so the five-second mark falls inside the second one.
  step(4.9f);
  EXPECT_EQ(arena->getOldArenaLevelData()->getLevel(), 3) << "still waiting to be shown";
  step(0.2f);
  EXPECT_EQ(arena->getChangeArenaLevel(), 0);
  // Compares pointers: the change is back to 0, yet the two records are separate objects.
  EXPECT_NE(arena->getOldArenaLevelData(), arena->getArenaLevelData()) << "the old record is a copy";

  arena->clearArenaLevelData();
  // After clearing, both lookups return null, so whoever shows the levels has to check for it.
  EXPECT_EQ(arena->getArenaLevelData(), nullptr);
  EXPECT_EQ(arena->getOldArenaLevelData(), nullptr);
}

TEST_F(ArenaLevelsTest, AFailedAnswerChangesNothingButIsAnnouncedWithItsCode) {
  service->setLevel(kOwn, 2, 1010);
  askLevel();
  // The server's record moves on to level 5, but the failed answer must not carry that into the
  // manager, which stays at level 2. The event is still posted, so listeners have to look at the
  // code before using the data.
  service->setLevel(kOwn, 5, 1500);
  service->failNext(ARENA_LEVEL_INFO, 500);
  const pf::Table answer = askLevel();
  EXPECT_EQ(answer["code"], 500);
  EXPECT_EQ(arena->getArenaLevel(), 2);
  EXPECT_EQ(arena->getArenaLevelData()->getLevel(), 2);
}

TEST_F(ArenaLevelsTest, WithoutAUidTheLevelRequestIsRefusedAndNothingIsSent) {
  VKData().erase(kUid);
  const SendResult result = arena->requestArenaLevelInfo();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "参数错误");
  // Gives a request sent by mistake the time to reach the server; without it the count of zero
  // would prove nothing.
  settleTraffic();
  EXPECT_EQ(sent(ARENA_LEVEL_INFO), 0u);
}

TEST_F(ArenaLevelsTest, TheRoomTableOffersItsFirstThreeRoomsWithTheirTips) {
  // The order is part of the contract: the offered rooms are the first three of this list, and the
  // positions checked below follow it too.
  EXPECT_EQ(ids(arena->getArenaRoomListConfig()), (std::vector<int>{5031, 5041, 5021, 5032, 5042, 5022}));
  EXPECT_EQ(ids(arena->getNeedShowArenaRoomList()), (std::vector<int>{5031, 5041, 5021}));
  EXPECT_EQ(arena->getArenaRoomConfigById(5031)->at("tip"),
            "<div fontcolor=#fff5bd outline=1,#740007>底注:</div><div fontcolor=#ffee00 outline=1,#740007>1000</div>"
            "<div fontcolor=#fff5bd outline=1,#740007> 入场要求:</div><div fontcolor=#ffee00 outline=1,#740007>3万</div>");
  const pf::Table last = *arena->getArenaRoomConfigById(5022);
  EXPECT_EQ(last["isShow"], false);
  EXPECT_EQ(last["btnBg"], "home_btn_siren.png");
  EXPECT_EQ(last["hallTitle"], "arena_font_dzmj.png");
  EXPECT_NE(last["tip"].get<std::string>().find(">1000</div>"), std::string::npos);
  // The entry amount is shortened to 3千, while the stake of 1000 is written out in digits.
  EXPECT_NE(last["tip"].get<std::string>().find(">3千</div>"), std::string::npos);
  // Positions count from 1, so the last of six rooms is 6 and 0 is free to mean that the room is
  // not in the table. Subtract 1 before using a position as an index.
  EXPECT_EQ(arena->getRoomIndexByRoomId(5022), 6);
  EXPECT_EQ(arena->getRoomIndexByRoomId(1234), 0);
  EXPECT_FALSE(arena->getArenaRoomConfigById(1234));
}

// A stored room the table lacks is still the selected one, with no position and no row.
TEST_F(ArenaLevelsTest, TheChosenRoomIsWrittenToTheDeviceOnlyWhenItChanges) {
  testsupport::TempDir folder;
  int saves = 0;
  // The callback counts the saves and passes the values through as they are, so what lands in the
  // file is what was set.
  auto state = std::make_shared<GameState>(
      [&](const GameState::Event& event) -> std::optional<std::string> {
        if (event.name == "save") ++saves;
        return event.values;
      },
      (folder.path() / "vkdata.dat").string(), std::nullopt);
  auto values = std::make_shared<pf::Table>(VKData());
  publishVKData(values, state);
  resetManagerRegistry();
  // The fixture's manager was made before these values were published; a new one starts from them.
  arena = gMgr().getArenaManager();
  EXPECT_EQ(arena->getDefaultRoomId(), 5031);
  EXPECT_EQ(arena->getSelectedRoomId(), 5031) << "none stored";
  EXPECT_EQ(arena->getSelectedRoomIndex(), 1);

  arena->setSelectedRoomId(5031);
  // Time is stepped before the saves are counted, so a save put off to a later frame would be
  // noticed as well.
  step(0.2f);
  EXPECT_FALSE(VKData().contains(kSelectedRoomId)) << "the default room needs no writing";
  EXPECT_EQ(saves, 0);
  arena->setSelectedRoomId(5041);
  step(0.2f);
  EXPECT_EQ(VKData()[kSelectedRoomId], 5041);
  EXPECT_EQ(saves, 1);
  arena->setSelectedRoomId(5041);
  step(0.2f);
  EXPECT_EQ(saves, 1) << "the same room again writes nothing";
  EXPECT_EQ(arena->getSelectedRoomIndex(), 2);

  // Written past the manager on purpose, as a device might still hold a room that the table does
  // not list. The id is kept as selected, and the position 0 and the missing row tell callers that
  // there is nothing to show for it.
  VKData()[kSelectedRoomId] = 7777;
  resetManagerRegistry();
  arena = gMgr().getArenaManager();
  EXPECT_EQ(arena->getSelectedRoomId(), 7777);
  EXPECT_EQ(arena->getSelectedRoomIndex(), 0);
  EXPECT_FALSE(arena->getSelectedArenaRoomConfig());
  // The published state holds a callback that refers to the local `saves`, so the values are reset
  // before that variable goes out of scope.
  resetVKData();
}

// A lone room needs more than 30 entries: 31 names it and 30 does not. Against a second room the
// lead counts too: 45 to 35, a lead of 10, names nobody, while 46 to 35, a lead of 11, names room
// 5031. The order of the rows makes no difference, and a tie has no winner.
TEST_F(ArenaLevelsTest, TheMostPlayedRoomIsNamedOnlyWhenItClearlyLeads) {
  struct Case {
    std::vector<std::pair<int, int>> counts;
    std::optional<int> most;
  } cases[] = {
      {{}, std::nullopt},
      {{{5031, 31}}, 5031},
      {{{5031, 30}}, std::nullopt},
      {{{5031, 45}, {5041, 35}}, std::nullopt},
      {{{5031, 46}, {5041, 35}}, 5031},
      {{{5041, 35}, {5031, 46}}, 5031},
      {{{5031, 45}, {5041, 45}}, std::nullopt},
  };
  for (const Case& c : cases) {
    pf::Table dict = pf::Table::object();
    for (const auto& [room, count] : c.counts) dict[std::to_string(room)] = {{"roomId", room}, {"count", count}};
    // The manager is not rebuilt between the cases, so the answer has to be worked out from the
    // stored counts at the time of the call.
    VKData()[kArenaRoomEnterInfoDict] = dict;
    EXPECT_EQ(arena->getZCWRoomId(), c.most) << dict.dump();
  }
}

// With the switch off an invitation is dropped unseen; on, it waits 10 s for an answer.
TEST_F(ArenaLevelsTest, TheArenaSwitchIsOffUntilTheSettingTurnsItOn) {
  EXPECT_FALSE(arena->isOpen());
  testsupport::BusRecorder bus({"onPublishArenaInviteTeam"});
  service->addPlayer(kStranger, "路人");
  // An empty team id opens a new team, which the stranger needs before inviting anyone.
  ASSERT_EQ(service->enterTeam(kStranger, "", 5041), 200);
  ASSERT_EQ(service->invite(kStranger, kOwn), 200);
  askLevel();  // its answer comes after the push
  EXPECT_TRUE(bus.events.empty());
  EXPECT_TRUE(arena->getArenaInviteingList().empty());

  VKData()[ArenaManager::kArenaOpenKey] = true;
  // Same manager as before, so the setting is read when asked and takes effect without a restart.
  EXPECT_TRUE(arena->isOpen());
  ASSERT_EQ(service->invite(kStranger, kOwn), 200);
  ASSERT_TRUE(heard(bus));
  const pf::Table list = arena->getArenaInviteingList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["inviter"]["fromuid"], kStranger);
  EXPECT_EQ(list[0]["inviter"]["roomId"], 5041);
  // Both times are in the entry, so a dialog can work out the rest of the ten seconds from them.
  EXPECT_EQ(list[0]["inviteEndTime"].get<long long>() - list[0]["inviteStartTime"].get<long long>(), 10);
}

}  // namespace
}  // namespace mj::test
