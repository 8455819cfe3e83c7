// The room's lists, the rotation between desk positions and screen directions, and the room list
// order, on the private-room manager itself.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/models/private/CardFriendData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerData.h"

namespace mj::test {
namespace {

// Drives the private-room manager and the card friend manager directly, with no server, by feeding
// them small records and reading their lists back. The fixture gives each of its tests a fresh
// registry, kOwn as the player and kHost's room already entered; seat() then fills the lists and
// changeDeskToSeat() turns desk positions into screen directions. Positions 1 to 4 are the desk
// and 5 is an onlooker's. The CardFriendOrderTest cases use no fixture and reset the shared
// registry themselves.
constexpr int kOwn = 1001;
constexpr int kHost = 1000;

// Sets nothing but uid and position; the position alone decides whether addPlayerData puts the
// player at the desk or among the onlookers.
PrivatePlayerDataPtr player(int uid, int position) {
  return PrivatePlayerData::create(pf::Table{{"uid", uid}, {"position", position}});
}

class PrivateManagerSeatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetManagerRegistry();
    resetVKData();
    // Written after resetVKData(), so the player's uid is in place before a test turns the desk or
    // sorts the list, both of which depend on who the player is.
    VKData()[kUid] = kOwn;
    rooms = gMgr().getPrivateManager();
    rooms->setHostId(kHost);
    rooms->enterRoomWithData();
  }
  void TearDown() override {
    // Gives up the fixture's own reference first, so that it does not keep the old manager alive
    // past the registry reset.
    rooms.reset();
    resetManagerRegistry();
    resetVKData();
    resetMsgManager();
  }
  // Desk position -> uid.
  std::map<int, int> desk() const {
    std::map<int, int> out;
    for (const auto& [position, p] : rooms->getDeskPlayers()) out[position] = p->getUid();
    return out;
  }
  // Keeps the list's own order, whereas desk() is keyed by position; a comparison with this result
  // therefore also checks who watches first.
  std::vector<int> watchers() const {
    std::vector<int> out;
    for (const auto& p : rooms->getWatchPlayers()) out.push_back(p->getUid());
    return out;
  }
  // Adds the players one by one in the order given, which also becomes the order of the onlookers.
  void seat(std::initializer_list<std::pair<int, int>> players) {
    for (const auto& [uid, position] : players) rooms->addPlayerData(player(uid, position));
  }

  std::shared_ptr<PrivateManager> rooms;
};

// Each case compares both lists in full, so a player who is lost, or who stands at the desk and
// among the onlookers at once, fails it. Example: 1002 sits at 2 and is added again at 5; the desk
// must shrink to the host alone and the onlookers become 1005, 1002.
TEST_F(PrivateManagerSeatsTest, ListChangesKeepEveryPlayerInOnePlaceAtMost) {
  struct Case {
    const char* what;
    std::function<void(PrivateManager&)> act;
    std::map<int, int> desk;
    std::vector<int> watchers;
  };
  // The desk as seat() below leaves it, used as the expected result of the cases that must change
  // nothing.
  const std::map<int, int> before = {{1, kHost}, {2, 1002}};
  const std::vector<Case> cases = {
      {"position 0 is ignored", [](PrivateManager& m) { m.addPlayerData(player(1009, 0)); }, before, {1005}},
      {"position 6 is ignored", [](PrivateManager& m) { m.addPlayerData(player(1009, 6)); }, before, {1005}},
      {"a record without a position is ignored",
       [](PrivateManager& m) { m.addPlayerData(PrivatePlayerData::create(pf::Table{{"uid", 1009}})); }, before, {1005}},
      {"no record is ignored", [](PrivateManager& m) { m.addPlayerData(nullptr); }, before, {1005}},
      {"a held position is replaced", [](PrivateManager& m) { m.addPlayerData(player(1009, 2)); },
       {{1, kHost}, {2, 1009}}, {1005}},
      {"a re-entering player is listed once, at his new place",
       [](PrivateManager& m) { m.addPlayerData(player(1002, 5)); }, {{1, kHost}}, {1005, 1002}},
      {"a re-entering onlooker sits down", [](PrivateManager& m) { m.addPlayerData(player(1005, 3)); },
       {{1, kHost}, {2, 1002}, {3, 1005}}, {}},
      {"a move to position 0 changes nothing", [](PrivateManager& m) { m.changePositionPlayerData(1005, 0); }, before,
       {1005}},
      {"a move from desk to desk changes nothing", [](PrivateManager& m) { m.changePositionPlayerData(1002, 3); },
       before, {1005}},
      {"an onlooker moved to the desk sits there", [](PrivateManager& m) { m.changePositionPlayerData(1005, 4); },
       {{1, kHost}, {2, 1002}, {4, 1005}}, {}},
      {"a seated player moved above 4 watches last", [](PrivateManager& m) { m.changePositionPlayerData(1002, 5); },
       {{1, kHost}}, {1005, 1002}},
      {"removing an unknown uid changes nothing", [](PrivateManager& m) { EXPECT_EQ(m.removePlayerData(7), nullptr); },
       before, {1005}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One manager serves all the cases, so both lists are emptied first; otherwise 1005, seated at
    // 3 by one case, would still be there in the next.
    rooms->setDeskPlayers({});
    rooms->setWatchPlayers({});
    seat({{kHost, 1}, {1002, 2}, {1005, 5}});
    c.act(*rooms);
    EXPECT_EQ(desk(), c.desk);
    EXPECT_EQ(watchers(), c.watchers);
  }
}

// A move has to update the record as well as the list holding it: the getter for each list must
// find the player, and his record must show the new position, after a move in either direction.
TEST_F(PrivateManagerSeatsTest, AMovedPlayerKeepsHisPositionInHisRecord) {
  seat({{kHost, 1}, {1005, 5}});
  rooms->changePositionPlayerData(1005, 3);
  EXPECT_EQ(rooms->getDeskPlayerData(1005)->getPosition(), 3);
  rooms->changePositionPlayerData(1005, 5);
  EXPECT_EQ(rooms->getWatchPlayerData(1005)->getPosition(), 5);
  EXPECT_TRUE(rooms->getWatchPlayerData(1005)->isAtWatch());
}

// The player's own position fixes the rotation. With him at 3, position 4 falls to his right, 1
// opposite and 2 to his left, so the host at position 1 shows at the top.
TEST_F(PrivateManagerSeatsTest, TheDeskTurnsSoThatThePlayerSitsAtTheBottom) {
  seat({{kHost, 1}, {1002, 2}, {kOwn, 3}});
  rooms->changeDeskToSeat();
  const auto& seats = rooms->getSeatPlayers();
  ASSERT_EQ(seats.size(), 4u);
  EXPECT_EQ(seats[kBottomIndex]->getUid(), kOwn);
  EXPECT_EQ(seats[kTopIndex]->getUid(), kHost);
  EXPECT_TRUE(seats[kTopIndex]->getIsHost());
  EXPECT_EQ(rooms->getHostDirection(), kTopIndex);
  // Position 4 is empty: a placeholder that only the host's screen lets the player touch.
  EXPECT_FALSE(seats[kRightIndex]->getVisible());
  EXPECT_FALSE(seats[kRightIndex]->getEnabled());
  EXPECT_EQ(seats[kRightIndex]->getDirection(), kRightIndex);
  // Every direction maps back to its desk position, and the one before the host's is 4, not 0.
  const std::map<int, int> positionOfDirection = {{kTopIndex, 1}, {kLeftIndex, 2}, {kBottomIndex, 3}, {kRightIndex, 4}};
  for (const auto& [direction, position] : positionOfDirection) {
    EXPECT_EQ(rooms->changeSeatToDesk(direction), position) << direction;
  }
  // Adding 3 modulo 4 steps one direction back without going below zero. From the host at the top
  // that gives the right-hand seat, which is desk position 4.
  EXPECT_EQ(rooms->changeSeatToDesk((rooms->getHostDirection() + 3) % 4), 4);
}

// An onlooker has no desk position to turn by, so position 1 goes to the bottom, 2 to the right
// and 4 to the left. Position 1 is empty here, yet its invisible placeholder still counts as the
// host's seat.
TEST_F(PrivateManagerSeatsTest, AnOnlookerWhoseHostIsNotSeatedSeesDeskOneAtTheBottom) {
  seat({{1002, 2}, {1003, 3}, {kOwn, 5}});
  rooms->changeDeskToSeat();
  const auto& seats = rooms->getSeatPlayers();
  EXPECT_TRUE(seats[kBottomIndex]->getIsHost());
  EXPECT_FALSE(seats[kBottomIndex]->getVisible());
  EXPECT_EQ(seats[kRightIndex]->getUid(), 1002);
  EXPECT_EQ(rooms->getHostDirection(), kBottomIndex);
  // The onlooker takes none of the four seats; the rotation marks his own record with the watch
  // direction instead.
  EXPECT_EQ(rooms->getWatchPlayerData(kOwn)->getDirection(), kWatchIndex);
  EXPECT_EQ(rooms->changeSeatToDesk(kLeftIndex), 4);
}

TEST_F(PrivateManagerSeatsTest, TheHostsScreenOffersEmptySeatsForInvitations) {
  // Replaces the uid from SetUp before the rotation, because whether empty seats are enabled
  // depends on the player being the host. kOwn, in the test of the turned desk, gets a disabled
  // placeholder.
  VKData()[kUid] = kHost;
  seat({{kHost, 1}});
  rooms->changeDeskToSeat();
  for (int direction = kRightIndex; direction <= kLeftIndex; ++direction) {
    EXPECT_TRUE(rooms->getSeatPlayers()[direction]->getEnabled()) << direction;
  }
}

TEST_F(PrivateManagerSeatsTest, ASeatedPlayerAwayFromThePausedRoomIsCountedByTheRotation) {
  seat({{kHost, 1}, {1002, 2}, {kOwn, 3}});
  // Clears only the flag in the record; 1002 stays in the desk list, so his seat is still filled
  // and the rotation counts him as the one absent player.
  rooms->getDeskPlayerData(1002)->setAtroom(false);
  rooms->changeDeskToSeat();
  EXPECT_EQ(rooms->getNoRoomCount(), 1);
  // The room record's players are the four seats in direction order.
  const auto* players = rooms->getPlayerDataArr();
  ASSERT_NE(players, nullptr);
  ASSERT_EQ(players->size(), 4u);
  EXPECT_EQ((*players)[kBottomIndex]->getUid(), kOwn);
}

// Entry order is scrambled: 1003 enters before 1002 and the host, yet the desk part comes out as
// host, 1002, 1003. The onlookers are not sorted by uid, since 1007 entered before 1006 and stays
// ahead of him.
TEST_F(PrivateManagerSeatsTest, TheRoomListShowsThePlayerThenTheHostThenTheDeskThenTheOnlookers) {
  auto friends = gMgr().getCardFriendManager();
  // The friend list is set before anyone enters, so that the friend mark checked below can be
  // given to 1003 and withheld from 1002.
  friends->setCardFriendList(std::vector<CardFriendDataPtr>{CardFriendData::create(pf::Table{{"uid", 1003}})});
  seat({{1003, 3}, {1002, 2}, {kHost, 1}, {1007, 5}, {1006, 5}, {kOwn, 5}});
  std::vector<int> order;
  for (const auto& p : rooms->sortPlayers()) order.push_back(p->getUid());
  EXPECT_EQ(order, (std::vector<int>{kOwn, kHost, 1002, 1003, 1007, 1006}));
  EXPECT_TRUE(rooms->getPlayerData(kOwn)->getSelf());
  EXPECT_TRUE(rooms->getDeskPlayerData(1003)->getIsFriend());
  EXPECT_FALSE(rooms->getDeskPlayerData(1002)->getIsFriend());
  EXPECT_TRUE(rooms->getDeskPlayerData(1002)->getEnabled());

  // Without the player in the room, the list starts with the host.
  rooms->removePlayerData(kOwn);
  // No sortPlayers() call comes between the removal and this read, so the sorted data must already
  // reflect that the player is gone.
  EXPECT_EQ(rooms->getSortPlayersData()->front()->getUid(), kHost);
}

TEST_F(PrivateManagerSeatsTest, InvitationCandidatesAreCardFriendsNotSeatedHere) {
  auto friends = gMgr().getCardFriendManager();
  // No friend list is held yet, which gives nullopt; a held list without candidates gives an empty
  // list, as at the end of this test.
  EXPECT_EQ(rooms->getInvitedList(), std::nullopt);
  auto online = [](int uid, int status) {
    return CardFriendData::create(pf::Table{{"uid", uid}, {"online", true}, {"status", status}});
  };
  // Both friends are online, 1002 free and 1005 watching. 1002 is dropped because he sits at the
  // desk, while 1005, who only watches, remains a candidate.
  friends->setCardFriendList(std::vector<CardFriendDataPtr>{online(1002, 0), online(1005, 2)});
  seat({{kHost, 1}, {1002, 2}, {1005, 5}});
  auto invited = rooms->getInvitedList();
  ASSERT_TRUE(invited);
  ASSERT_EQ(invited->size(), 1u);
  EXPECT_EQ(invited->front()->getUid(), 1005);
  EXPECT_TRUE(invited->front()->getAtroom());  // an onlooker of this room
  // Once 1005 sits at 3, both friends are at the desk and no candidate is left.
  rooms->changePositionPlayerData(1005, 3);
  invited = rooms->getInvitedList();
  ASSERT_TRUE(invited);
  EXPECT_TRUE(invited->empty());
}

TEST_F(PrivateManagerSeatsTest, CardFriendStatesMergeIntoTheRoomListAndTheRestFollow) {
  seat({{kHost, 1}, {kOwn, 5}});
  const auto merged = rooms->mergeCardFriendData(std::vector<CardFriendDataPtr>{
      CardFriendData::create(pf::Table{{"uid", kHost}, {"online", true}, {"status", 1}}),
      CardFriendData::create(pf::Table{{"uid", 1009}, {"online", true}, {"status", 0}})});
  ASSERT_TRUE(merged);
  // Two players in the room plus 1009, who is only in the friend list. kHost is in both, so he is
  // merged into one entry that takes over the friend status 1.
  ASSERT_EQ(merged->size(), 3u);
  EXPECT_EQ((*merged)[1]->getUid(), kHost);
  EXPECT_EQ((*merged)[1]->getStatus(), 1);
  EXPECT_EQ((*merged)[2]->getUid(), 1009);
  EXPECT_FALSE((*merged)[2]->getSelf());
  EXPECT_EQ(rooms->getCountInRoom(), 2);  // the room itself is unchanged
}

TEST_F(PrivateManagerSeatsTest, TheSameRoundAgainChangesNothingEvenTheRoomRecord) {
  auto round = SeatData::create(pf::Table{{"room", {{"hall", 402}, {"room", 4021}}}});
  rooms->setSeatData(round);
  EXPECT_EQ(rooms->getGameRoomData()->getRoom()["room"], 4021);
  // Changes the record by hand so that a second application of the round would show: it would
  // bring 4021 back over 4022.
  rooms->getGameRoomData()->setRoom({{"hall", 402}, {"room", 4022}});
  rooms->setSeatData(round);
  EXPECT_EQ(rooms->getGameRoomData()->getRoom()["room"], 4022);
  // Dropping the round keeps the room record, whose players are the desk seats.
  rooms->setSeatData(nullptr);
  EXPECT_EQ(rooms->getSeatData(), nullptr);
  EXPECT_NE(rooms->getGameRoomData(), nullptr);
}

TEST_F(PrivateManagerSeatsTest, ReadinessAndMutingFindOnlookersToo) {
  seat({{kHost, 1}, {1005, 5}});
  rooms->onPublishReady({{"uid", 1005}});
  EXPECT_TRUE(rooms->getPlayerReady(1005));
  // An unknown uid reads as not ready.
  EXPECT_FALSE(rooms->getPlayerReady(77));
  rooms->setAllPlayersReady(false);
  EXPECT_TRUE(rooms->getPlayerReady(1005));  // only the desk's readiness is reset
  rooms->makePlayerSilence(1005, true);
  EXPECT_TRUE(rooms->getWatchPlayerData(1005)->getSilence());
}

// Being online outranks the status: a free friend who is offline comes after one who is online and
// playing. Among those online, status 0 is free, 2 watching and 1 playing, in that order, and
// equal ranks fall back to the lower uid.
TEST(CardFriendOrderTest, OnlineFirstThenFreeWatchingPlayingThenUid) {
  resetManagerRegistry();
  auto friends = gMgr().getCardFriendManager();
  auto entry = [](int uid, bool online, int status) {
    return CardFriendData::create(pf::Table{{"uid", uid}, {"online", online}, {"status", status}});
  };
  struct Case {
    const char* what;
    std::vector<CardFriendDataPtr> list;
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {"watching before playing", {entry(1, true, 1), entry(2, true, 2)}, {2, 1}},
      {"an offline free friend after every online one", {entry(1, false, 0), entry(2, true, 1), entry(3, true, 2)},
       {3, 2, 1}},
      {"free and offline rank alike, then by uid", {entry(9, true, 3), entry(4, true, 0)}, {4, 9}},
      {"equal state sorts by uid", {entry(30, true, 2), entry(10, true, 2), entry(20, true, 2)}, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    // Replaces the whole list, so nothing is carried over from the previous case.
    friends->setCardFriendList(c.list);
    std::vector<int> order;
    const auto sorted = friends->sortCardFriendListByStatus();
    for (const auto& f : *sorted) order.push_back(f->getUid());
    EXPECT_EQ(order, c.order) << c.what;
    // The shared list itself is sorted.
    EXPECT_EQ(friends->getCardFriendList()->front()->getUid(), c.order.front()) << c.what;
  }
  resetManagerRegistry();
}

TEST(CardFriendOrderTest, FriendsAreAddedOnlyToAHeldListAndOnlyOnlineFreeOrWatchingOnesAreInvitable) {
  resetManagerRegistry();
  auto friends = gMgr().getCardFriendManager();
  friends->addFriend(7, true, 0);
  EXPECT_EQ(friends->getCardFriendList(), std::nullopt) << "no list held: dropped";
  // Uid 3 carries no online flag, so the list is held but offers nobody to invite.
  friends->setCardFriendList(std::vector<CardFriendDataPtr>{CardFriendData::create(pf::Table{{"uid", 3}})});
  const auto& invited = friends->getInvitedList();
  ASSERT_TRUE(invited) << "a list without candidates gives an empty list";
  EXPECT_TRUE(invited->empty());
  // The two checks differ for a watching friend: getInvitedList() includes 7, while isInvite(7)
  // refuses him.
  friends->addFriend(7, true, static_cast<int>(CardFriendStatusConfig::kWatch));
  ASSERT_TRUE(friends->isFriend(7));
  EXPECT_FALSE(friends->isInvite(7)) << "a watching friend is not offered on his card";
  ASSERT_EQ(friends->getInvitedList()->size(), 1u);
  friends->deletFriend(7);
  EXPECT_FALSE(friends->isFriend(7));
  resetManagerRegistry();
}

// With no list held, the full-list check answers true while the friend and invite checks answer
// false, so each of them refuses rather than permits.
TEST(CardFriendOrderTest, BeforeAnyListTheListCountsAsFullAndNobodyMayBeInvited) {
  resetManagerRegistry();
  auto friends = gMgr().getCardFriendManager();
  EXPECT_TRUE(friends->isMaxCarFriendCount());
  EXPECT_FALSE(friends->isFriend(5));
  EXPECT_FALSE(friends->isInvite(5));
  EXPECT_EQ(friends->getInvitedList(), std::nullopt);
  EXPECT_EQ(friends->sortCardFriendListByStatus(), std::nullopt);
  // A status push for a uid not listed changes nothing and is announced all the same.
  int announced = 0;
  regMsg(&announced, [&](const std::string&, const BusPayload&) { ++announced; }, "onPublishPrivatePlayerStatus");
  friends->onPublishPrivatePlayerStatus({{"uid", 5}, {"online", true}, {"status", 1}});
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(friends->getCardFriendList(), std::nullopt);
  resetManagerRegistry();
  // The handler above holds a reference to the local counter, so the message manager is reset
  // before that counter goes away.
  resetMsgManager();
}

}  // namespace
}  // namespace mj::test
