// Auto-play at a friend table of the loopback private-room service, as the player's table engine
// sees it over the socket (no table screen, so the client's robots stay off): the host and no-host
// requests with their pushes, the server playing a seat on auto-play that its client does not
// move, and the rounds of every game type a series can be set up in, played to their settlement.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "support/hall/ScriptedPrivatePlayers.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"
#include "table/seat/SeatData.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"

namespace mj::test {
namespace {

using Scripted = testsupport::ScriptedPrivatePlayers;
using Referee = testsupport::LoopbackRoundReferee;
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
constexpr int kHearts = 40;

class PrivateRoomAutoPlayTest : public PrivateRoomFixture {
 protected:
  void SetUp() override {
    PrivateRoomFixture::SetUp();
    for (int uid : {kOwn, kHost, kFriend2, kFriend3}) service->setHeart(uid, kHearts);
  }
  // kHost hosts a series of two games in the room; kFriend2 and kFriend3 sit with him, the player
  // takes the fourth seat and agrees.
  void ownSeatAtTheHostsTable(int roomId) {
    players = std::make_unique<Scripted>(*service, std::vector<int>{kHost, kFriend2, kFriend3});
    players->hostSeries({2, roomId, 1});
    ASSERT_EQ(players->joinByNumber(service->roomNumberOf(kHost)), 200);
    enterRoom(kHost);
    ASSERT_TRUE(playUntil([&] { return service->statusOf(kHost) == st(PrivateRoomStatus::kComfirm); }));
    const auto before = round();
    ASSERT_TRUE(rooms->requestDealSettingInfo(true).ok);
    ASSERT_TRUE(playUntil([&] { return round() != nullptr && round() != before; })) << "the start";
  }
  bool playUntil(const std::function<bool()>& done, double seconds = 90) {
    const double end = now() + seconds;
    while (now() < end) {
      players->step(now());
      if (done()) return true;
      step(0.05f);
    }
    return done();
  }
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  const Referee& referee() const { return *service->refereeOf(kHost); }
  // The server waits for the player's own move: his void suit or his discard.
  bool ownMoveAwaited() const { return referee().isRunning() && referee().getAwaited() == kOwn; }
  // The running settlements the round has applied (a Sichuan round's).
  static std::size_t runningSettles() {
    const auto sichuan = std::dynamic_pointer_cast<SiChuanSeatData>(round());
    return sichuan ? sichuan->getRealTimeSettleDataArr().size() : 0;
  }
  int lastAction() const {
    const auto r = round();
    return r && r->getLastActionData() ? r->getLastActionData()->getAction() : 0;
  }
  int lastActor() const {
    const auto r = round();
    return r && r->getLastActionData() ? r->getLastActionData()->getUid() : 0;
  }

  std::unique_ptr<Scripted> players;
};

TEST_F(PrivateRoomAutoPlayTest, ASeatOnAutoPlayIsPlayedByTheServerUntilItsPlayerTakesItBack) {
  ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable(4041));
  testsupport::BusRecorder bus({EVENT_PUBLISH_HOST, EVENT_PUBLISH_NOHOST, EVENT_PUBLISH_LACK});
  // The three others name their void suits after the deal; the server waits for the player's.
  ASSERT_TRUE(playUntil([&] { return bus.events.size() == 3; }));
  EXPECT_EQ(round()->getStatus(), kSeatLack);
  EXPECT_TRUE(ownMoveAwaited());

  // Auto-play: the table hears of it, and the server names the void suit once the player's
  // client has left it for its time.
  const double hosted = now();
  ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
  ASSERT_TRUE(playUntil([&] { return bus.names().back() == EVENT_PUBLISH_HOST; }));
  EXPECT_EQ(bus.events.back().second["uid"], kOwn);
  EXPECT_TRUE(round()->getIsHostWithUid(kOwn));
  EXPECT_EQ(referee().isHosted(kOwn), true);
  ASSERT_TRUE(playUntil([&] { return referee().lackOf(kOwn).has_value(); }));
  EXPECT_GE(now() - hosted, Scripted::kHostSeconds - 0.1) << "not before the client's time is up";
  EXPECT_EQ(referee().lackOf(kOwn), kTongType) << "the suit the seat holds none of";
  // The banker and the third seat win by their own draws; the player's seat lets its draw go.
  ASSERT_TRUE(playUntil([&] { return lastActor() == kOwn && lastAction() == MjAction::kDiscard; }));
  EXPECT_EQ(round()->getStatus(), kSeatPlaying);
  EXPECT_EQ(referee().winsOf(kHost), 1u);
  EXPECT_EQ(referee().winsOf(kFriend3), 1u);
  // The desk's gold moves with each win paid: each winner takes 300 from each other seat.
  const std::map<int, long long> desk = {{kHost, 5600}, {kFriend2, 4400}, {kFriend3, 5600}, {kOwn, 4400}};
  for (const auto& [uid, gold] : desk) EXPECT_EQ(rooms->getDeskPlayerData(uid)->getGold(), gold) << uid;

  // Handed back, the seat is the player's again: the server waits for him at his next turn.
  ASSERT_TRUE(gMgr().getSeatManager()->requestNohost(kOwn).ok);
  ASSERT_TRUE(playUntil([&] { return bus.names().back() == EVENT_PUBLISH_NOHOST; }));
  EXPECT_EQ(bus.events.back().second["uid"], kOwn);
  EXPECT_FALSE(round()->getIsHostWithUid(kOwn));
  ASSERT_TRUE(playUntil([&] { return ownMoveAwaited() && lastActor() == kOwn && lastAction() == MjAction::kDraw; }));
  const int waiting = referee().getNumber();
  ASSERT_FALSE(playUntil([&] { return referee().getNumber() != waiting; }, 2 * Scripted::kHostSeconds));

  // On auto-play again, the server plays the seat to the wall's end and the round is settled.
  testsupport::BusRecorder settled({"onPublishPrivateSettle"});
  ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
  ASSERT_TRUE(playUntil([&] { return !settled.events.empty(); }, 30 * Scripted::kHostSeconds)) << "the settlement";
  EXPECT_EQ(round()->getStatus(), kSeatEnd);
  EXPECT_EQ(lastAction(), MjAction::kDraw) << "the flow: a draw from the empty wall";
  EXPECT_EQ(runningSettles(), 2u) << "two wins paid at once";
  std::map<int, long long> deltas;
  for (const auto& row : settled.events[0].second["data"]["settles"]) deltas[row["uid"]] = row["deltaGold"];
  const long long win = 3 * Referee::kLoss;
  EXPECT_EQ(deltas, (std::map<int, long long>{{kHost, win - Referee::kLoss}, {kFriend2, -2 * Referee::kLoss},
                                               {kFriend3, win - Referee::kLoss}, {kOwn, -2 * Referee::kLoss}}));
}

TEST_F(PrivateRoomAutoPlayTest, EveryGameTypeOfTheSetupIsPlayedByItsRulesToItsSettlement) {
  struct Case {
    int roomId;
    int gameType;
    int firstStatus;
    std::size_t runningSettles;
    int lastAction;
  };
  // 大众麻将 ends with the banker's win; 血流成河 and 疯狂血战 open with the void suits, pay each
  // win at once and go on to the wall's end.
  const Case cases[] = {{4021, 2, kSeatPlaying, 0, MjAction::kDrawWin},
                        {4031, 3, kSeatLack, 2, MjAction::kDraw},
                        {4041, 4, kSeatLack, 2, MjAction::kDraw}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roomId);
    ASSERT_NO_FATAL_FAILURE(ownSeatAtTheHostsTable(c.roomId));
    EXPECT_EQ(round()->getGameType(), c.gameType) << "the round's room is the series'";
    EXPECT_EQ(referee().getGameType(), c.gameType);
    EXPECT_EQ(round()->getStatus(), c.firstStatus);
    testsupport::BusRecorder settled({"onPublishPrivateSettle"});
    ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
    ASSERT_TRUE(playUntil([&] { return !settled.events.empty(); }, 30 * Scripted::kHostSeconds)) << "the settlement";
    EXPECT_EQ(round()->getStatus(), kSeatEnd);
    EXPECT_EQ(lastAction(), c.lastAction);
    EXPECT_EQ(runningSettles(), c.runningSettles);
    long long sum = 0;
    for (const auto& row : settled.events[0].second["data"]["settles"]) sum += row["deltaGold"].get<long long>();
    EXPECT_EQ(sum, 0) << "the gold only changes hands";

    service->finishSeries(kHost);
    for (int uid : {kOwn, kHost, kFriend2, kFriend3}) service->leave(uid);
    settleTraffic();
  }
}

}  // namespace
}  // namespace mj::test
