// The card-friend list and applications, and the private hall's own room, against the loopback
// private-room service over the socket.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/network/NetCode.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"

namespace mj::test {
namespace {

// Exercises the card-friend list, applications and the player's own private room against a
// loopback service that keeps real friendships and rooms. Requests go out through the friend, hall
// and room managers, and the tests step until the answer event is on the bus before reading the
// managers' fields. Some answers are replaced by scripted ones to reach failures, and some pushes
// are sent by hand to play the other side. Recorded events add up within a test, so the expected
// sizes grow from one request to the next.
class CardFriendAndHallTest : public PrivateRoomFixture {};

TEST_F(CardFriendAndHallTest, TheListAnswerReplacesTheListAndAnEmptyOneLeavesItAbsent) {
  testsupport::BusRecorder bus({EVENT_RESPONSE_CARD_FRIEND_LIST});
  ASSERT_TRUE(friends->requestCardFriendList().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  ASSERT_TRUE(friends->getCardFriendList());
  // The service starts the own player with four card friends; later tests take this number as
  // their starting point.
  EXPECT_EQ(friends->getCardFriendCount(), 4);
  EXPECT_EQ(friends->getMaxCardFriend(), testsupport::LoopbackPrivateRoomService::kMaxCardFriend);
  EXPECT_FALSE(friends->isMaxCarFriendCount());
  EXPECT_TRUE(friends->isFriend(kHost));
  EXPECT_EQ(bus.events[0].second["data"]["cardFriendList"].size(), 4u);

  // The scripted answer succeeds but has no cardFriendList. The old four entries must go, and the
  // result is nullopt, not an empty list.
  server->setAnswer(REQUEST_CARD_FRIEND_LIST, {{"code", 200}, {"maxCardFriend", 20}});
  ASSERT_TRUE(friends->requestCardFriendList().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(friends->getCardFriendList(), std::nullopt);
}

TEST_F(CardFriendAndHallTest, AFailedAnswerIsASeatErrorFirstAndChangesNothing) {
  // A real list is loaded first, so that the four friends can be seen to survive the failures
  // below.
  ASSERT_TRUE(friends->requestCardFriendList().ok);
  ASSERT_TRUE(stepUntil([&] { return friends->getCardFriendList().has_value(); }));
  struct Case {
    const char* message;
    const char* event;
    std::function<SendResult()> send;
  };
  const Case cases[] = {
      {REQUEST_CARD_FRIEND_LIST, EVENT_RESPONSE_CARD_FRIEND_LIST, [&] { return friends->requestCardFriendList(); }},
      {REQUEST_PRIVATE_DEL_CARD_FRIEND, EVENT_RESPONSE_DEL_CARD_FRIEND,
       [&] { return friends->requestDeleteCardFriend(kHost); }},
      {REQUEST_PRIVATE_APPLY_CARD_FRIEND, EVENT_RESPONSE_PRIVATE_APPLY_CARD_FRIEND,
       [&] { return friends->requestApplyCardFriend(kHost, "一起打牌", 0); }},
      {REQUEST_PRIVATE_DEAL_APPLY_CARD_FRIEND, EVENT_RESPONSE_ACTION,
       [&] { return friends->requestDealApplyCardFriend(kHost, true, false); }},
  };
  // Each failure raises exactly two events, the general seat error and then the request's own
  // event. The count stays at 4 even for the refused deletion, so a friend is removed only after a
  // successful answer.
  for (const Case& c : cases) {
    server->setAnswer(c.message, {{"code", 500}});
    testsupport::BusRecorder bus({EVENT_SEAT_ERROR, c.event});
    ASSERT_TRUE(c.send().ok) << c.message;
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; })) << c.message;
    EXPECT_EQ(bus.names(), (std::vector<std::string>{EVENT_SEAT_ERROR, c.event})) << c.message;
    // The scripted failure has no data, and listeners of the seat error still get an empty object
    // to read.
    EXPECT_EQ(bus.events[0].second["data"], pf::Table::object()) << c.message;
    EXPECT_EQ(bus.events[1].second["code"], 500) << c.message;
    EXPECT_EQ(friends->getCardFriendCount(), 4) << c.message;
  }
}

TEST_F(CardFriendAndHallTest, AnAcceptedApplicationAsksForTheListAgainARefusedOneNot) {
  for (const auto& [accept, lists] : {std::pair{true, 1u}, std::pair{false, 0u}}) {
    ASSERT_EQ(service->apply(1000099, kOwn, "一起打牌", 0), 200) << "an answer needs an application";
    // Lets earlier traffic finish, so that a list request still under way is not counted as the
    // effect of this answer.
    settleTraffic();
    const std::size_t before = sent(REQUEST_CARD_FRIEND_LIST);
    testsupport::BusRecorder bus({EVENT_RESPONSE_ACTION});
    ASSERT_TRUE(friends->requestDealApplyCardFriend(1000099, accept, accept).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    // The answer event comes before a list request could have reached the server, so the traffic
    // must settle before the count is compared.
    settleTraffic();
    EXPECT_EQ(sent(REQUEST_CARD_FRIEND_LIST) - before, lists) << accept;
  }
  // The friendship made in the accepting pass is still there after the refusing one.
  EXPECT_TRUE(service->areFriends(kOwn, 1000099));
  // The applicant's side hears the host's answer and asks for the list, accepted or refused.
  const std::size_t before = sent(REQUEST_CARD_FRIEND_LIST);
  // The push says refused, the case in which the host's own side asks for nothing, yet here a list
  // request must follow.
  server->push(ON_PRIVATE_DEAL_APPLY_CARD_FRIEND, {{"applyFriend", false}, {"fromuid", kHost}, {"rid", 5}});
  ASSERT_TRUE(waitFor(REQUEST_CARD_FRIEND_LIST, before + 1));
}

TEST_F(CardFriendAndHallTest, DeletionsAndStatusChangesChangeTheListInPlace) {
  ASSERT_TRUE(friends->requestCardFriendList().ok);
  ASSERT_TRUE(stepUntil([&] { return friends->getCardFriendList().has_value(); }));
  testsupport::BusRecorder bus({EVENT_RESPONSE_DEL_CARD_FRIEND, "onPublishPrivateDelCardFriend"});
  ASSERT_TRUE(friends->requestDeleteCardFriend(kFriend2).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  EXPECT_EQ(bus.events[0].second["data"]["touid"], kFriend2);
  EXPECT_FALSE(friends->isFriend(kFriend2));
  EXPECT_FALSE(service->areFriends(kOwn, kFriend2));
  // The other direction: the friend ends the friendship, so the one to remove is fromuid while
  // touid is the own player.
  server->push(ON_PRIVATE_DEL_CARD_FRIEND, {{"fromuid", kFriend3}, {"touid", kOwn}});
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_FALSE(friends->isFriend(kFriend3));

  // A seated friend's status reaches the desk record too.
  fullDeskWithOwnWatching();
  // One push must update two records, the friend list entry and the player's record at the desk.
  server->push(ON_PRIVATE_PLAYER_STATUS, {{"uid", kHost}, {"online", true}, {"status", 1}});
  ASSERT_TRUE(stepUntil([&] { return friends->getFriendDataByUid(kHost)->getStatus() == 1; }));
  EXPECT_EQ(rooms->getDeskPlayerData(kHost)->getStatus(), 1);
  // With status 1 the host does not count as open to an invitation.
  EXPECT_FALSE(friends->isInvite(kHost));
}

TEST_F(CardFriendAndHallTest, AnApplicationPushIsKeptForTheVerificationDialog) {
  testsupport::BusRecorder bus({"onPublishApplyCardFriend"});
  server->push(ON_PRIVATE_APPLY_CARD_FRIEND, {{"fromuid", 1000099}, {"touid", kOwn}, {"content", "你好"}, {"type", 1}});
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  // The push data is kept after the event, so a dialog opened later can still read who applied.
  EXPECT_EQ(friends->getApplyData()["fromuid"], 1000099);
}

TEST_F(CardFriendAndHallTest, TheOwnRoomIsUnknownUntilTheHallAsksAndPeopleFollowThePush) {
  // Before the first answer the numbers read 0, while the status and the room info are absent, so
  // callers must check those two.
  EXPECT_EQ(hall->getRoomId(), 0);
  EXPECT_EQ(hall->getPeopleNum(), 0);
  EXPECT_EQ(hall->getOwe(), 0);
  EXPECT_EQ(hall->getStatus(), std::nullopt);
  EXPECT_EQ(hall->getSelfRoomInfo(), nullptr);

  testsupport::BusRecorder bus({EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO});
  ASSERT_TRUE(hall->requestPrivateSelfRoomInfo().ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  // The expected number is taken from the service, because the room number is its to give out.
  const int rid = service->roomNumberOf(kOwn);
  EXPECT_EQ(hall->getRoomId(), rid);
  EXPECT_EQ(hall->getStatus(), static_cast<int>(PrivateRoomStatus::kFirstTime));
  EXPECT_EQ(hall->getHeart(), 10);
  ASSERT_NE(hall->getSelfRoomInfo(), nullptr);

  ASSERT_EQ(service->enter(kFriend2, kOwn), 200);  // the room is used from now on
  // The hall asks for nothing here; the count of 1 arrives by push alone.
  ASSERT_TRUE(stepUntil([&] { return hall->getPeopleNum() == 1; }));
  EXPECT_EQ(hall->getRoomId(), rid);
  // The push changes the people count only. The status still shows the value of the last answer,
  // although the room is now in use.
  EXPECT_EQ(hall->getStatus(), static_cast<int>(PrivateRoomStatus::kFirstTime));
}

TEST_F(CardFriendAndHallTest, TheHallsAnswersFillItsFieldsAndFailuresAreSeatErrors) {
  // One recorder takes all three events, so the sizes count on: 1 after the heart answer, 2 after
  // the records and 4 after the failure, which raises two.
  testsupport::BusRecorder bus({EVENT_SEAT_ERROR, EVENT_RESPONSE_HEART_INFO, EVENT_RESPONSE_PRIVATE_GAME_RECORD});
  ASSERT_TRUE(hall->requestHeartInfo().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  EXPECT_EQ(hall->getHeart(), 10);
  EXPECT_EQ(hall->getHeartUpdateTime(), 0);  // the refill time is the hall controller's to copy
  // An answer without records leaves the list absent.
  ASSERT_TRUE(hall->requestGameRecord().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_TRUE(hall->getRecordList().is_null());

  server->setAnswer(REQUEST_PRIVATE_HEART_INFO, {{"code", 500}});
  ASSERT_TRUE(hall->requestHeartInfo().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 4; }));
  EXPECT_EQ(bus.events[2].first, EVENT_SEAT_ERROR);
  EXPECT_EQ(bus.events[3].first, EVENT_RESPONSE_HEART_INFO);
  // A failed answer leaves the last good heart value in place.
  EXPECT_EQ(hall->getHeart(), 10);
}

TEST_F(CardFriendAndHallTest, AStrangerMayNotEnterARoomWithoutBeingACardFriend) {
  // The player is made known to the service first, so that the refusal is about the missing
  // friendship and not about an unknown uid.
  service->addPlayer(1000099, "陌生人", 5000);
  testsupport::BusRecorder bus({"onResponseEnterRoom"});
  ASSERT_TRUE(rooms->requestEnterRoom(1000099, 0, 0).ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(bus.events[0].second["code"], NetCode::PRIVATE::NOT_CARD_FRIEND);
  // A refused enter must not leave a half-entered room behind: nobody is counted in it.
  EXPECT_EQ(rooms->getCountInRoom(), 0);
}

}  // namespace
}  // namespace mj::test
