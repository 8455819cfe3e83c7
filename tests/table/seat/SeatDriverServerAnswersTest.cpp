// The registry's seat driver at server tables, over the real socket to the loopback game server: what
// the server hears after it refuses a request, and how a start table's room decides whether the
// device plays the robots' seats.
#include <gtest/gtest.h>

#include <functional>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "table/seat/SeatWillAction.h"
#include "rules/mahjongLogic/MjAction.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;

struct Tables : SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::seatTable;
  void TestBody() override {}
};

pf::Table startTable(const std::vector<int>& uids, const pf::Table& room) {
  pf::Table table = Tables::seatTable(uids, {kNineGates, kHandB, kHandC, kHandD}, uids[0], Tables::gameStart());
  table["gameId"] = 77;
  table["room"] = room;
  return table;
}

class SeatDriverServerAnswersTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    VKData()[kUid] = kOwn;
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 20000}}));
    seat = gMgr().getSeatManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    seat->setWeakGameStore(std::make_shared<SeatWeakGameStore>(dir.str() + "vk_seat_data.dat"));
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }
  void TearDown() override {
    if (seat) seat->setSeatData(nullptr);
    seat.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }
  // A table of people: the server deals and answers every request.
  void startPeopleTable() {
    server->push(ON_SEAT_START, startTable({kOwn, 1000002, 1000003, 1000004}, {{"hall", 202}, {"room", 2021}}));
    ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr && !seat->getIsActioning(); }));
    ASSERT_FALSE(seat->isLocalPublish());
  }

  testsupport::TempDir dir;
  std::shared_ptr<SeatManager> seat;
};

// A seat request the server refuses over the player's gold brings the player's own record back
// once, whichever request it was; other refusals do not ask for it.
TEST_F(SeatDriverServerAnswersTest, AGoldRefusalOfASeatRequestAsksOnceForTheOwnRecord) {
  startPeopleTable();
  namespace Seat = NetCode::SEAT;
  struct Request {
    const char* name;
    const char* answerEvent;
    std::function<void()> send;
  };
  const Request requests[] = {
      {REQUEST_SEAT_HOST, EVENT_RESPONSE_HOST, [&] { ASSERT_TRUE(seat->requestHost(kOwn).ok); }},
      {REQUEST_SEAT_ACTION, EVENT_RESPONSE_ACTION,
       [&] {
         const auto discard = SeatWillAction::createWillAction(seat->getSeatData().get(), kOwn, MjAction::kDiscard,
                                                               CardData::create(tileId("1s")), nullptr);
         ASSERT_TRUE(seat->requestAction(discard).ok);
       }},
  };
  struct Case {
    int code;
    std::size_t profiles;
  };
  const Case cases[] = {{Seat::LACK_OF_GOLD, 1}, {Seat::TOO_MUCH_GOLD, 1}, {Seat::GOLD_MISMATCHING, 1},
                        {Seat::TREASURE_UNFINISHED, 0}, {4242, 0}};
  for (const Request& request : requests) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(request.name) + " refused with " + std::to_string(c.code));
      server->setAnswer(request.name, {{"code", c.code}});
      testsupport::BusRecorder bus({EVENT_SEAT_ERROR, request.answerEvent});
      const std::size_t before = sent(REQUEST_USER_INFO);
      request.send();
      ASSERT_TRUE(stepUntil([&] { return bus.events.size() >= 2; }, 0.05f, 400));
      step(0.25f);
      step(0.25f);
      EXPECT_EQ(bus.names(), (std::vector<std::string>{EVENT_SEAT_ERROR, request.answerEvent}));
      ASSERT_EQ(sent(REQUEST_USER_INFO) - before, c.profiles);
      if (c.profiles) EXPECT_EQ(server->receivedNamed(REQUEST_USER_INFO).back().record["uid"], kOwn);
    }
  }
}

// The room a start table is tested in is the catalogue's room of the table's room id (or the
// driver's room when the table names none): an arena room's robots are the server's to play, so
// their seats keep the server's deal; an online room's robots are the device's, dealt anew.
TEST_F(SeatDriverServerAnswersTest, AStartTableIsTestedInTheCataloguesRoomOfItsId) {
  struct Case {
    const char* what;
    pf::Table room;
    bool weak;
  };
  const Case cases[] = {
      {"an online room named with its hall", {{"hall", 202}, {"room", 2021}}, true},
      {"an online room named by its id alone", {{"room", 2021}}, true},
      {"an arena room named by its id alone", {{"room", 5021}}, false},
      {"an arena room whose table names another hall", {{"hall", 202}, {"room", 5021}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pf::Table table = startTable({kOwn, 11, 12, 13}, c.room);
    EXPECT_EQ(seat->isWeakGameWithSeatTable(table), c.weak);
    server->push(ON_SEAT_START, table);
    ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr && !seat->getIsActioning(); }));
    const auto robot = seat->getSeatData()->getPlayerCardsDataWithUid(12);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->getAiParams().has_value(), c.weak) << "robot parameters come with the device's deal";
    seat->setSeatData(nullptr);
  }
  // A table without a room is tested in the driver's room.
  pf::Table roomless = startTable({kOwn, 11, 12, 13}, pf::Table());
  roomless.erase("room");
  for (const auto& [room, weak] : {std::pair{pf::Table{{"hall", 502}, {"room", 5021}}, false},
                                   std::pair{pf::Table{{"hall", 202}, {"room", 2021}}, true}}) {
    seat->setRoomData(room);
    EXPECT_EQ(seat->isWeakGameWithSeatTable(roomless), weak) << room.dump();
  }
}

}  // namespace
}  // namespace mj::test
