/*
 * Checks the hall and room catalogue against the shipped tables, and the choices built on it:
 * which halls are listed, which room a quick entry picks and which robots sit there. Rooms are
 * reached from their hall, and a room judges the player's gold by its own bounds. The entry counts
 * come from the online game manager and feed the hall manager's home list, so the two are tested
 * together.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class HallRoomCatalogueTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
  }
  static std::vector<int> homeHallIds() {
    std::vector<int> ids;
    for (const auto& hall : gMgr().getHallManager()->getShowOnlineHallDataAtHome()) ids.push_back(hall.getId());
    return ids;
  }
};

TEST_F(HallRoomCatalogueTest, EveryPlayedHallHasSixRoomsNumberedByPlaceAndNamedAfterTheHall) {
  auto rooms = gMgr().getRoomManager();
  // Hall 104 is left out on purpose; the checks after the loop cover it.
  for (int hallId : {101, 102, 103, 105, 106, 201, 202, 203, 204, 205, 206}) {
    const HallData* hall = gMgr().getHallManager()->getHallWithId(hallId);
    ASSERT_NE(hall, nullptr) << hallId;
    const auto& list = rooms->getRoomListWithHallId(hallId);
    ASSERT_EQ(list.size(), 6u) << hallId;
    for (std::size_t place = 0; place < list.size(); ++place) {
      // The id is the hall's number followed by the place counted from 1: the third room of hall
      // 203 is 2033.
      EXPECT_EQ(list[place].getRoomId(), hallId * 10 + static_cast<int>(place) + 1);
      EXPECT_EQ(list[place].getHallName(), hall->getName());
      EXPECT_EQ(list[place].getModeType(), hall->getModeType());
      EXPECT_EQ(list[place].getIsSingle(), hall->getIsSingle());
      // The first room has no neighbour below it to compare with.
      if (place > 0) {
        EXPECT_GT(list[place].getMin(), list[place - 1].getMin()) << "rooms rise in stake";
      }
    }
    EXPECT_EQ(rooms->getMinRoomWithHallId(hallId)->getRoomId(), hallId * 10 + 1);
    EXPECT_EQ(rooms->getMaxRoomWithHallId(hallId)->getRoomId(), hallId * 10 + 6);
  }
  EXPECT_EQ(gMgr().getHallManager()->getHallWithId(104), nullptr) << "no single crazy blood battle";
  // An unknown hall gives an empty list and a null room rather than a failure, so callers have to
  // test the pointer before using it.
  EXPECT_TRUE(rooms->getRoomListWithHallId(104).empty());
  EXPECT_EQ(rooms->getMinRoomWithHallId(104), nullptr);
  EXPECT_EQ(rooms->getRoomWithRoomId(1099), nullptr);
  const RoomData* first = rooms->getRoomWithRoomId(1011);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getMin(), 1000);
  EXPECT_EQ(first->getMax(), 50000);
  EXPECT_EQ(first->getBean(), 10000);
  EXPECT_EQ(first->getPlayerCount(), 2);
}

// The status is -1 below the minimum, 0 within the bounds and 1 from the maximum on. The minimum
// belongs to the range and the maximum does not: with 5000 to 120000, gold of 5000 gives 0, 119999
// still gives 0 and 120000 gives 1. Unknown gold counts as too little, and a room without an upper
// bound never gives 1 here.
TEST_F(HallRoomCatalogueTest, TheRoomStatusComparesTheGoldWithItsBounds) {
  const RoomData& capped = *gMgr().getRoomManager()->getRoomWithRoomId(1012);    // 5000 to 120000
  const RoomData& open = *gMgr().getRoomManager()->getRoomWithRoomId(1016);      // 220000 up
  const struct {
    const RoomData& room;
    std::optional<long long> gold;
    int status;
  } cases[] = {{capped, 4999, -1}, {capped, 5000, 0}, {capped, 119999, 0}, {capped, 120000, 1},
               {capped, std::nullopt, -1}, {open, 10000000, 0}, {open, 219999, -1}};
  for (const auto& c : cases) EXPECT_EQ(c.room.statusWithGold(c.gold), c.status) << c.gold.value_or(-1);
}

TEST_F(HallRoomCatalogueTest, SinglePlayListsItsShownHallsByPriority) {
  EXPECT_EQ(gMgr().getHallManager()->getShowSingleHallIdList(), (std::vector<int>{103, 106, 101, 105, 102}));
}

TEST_F(HallRoomCatalogueTest, TheHomeShowsOnlineHallsByPriorityOrTheOneTheParameterNames) {
  struct Case {
    const char* what;
    const char* parameter;
    int uid;
    int mostEntered;
    std::vector<int> expect;
  };
  // Ids 8 and 9 stand for an even and an odd player, and 0 under mostEntered means that no hall
  // was entered. Hall 202 is last by priority and moves up to the fourth place; 206 is already
  // second and is not moved down to it.
  const Case cases[] = {
      {"no parameter", nullptr, 8, 0, {203, 206, 201, 204, 205, 202}},
      {"one hall for all", "205", 8, 0, {205}},
      {"one hall for odd players", "-201", 9, 0, {201}},
      {"all halls for even players", "-201", 8, 0, {203, 206, 201, 204, 205, 202}},
      {"the most-entered hall moves up to the fourth place", nullptr, 8, 202, {203, 206, 201, 202, 204, 205}},
      {"a most-entered hall among the first four stays", nullptr, 8, 206, {203, 206, 201, 204, 205, 202}},
  };
  for (const Case& c : cases) {
    gMgr().clearManager(kHallManagerPath);
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().clearManager(kGameOnlineManagerPath);
    VKData().erase(kHallEnterInfoDict);  // the entry counts are kept with the local data
    pf::Table params = pf::Table::object();
    if (c.parameter) params["homeShowHallId"] = {{"0", c.parameter}};
    gMgr().getOnlineParamManager()->saveParams(1, params);
    // The player's id reaches the home list through the user manager's data here, not through a
    // value written to the local data by the test.
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", c.uid}}));
    // The loop runs one time more than the limit, because a hall has to pass the limit and not
    // just reach it. With mostEntered at 0 the condition fails at once and nothing is added.
    for (int entry = 0; c.mostEntered && entry <= GameOnlineManager::kMostHallEntries; ++entry) {
      gMgr().getGameOnlineManager()->addEnterHallCount(c.mostEntered);
    }
    EXPECT_EQ(homeHallIds(), c.expect) << c.what;
  }
}

TEST_F(HallRoomCatalogueTest, AHallCountsAsMostEnteredOnlyPastFiveEntries) {
  auto online = gMgr().getGameOnlineManager();
  // Stops exactly at the limit, where there is no most entered hall yet; the one further entry
  // below makes the difference.
  for (int entry = 0; entry < GameOnlineManager::kMostHallEntries; ++entry) online->addEnterHallCount(204);
  EXPECT_EQ(online->getEnterMostHall(), std::nullopt);
  online->addEnterHallCount(204);
  EXPECT_EQ(online->getEnterMostHall(), 204);
}

// The choice goes to the highest room whose bounds admit the beans. 100000 would also fit room
// 1012, which runs from 5000 to 120000, yet 1015 is taken. With 500 no room fits, so the first
// room, 1011, is kept and the status -1 reports that its minimum of 1000 is not met.
TEST_F(HallRoomCatalogueTest, QuickEntryTakesTheHighestFittingRoomElseTheFirst) {
  auto single = gMgr().getGameSingleManager();
  const struct {
    long long beans;
    int room;
    std::optional<int> status;
  } cases[] = {{500, 1011, -1}, {1000, 1011, 0}, {6000, 1012, 0}, {250000, 1016, 0}, {100000, 1015, 0}};
  for (const auto& c : cases) {
    gMgr().getUserManager()->setBean(c.beans);
    EXPECT_EQ(single->quickEnterRoomWithHallId(101, false), c.status) << c.beans;
    // Guards the dereference below: a quick entry that finds no room may leave none to read.
    ASSERT_TRUE(single->getGameRoom());
    EXPECT_EQ(single->getGameRoom()->getRoomId(), c.room) << c.beans;
  }
  // An empty result is kept apart from -1: there was no room to judge, instead of a room the
  // player cannot afford.
  EXPECT_EQ(single->quickEnterRoomWithHallId(104, false), std::nullopt) << "a hall without rooms";
}

// The robots fill the seats the player leaves free, three in the first room and one in the room
// for two. Both rooms are third in their hall and begin with the same robot, -1003; the further
// ids follow at steps of six.
TEST_F(HallRoomCatalogueTest, ASingleRoomSeatsItsRobotTrio) {
  const RoomData& room = *gMgr().getRoomManager()->getRoomWithRoomId(1023);
  EXPECT_EQ(GameSingleManager::robotIdsOfRoom(room), (std::vector<int>{-1003, -1009, -1015}));
  const RoomData& twoSeats = *gMgr().getRoomManager()->getRoomWithRoomId(1013);
  EXPECT_EQ(GameSingleManager::robotIdsOfRoom(twoSeats), (std::vector<int>{-1003}));
}

}  // namespace
}  // namespace mj
