// Auto-play at a 疯狂血战 friend table, as the running client plays it over the real socket with
// three scripted players of the loopback private-room service: the own turn runs out and the seat
// goes on auto-play, "取消托管" hands it back, the player discards himself, and the game goes on
// to its settlement.
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "support/hall/ScriptedPrivatePlayers.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatHostNode.h"

namespace mj::fixture {
namespace {

using Scripted = testsupport::ScriptedPrivatePlayers;
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
constexpr int kCrazyBloodBattleRoom = 4041;

class PrivateTableAutoPlayTest : public PrivateTableFixture {
 protected:
  // The own seat is the second of kHost's desk; the two friends fill it, everybody agrees to a
  // series of two games, each paying his share.
  void seatedAtACrazyBloodBattle() {
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
    fillDesk(kHost, {kFriend2, kFriend3});
    players = std::make_unique<Scripted>(*service, std::vector<int>{kHost, kFriend2, kFriend3});
    ASSERT_EQ(service->setSeries(kHost, 2, kCrazyBloodBattleRoom, PrivateTableController::kEachPays), 200);
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == static_cast<int>(PrivateRoomStatus::kComfirm); }));
    service->confirmSeries(kFriend2, true);
    service->confirmSeries(kFriend3, true);
    ASSERT_TRUE(gMgr().getPrivateManager()->requestDealSettingInfo(true).ok);
    table()->getAlertRootLayer()->removeAlertLayerWithId(AlertId::kPrivateGameSettingConfirm);
    ASSERT_TRUE(playUntil([&] { return round() != nullptr; })) << "the start";
  }
  bool playUntil(const std::function<bool()>& done, double seconds = 60) {
    const int limit = static_cast<int>(seconds * 64);
    return framesUntil([&] {
      players->step(pf::Director::getInstance().getScheduler().getTime());
      return done();
    }, limit);
  }
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  static GameSeatLayerBase& seatLayer() { return *table()->getTableRootLayer()->getSeatLayer(); }
  static SeatHostNode& bar() { return *seatLayer().getHostNode(); }
  static BottomPlayerCardsNode& ownSide() {
    return dynamic_cast<BottomPlayerCardsNode&>(*seatLayer().getPlayerCardsNode(kBottomIndex));
  }
  // The server waits for the own discard, and the table lets the player make it.
  bool ownTurn() const {
    const auto* referee = service->refereeOf(kHost);
    const auto hand = round() ? round()->getPlayerCardsDataWithUid(kOwn) : nullptr;
    return referee && referee->getAwaited() == kOwn && hand && hand->getDrawCardData() &&
           !table()->getTableRootLayer()->getIsDealing() && ownSide().getBottomHandCardsNode()->getEnableTouch() &&
           !seatLayer().getIsOutCardAnimating() && !ownSide().getIsDiscarding();
  }
  static std::shared_ptr<SettleLayer> settlementScreen() {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<SettleLayer>(alert)) return found;
    }
    return nullptr;
  }

  std::unique_ptr<Scripted> players;
};

TEST_F(PrivateTableAutoPlayTest, ARunOutTurnGoesOnAutoPlayTheBarHandsItBackAndTheGameReachesItsSettlement) {
  ASSERT_NO_FATAL_FAILURE(seatedAtACrazyBloodBattle());
  testsupport::BusRecorder pushes({EVENT_PUBLISH_HOST, EVENT_PUBLISH_NOHOST});

  // The void-suit picker's time runs out, then the own turn's: the seat goes on auto-play.
  ASSERT_TRUE(playUntil([&] { return sent(REQUEST_SEAT_LACK) > 0; }, 20)) << "the picker's suit";
  ASSERT_TRUE(playUntil([&] { return ownTurn(); })) << "the own turn";
  EXPECT_TRUE(playUntil([&] { return ownSide().getDiscardTutorial() != nullptr; }, 2))
      << "a new player's first discard shows the hint";
  ASSERT_TRUE(playUntil([&] { return !pushes.events.empty(); }, 30)) << "the host push";
  EXPECT_EQ(sent(REQUEST_SEAT_HOST), 1u);
  EXPECT_EQ(pushes.events[0], (std::pair<std::string, pf::Table>{EVENT_PUBLISH_HOST, {{"uid", kOwn}}}));
  EXPECT_TRUE(round()->getIsHostWithUid(kOwn));
  ASSERT_TRUE(playUntil([&] { return bar().getIsShown(); }, 2)) << "the auto-play bar";
  // The seat picks no tile now: the discard hint is gone, not cut in half by the bar over it.
  EXPECT_EQ(ownSide().getDiscardTutorial(), nullptr) << "the hint stays up on auto-play";
  testsupport::screenshot("private_table_auto_play_bar");
  // On auto-play the client's robot lets the drawn tile go.
  const std::size_t played = sent(REQUEST_SEAT_ACTION);
  ASSERT_TRUE(playUntil([&] { return sent(REQUEST_SEAT_ACTION) > played; }, 10)) << "the robot's discard";
  EXPECT_EQ(lastSent(REQUEST_SEAT_ACTION)["action"], MjAction::kDiscard);

  // "取消托管": the seat is the player's again, and nobody moves it for him.
  testsupport::tap(*bar().getCancelButton());
  ASSERT_TRUE(playUntil([&] { return pushes.events.size() == 2; }, 5)) << "the no-host push";
  EXPECT_EQ(sent(REQUEST_SEAT_NOHOST), 1u);
  EXPECT_EQ(pushes.events[1], (std::pair<std::string, pf::Table>{EVENT_PUBLISH_NOHOST, {{"uid", kOwn}}}));
  EXPECT_FALSE(round()->getIsHostWithUid(kOwn));
  EXPECT_FALSE(bar().getIsShown());
  ASSERT_TRUE(playUntil([&] { return ownTurn(); })) << "the next own turn";
  EXPECT_TRUE(playUntil([&] { return ownSide().getDiscardTutorial() != nullptr; }, 1))
      << "the player picks his tile again, with the hint";
  const std::size_t waiting = sent(REQUEST_SEAT_ACTION);
  const int number = service->refereeOf(kHost)->getNumber();
  ASSERT_FALSE(playUntil([&] { return sent(REQUEST_SEAT_ACTION) > waiting || service->refereeOf(kHost)->getNumber() != number; },
                         2 * Scripted::kHostSeconds));
  ASSERT_TRUE(playUntil([&] { return ownTurn(); }, 1));

  // The player lets his drawn tile go himself; the game goes on.
  const auto& drawn = ownSide().getBottomHandCardsNode()->getDrawCardNode();
  ASSERT_NE(drawn, nullptr);
  testsupport::tap(*drawn);
  frames(0.05);
  testsupport::tap(*drawn);
  ASSERT_TRUE(playUntil([&] { return sent(REQUEST_SEAT_ACTION) > waiting; }, 2)) << "the tap sends the discard";
  EXPECT_EQ(lastSent(REQUEST_SEAT_ACTION)["action"], MjAction::kDiscard);

  // Left alone again, the seat goes on auto-play and the game is played to the wall's end.
  std::shared_ptr<SettleLayer> settlement;
  ASSERT_TRUE(playUntil([&] { return (settlement = settlementScreen()) != nullptr; }, 150)) << "the settlement";
  EXPECT_EQ(sent(REQUEST_SEAT_HOST), 2u);
  EXPECT_EQ(round()->getStatus(), kSeatEnd);
  EXPECT_TRUE(playUntil([&] { return gMgr().getPrivateManager()->getRoomStatus() == PrivateRoomStatus::kRoundOver; }, 3))
      << "the room waits for the next game";
  // Every discard of the seat, the robot's and the player's, was thrown: none found its tile gone.
  EXPECT_EQ(logText().find("playHandOutCardAnim drawCardNode == nil"), std::string::npos);
}

}  // namespace
}  // namespace mj::fixture
