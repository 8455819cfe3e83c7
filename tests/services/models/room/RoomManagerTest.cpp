/*
 * Checks the room catalogue in the source resources, both by single lookups and by walking all of
 * it against the rules that tie its numbers together. Lookups hand out pointers into one shared
 * catalogue, or null when nothing matches. A table's record writes its own values into that shared
 * room, so its changes are visible to other readers until reloadConfig builds the catalogue anew.
 * Changing a room row can break the id, bounds or stake rules tested here.
 */
#include "services/models/room/RoomManager.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "table/games/GameRoomData.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class RoomManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
  }
  static RoomManager& rooms() { return *gMgr().getRoomManager(); }
  // Turns a null room into an empty optional, so a missing room can be compared like an id and a
  // failure prints the ids.
  static std::optional<int> idOf(const RoomData* room) {
    return room ? std::optional<int>(room->getRoomId()) : std::nullopt;
  }
};

TEST_F(RoomManagerTest, TheRoomStatusAndTheFittingRoomFollowTheBounds) {
  const RoomData& first = *rooms().getRoomWithRoomId(1011);
  // The lower bound belongs to the room and the upper one does not: 1000 gives 0 and 50000 already
  // gives 1.
  for (const auto& [gold, status] : std::vector<std::pair<long long, int>>{{999, -1}, {1000, 0}, {49999, 0}, {50000, 1}}) {
    EXPECT_EQ(first.statusWithGold(gold), status) << gold;
  }
  // Too little gold for the lowest room gives none, while a very large amount still fits the top
  // room. Hall 104 has no rooms, so no amount fits there.
  const struct {
    int hall;
    long long gold;
    std::optional<int> room;
  } fits[] = {{101, 30000, 1014}, {101, 500, std::nullopt}, {101, 2000000, 1016}, {104, 30000, std::nullopt}};
  for (const auto& c : fits) EXPECT_EQ(idOf(rooms().getRoomWithHallIdAndGold(c.hall, c.gold)), c.room) << c.gold;
  // The search upwards is stricter than the fitting above: 30000 is enough to fit room 1014, but
  // here a minimum equal to the gold does not count, so 1013 is the answer.
  EXPECT_EQ(idOf(rooms().getFindUpRoomData(101, 1012, 30000)), 1013) << "1014's minimum is not below 30000";
  EXPECT_EQ(idOf(rooms().getFindUpRoomData(101, 1016, 9000000)), std::nullopt) << "nothing above the top room";
}

TEST_F(RoomManagerTest, LookupsOfMissingHallsAndRoomsGiveNone) {
  EXPECT_TRUE(rooms().getRoomListWithHallId(104).empty());
  EXPECT_TRUE(rooms().getRoomListWithHallId(std::nullopt).empty());
  // Room 1021 exists, but a lookup with a hall demands that the two belong together.
  EXPECT_EQ(rooms().getRoomWithHallIdAndRoomId(101, 1021), nullptr) << "a room of another hall";
  EXPECT_EQ(idOf(rooms().getRoomWithHallIdAndRoomId(102, 1021)), 1021);
  EXPECT_EQ(rooms().getRoomWithRoomId(std::nullopt), nullptr);
  EXPECT_EQ(rooms().getMaxRoomWithHallId(999), nullptr);
}

// The first robot follows the room's place in its hall, and further ones come in steps of six: the
// third room, 1013, gives -1003, -1009 and -1015. Asking for four gives an empty list, not a
// shortened one.
TEST_F(RoomManagerTest, ASingleRoomNamesItsRobotsInRowOrder) {
  const struct {
    int room;
    int count;
    std::vector<int> robots;
  } cases[] = {{1011, 1, {-1001}},
               {1011, 3, {-1001, -1007, -1013}},
               {1011, 4, {}},
               {1013, 3, {-1003, -1009, -1015}},
               {1066, 3, {-1006, -1012, -1018}},
               {2011, 1, {}}};
  for (const auto& c : cases) EXPECT_EQ(rooms().getRobotIdListWithRoomId(c.room, c.count), c.robots) << c.room;
  EXPECT_EQ(rooms().getRobotRoomInfoMap().size(), 30u);
}

TEST_F(RoomManagerTest, EveryAuthoredRoomFollowsTheCatalogueRule) {
  for (const auto& [hall, list] : rooms().getRoomList()) {
    ASSERT_FALSE(list.empty()) << hall;
    for (std::size_t place = 0; place < list.size(); ++place) {
      const RoomData& room = list[place];
      // Ids are built from hall and place: the first room of hall 101 is 101 * 10 + 0 + 1 = 1011.
      EXPECT_EQ(room.getRoomId(), hall * 10 + static_cast<int>(place) + 1);
      // The last two digits of the hall are the game type, so hall 203 plays type 3.
      EXPECT_EQ(room.getGameType(), hall % 100) << room.getRoomId();
      EXPECT_EQ(room.getPlayerCount(), room.getGameType() == 1 ? 2 : 4) << room.getRoomId();
      EXPECT_GE(room.getBean(), room.getMin()) << room.getRoomId();
      // Written as an addition because size() is unsigned, and size() - 2 would wrap round for a
      // list of one.
      const bool topTwo = place + 2 >= list.size();
      // A maximum of -1 means no upper bound, which the last two rooms of a hall have and no
      // other.
      EXPECT_EQ(room.getMax() == -1, topTwo) << room.getRoomId();
      // An unbounded room below has no maximum to compare with. Otherwise this room must start
      // below the previous maximum, so no amount of gold falls between two rooms.
      if (place > 0 && list[place - 1].getMax() > 0) {
        EXPECT_LT(room.getMin(), list[place - 1].getMax()) << "bounds overlap " << room.getRoomId();
      }
    }
  }
  EXPECT_EQ(rooms().getRoomListWithHallId(403).size(), 5u);
  EXPECT_EQ(rooms().getRoomListWithHallId(502).size(), 2u);
}

// The base must match exactly: 4001 finds nothing, and neither does a missing game type or base.
// Private ids follow the same pattern, so 4033 is the third stake of hall 403.
TEST_F(RoomManagerTest, PrivateRoomsAreFoundByGameTypeAndBase) {
  EXPECT_EQ(rooms().getPrivateRoomId(3, 4000), 4033);
  EXPECT_EQ(rooms().getPrivateRoomId(4, 1000), 4041);
  EXPECT_EQ(rooms().getPrivateRoomId(3, 4001), std::nullopt);
  EXPECT_EQ(rooms().getPrivateRoomId(std::nullopt, 4000), std::nullopt);
  EXPECT_EQ(rooms().getPrivateRoomId(3, std::nullopt), std::nullopt);
  EXPECT_EQ(rooms().getPrivateMinByBase(8000), 60000);
  EXPECT_EQ(rooms().getPrivateMinByBase(7), std::nullopt);
  EXPECT_EQ(rooms().getPrivateRoomsWithHallId(402).size(), 5u);
}

// The round setup takes its stakes from one friend-room hall and combines them with any variant, so
// the three halls must offer the same stakes in the same order, each stake with one minimum.
TEST_F(RoomManagerTest, TheFriendRoomHallsOfferTheSameStakesWithOneMinimumEach) {
  const struct {
    int hall, gameType;
  } halls[] = {{402, 2}, {403, 3}, {404, 4}};
  const std::vector<RoomData> first = rooms().getPrivateRoomsWithHallId(402);
  ASSERT_EQ(first.size(), 5u);
  for (const auto& h : halls) {
    SCOPED_TRACE(h.hall);
    const std::vector<RoomData> stakes = rooms().getPrivateRoomsWithHallId(h.hall);
    ASSERT_EQ(stakes.size(), first.size());
    for (std::size_t i = 0; i < stakes.size(); ++i) {
      const RoomData& room = stakes[i];
      EXPECT_EQ(room.getRoomId(), h.hall * 10 + static_cast<int>(i) + 1);
      EXPECT_EQ(room.getGameType(), h.gameType);
      EXPECT_EQ(room.getBase(), first[i].getBase()) << "stake " << i;
      EXPECT_EQ(room.getMin(), first[i].getMin()) << "stake " << i;
      // Looking the room up by its game type and base must lead back to the same id, which fails
      // if a hall lists a stake twice.
      EXPECT_EQ(rooms().getPrivateRoomId(h.gameType, room.getBase()), room.getRoomId());
      // This lookup takes no hall, so it can only be right if each hall gives the stake the same
      // minimum.
      EXPECT_EQ(rooms().getPrivateMinByBase(room.getBase()), room.getMin());
    }
  }
}

TEST_F(RoomManagerTest, ATableWritesItsValuesIntoTheSharedRoomUntilTheCatalogueIsRebuilt) {
  GameRoomData record;
  record.setRoom({{"hall", 203}, {"room", 2031}, {"base", 777}, {"playerCount", 4}, {"gameType", 3}});
  ASSERT_NE(record.getRoomData(), nullptr);
  EXPECT_EQ(rooms().getRoomWithRoomId(2031)->getBase(), 777) << "every reader sees the table's base";
  rooms().reloadConfig();
  EXPECT_EQ(rooms().getRoomWithRoomId(2031)->getBase(), 1000);
  // The record looks its room up again in the new catalogue and writes it once more.
  ASSERT_NE(record.getRoomData(), nullptr);
  // Compares addresses, not values: the record must hand out the room of the new catalogue and not
  // one it remembered from before the reload.
  EXPECT_EQ(record.getRoomData(), rooms().getRoomWithRoomId(2031));

  GameRoomData unknown;
  // Hall 203 exists but room 2039 does not, and the record then gives null, as one without any
  // room set does.
  unknown.setRoom({{"hall", 203}, {"room", 2039}});
  EXPECT_EQ(unknown.getRoomData(), nullptr);
  EXPECT_EQ(GameRoomData().getRoomData(), nullptr);
}

}  // namespace
}  // namespace mj
