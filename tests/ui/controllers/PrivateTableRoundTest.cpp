// A game of a private room from the settings to the next ready, seated in a scripted host's room
// of the loopback service: the start with its opening and heart cost, the referee's round over the
// real socket, the private settlement and the hand-over after it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/HandNotation.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatLocalSettlePlayerData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatWillAction.h"
#include "ui/controllers/OwnSeatPlay.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "services/models/room/RoomManager.h"
#include "ui/views/game/GameBackgroundLayer.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/TableFixture.h"
#include "ui/views/game/settle/SettleCellGroup.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/private/table/HeartCostAnimNode.h"
#include "ui/views/private/table/PrivateGameStartAnimNode.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"
#include "ui/views/private/table/PrivateSettleCell.h"

namespace mj::fixture {
namespace {

constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
using S = PrivateRoomStatus;
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
constexpr int kOnlooker = PrivateHallFixture::kFriend1 + 3;
constexpr int kRounds = 4;

class PrivateTableRoundTest : public PrivateTableFixture {
 protected:
  // The own seat is the second (the host's is the first); two scripted players fill the desk and
  // the host sets a series of four games paid by himself.
  void seatedInAFullRoom() {
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
    fillDesk(kHost, {kFriend2, kFriend3});
    service->setSeries(kHost, kRounds, 4021, PrivateTableController::kHostPaysAll);
    ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  }
  // Everybody confirms; the last confirmation starts the game.
  void everybodyConfirms() {
    service->confirmSeries(kFriend2, true);
    service->confirmSeries(kFriend3, true);
    // The own confirmation, as its dialog's confirm button sends it and closes the dialog.
    ASSERT_TRUE(gMgr().getPrivateManager()->requestDealSettingInfo(true).ok);
    table()->getAlertRootLayer()->removeAlertLayerWithId(AlertId::kPrivateGameSettingConfirm);
    ASSERT_TRUE(framesUntil([&] { return gMgr().getSeatManager()->getSeatData() != nullptr; }));
  }
  static std::shared_ptr<SeatData> round() { return OwnSeatPlay::round(); }
  // After the deal the referee plays: the host, the banker, wins by his own draw.
  void playTheRound() {
    frames(4);
    service->playRound(kHost);
  }
  PrivatePlayerManagerLayer& seats() { return *ui().getPrivatePlayerLayer(); }
  // The open settlement screen, or none.
  static std::shared_ptr<SettleLayer> settlementScreen() {
    for (const auto& alert : table()->getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<SettleLayer>(alert)) return found;
    }
    return nullptr;
  }
  static GameSeatLayerBase& seatLayer() { return OwnSeatPlay::seatLayer(); }
  void doubleTapDrawnTile() {
    OwnSeatPlay::doubleTapDrawnTile([this](double seconds) { frames(seconds); });
  }
  static bool ownMayDiscard() { return OwnSeatPlay::mayDiscard(kOwn); }
  static VKButtonPtr menuButton(int action) { return OwnSeatPlay::menuButton(action); }
  bool heartCostShows(int direction) {
    const auto anim = seats().getHeartCostAnimNode(direction);
    return anim && anim->getBacking() && anim->getBacking()->isVisible();
  }
};

TEST_F(PrivateTableRoundTest, TheFirstGameOpensWithItsAnimationAndTheHostsHeartCostThenDealsThreeSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  EXPECT_EQ(table()->getRoomStatus(), st(S::kPlay));
  std::shared_ptr<PrivateGameStartAnimNode> opening;
  for (const auto& child : table()->getChildren()) {
    if (auto anim = std::dynamic_pointer_cast<PrivateGameStartAnimNode>(child)) opening = anim;
  }
  ASSERT_NE(opening, nullptr) << "the opening plays on the controller";
  EXPECT_TRUE(table()->getStartAnimFlag());
  const int hostDirection = gMgr().getPrivateManager()->getHostDirection();
  frames(1.6);
  EXPECT_FALSE(table()->getStartAnimFlag());
  for (int direction = 0; direction < 4; ++direction) {
    EXPECT_EQ(heartCostShows(direction), direction == hostDirection) << direction;
  }
  // The host pays for the four seats: 4 × cost × rounds.
  const int hearts = 4 * gMgr().getPrivateManager()->getPlayCostConfig() * kRounds;
  EXPECT_GT(hearts, 0);
  const auto line = std::static_pointer_cast<RichLabel>(seats().getHeartCostAnimNode(hostDirection)->getTopLine());
  EXPECT_EQ(line->getString(), HeartCostAnimNode::topLineText(hearts));
  EXPECT_FALSE(table()->getTableRootLayer()->getIsDealing()) << "not before 3 s";
  frames(1.5);
  EXPECT_TRUE(table()->getTableRootLayer()->getIsDealing());
}

// The table given back during the series cannot be played (the own hand is left out): the player is
// told once and taken to the private hall, neither asked whether to leave nor kept at a table
// without a game or a ready button.
TEST_F(PrivateTableRoundTest, ATableGivenBackUnplayableLeavesTheRoomToldOnce) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  frames(4);
  pf::Table wrong = round()->toTable();
  for (pf::Table& cards : wrong["playerCards"]) {
    if (cards["uid"] == kOwn) cards.erase("handList");
  }
  server->setAnswerer(REQUEST_SEAT_RESTORE, [wrong](const testsupport::LoopbackGameServer::Received&) {
    return pf::Table{{"code", 200}, {"seat", wrong}};
  });
  const std::size_t exits = sent(REQUEST_PRIVATE_EXIT_ROOM);
  ASSERT_TRUE(gMgr().getSeatManager()->requestRestore(kOwn).ok);
  ASSERT_TRUE(framesUntil([&] { return !tableToasts().empty(); }));
  EXPECT_EQ(tableToasts(), std::vector<std::string>{"牌局数据有误，即将离开牌桌"});
  testsupport::screenshot("private_table_refused_restore");
  ASSERT_TRUE(framesUntil([&] { return table() == nullptr || !tableDialogs().empty(); }, 64 * 4));
  EXPECT_EQ(table(), nullptr) << "no dialog asks whether to leave: " << tableDialogs().size();
  EXPECT_EQ(sceneName(), "PrivateHallScene");
  EXPECT_EQ(sent(REQUEST_PRIVATE_EXIT_ROOM), exits + 1);
}

TEST_F(PrivateTableRoundTest, EachPayingSeatShowsItsShareWhenEveryonePaysHimself) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  gMgr().getPrivateManager()->setSettingGameInfo({{"roundNum", kRounds}, {"payType", 1}});
  table()->showHeartCostAnim();
  frames(0.5);
  for (int direction = 0; direction < 4; ++direction) EXPECT_TRUE(heartCostShows(direction)) << direction;
}

TEST_F(PrivateTableRoundTest, AGameOfTheSeriesIsPlayedSettledToNothingAndTheSeatIsReadyAgainUntouched) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  auto rooms = gMgr().getPrivateManager();
  std::map<int, long long> before;
  for (const auto& [position, seated] : rooms->getDeskPlayers()) before[seated->getUid()] = seated->getGold();
  ASSERT_NO_FATAL_FAILURE(playTheRound());
  // The host's self-drawn win ends the round; the settle push reaches the desk a second later.
  ASSERT_TRUE(framesUntil([&] { return round()->getStatus() == kSeatEnd && rooms->getRoomStatus() == S::kRoundOver; }, 4000));
  long long total = 0;
  for (const auto& [position, seated] : rooms->getDeskPlayers()) {
    const long long delta = seated->getGold() - before[seated->getUid()];
    EXPECT_EQ(delta, seated->getUid() == kHost ? 900 : -300) << seated->getUid();
    total += delta;
  }
  EXPECT_EQ(total, 0);
  // The end banner plays, then the settlement screen opens with a private card for each seat.
  std::shared_ptr<SettleLayer> settlement;
  ASSERT_TRUE(framesUntil([&] { return (settlement = settlementScreen()) != nullptr; }));
  EXPECT_EQ(settlement->getSettleData(), gMgr().getSeatManager()->getRoundEnd()->getLocalSettleData());
  // The cards name their players under the heads, from the table's player records.
  const std::map<int, std::string> nicknames = {{kOwn, kNickname}, {kHost, "牌友1"}, {kFriend2, "牌友2"}, {kFriend3, "牌友3"}};
  for (const auto& [uid, nickname] : nicknames) {
    const auto row = settlement->getSettleData()->getSettlePlayerDataWithUid(uid);
    ASSERT_NE(row, nullptr) << uid;
    EXPECT_EQ(row->getNickname(), nickname);
  }
  ASSERT_EQ(settlement->getCellGroups().size(), 4u);
  for (const auto& group : settlement->getCellGroups()) {
    EXPECT_NE(std::dynamic_pointer_cast<PrivateSettleCell>(group->getSettleCell()), nullptr);
    EXPECT_GT(group->getContentSize().width, 0) << "the card has its layout";
  }
  ASSERT_TRUE(framesUntil([&] { return settlement->getIsLayerShow() && !settlement->getIsBottomMoving(); }));
  frames(1);
  testsupport::screenshot("private_table_settlement");

  // Leaving the settlement screen by its continue button in a series that goes on makes the seat
  // ready by itself, and the table is free to redraw.
  const std::size_t readies = sent(REQUSET_PRIVATE_READY);
  testsupport::tap(*settlement->getContinuePlayBtn());
  frames(1);
  EXPECT_EQ(settlementScreen(), nullptr);
  EXPECT_FALSE(table()->getTableRootLayer()->getIsSettling());
  EXPECT_EQ(table()->getRoomStatus(), st(S::kRoundOver));
  ASSERT_TRUE(framesUntil([&] { return sent(REQUSET_PRIVATE_READY) == readies + 1; }));
  EXPECT_FALSE(shown(ui().getContinueButton()));
}

// In the own room the own seat is the banker: it lets go of its drawn tile by two taps, the
// scripted seats draw and let go in turn, and so again; the own seat's third turn is the
// self-drawn win, tapped on the claim menu, and settled.
TEST_F(PrivateTableRoundTest, TheOwnSeatDiscardsByTapsTheRoundGoesOnAndItsWinIsSettled) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  fillDesk(kOwn, {kHost, kFriend2, kFriend3});
  service->setHeart(kOwn, 4 * kRounds);  // the host pays the four seats' hearts
  service->setSeries(kOwn, kRounds, 4021, PrivateTableController::kHostPaysAll);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  for (int uid : {kHost, kFriend2, kFriend3}) service->confirmSeries(uid, true);
  ASSERT_TRUE(framesUntil([&] { return round() != nullptr; }));
  // The deal starts after the opening and the heart cost; the hand takes taps once it has ended.
  ASSERT_TRUE(framesUntil([&] { return table()->getTableRootLayer()->getIsDealing(); }, 1000));
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_TRUE(framesUntil([&] { return ownMayDiscard(); }, 2000)) << "the own seat's turn";
    const int number = round()->getLastActionData()->getNumber();
    const std::size_t requests = sent(REQUEST_SEAT_ACTION);
    doubleTapDrawnTile();
    ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_SEAT_ACTION) == requests + 1; })) << "the tap sends the discard";
    EXPECT_EQ(lastSent(REQUEST_SEAT_ACTION)["action"], MjAction::kDiscard);
    // The own discard, the three scripted draws and discards, then the own draw.
    ASSERT_TRUE(framesUntil([&] { return round()->getLastActionData()->getNumber() == number + 8; }, 2000))
        << "last " << round()->getLastActionData()->tostring();
    EXPECT_EQ(round()->getPlayerCardsDataWithUid(kOwn)->getOutDataCount(), static_cast<std::size_t>(turn + 1));
    EXPECT_EQ(round()->getLastActionData()->getAction(), MjAction::kDraw);
    EXPECT_EQ(round()->getLastActionData()->getUid(), kOwn);
  }
  VKButtonPtr win;
  ASSERT_TRUE(framesUntil([&] { return (win = menuButton(MjAction::kDrawWin)) != nullptr; })) << "the win is offered";
  frames(0.5);  // the menu's row has slid in
  // A redraw of the table builds the menu anew: the player taps the row that is on screen now.
  win = menuButton(MjAction::kDrawWin);
  ASSERT_NE(win, nullptr) << "the win is still offered";
  testsupport::tap(*win);
  ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->getRoomStatus() == S::kRoundOver; }, 4000));
  EXPECT_EQ(round()->getStatus(), kSeatEnd);
  std::shared_ptr<SettleLayer> settlement;
  ASSERT_TRUE(framesUntil([&] { return (settlement = settlementScreen()) != nullptr; }));
  EXPECT_EQ(settlement->getSettleData()->getDeltaGoldWithUid(kOwn), 900);
  // The table never fell out of step with the referee: two discards and the win were sent, and
  // no table was asked back.
  std::vector<int> kinds;
  for (const auto& request : server->receivedNamed(REQUEST_SEAT_ACTION)) kinds.push_back(request.record["action"]);
  EXPECT_EQ(kinds, (std::vector<int>{MjAction::kDiscard, MjAction::kDiscard, MjAction::kDrawWin}));
  EXPECT_EQ(sent(REQUEST_SEAT_RESTORE), 0u);
}

// The own seat holds less gold than it loses: the settle push leaves it owing the rest.
TEST_F(PrivateTableRoundTest, AnOwingPlayerLeavingTheSettlementKeepsTheContinueButtonAndSeesHisDebt) {
  service->setGold(kOwn, testsupport::LoopbackRoundReferee::kLoss - 100);
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  ASSERT_NO_FATAL_FAILURE(playTheRound());
  std::shared_ptr<SettleLayer> settlement;
  ASSERT_TRUE(framesUntil([&] { return (settlement = settlementScreen()) && settlement->getIsLayerShow(); }, 4000));
  EXPECT_EQ(gMgr().getPrivateManager()->getPlayerData(kOwn)->getOwe(), 100);
  const std::size_t readies = sent(REQUSET_PRIVATE_READY);
  testsupport::tap(*settlement->getContinuePlayBtn());
  frames(1);
  EXPECT_EQ(settlementScreen(), nullptr);
  EXPECT_TRUE(shown(ui().getContinueButton()));
  EXPECT_FALSE(tableDialogs().empty()) << "the debt dialog";
  EXPECT_EQ(sent(REQUSET_PRIVATE_READY), readies) << "not ready while owing";
}

TEST_F(PrivateTableRoundTest, AnOnlookerLeavingTheSettlementRedrawsTheStatusEvenUnchanged) {
  for (const bool watching : {true, false}) {
    SCOPED_TRACE(watching ? "onlooker" : "seated");
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost, watching ? kWatch : kOwnSeat));
    auto rooms = gMgr().getPrivateManager();
    rooms->setRoomStatus(S::kComfirm);
    table()->changeState(st(S::kComfirm));
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    ui().getDeskTipLabel()->setVisible(false);
    table()->seatLayerDidShowedSettle(*table()->getTableRootLayer()->getSeatLayer());
    frames(0.5);
    EXPECT_FALSE(shown(ui().getDeskTipLabel()));
    frames(0.2);
    EXPECT_EQ(shown(ui().getDeskTipLabel()), watching);
    ASSERT_NO_FATAL_FAILURE(leaveTable());
  }
}

TEST_F(PrivateTableRoundTest, TheSecondGameDealsOnTheNextFrame) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  ASSERT_NO_FATAL_FAILURE(playTheRound());
  ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->getRoomStatus() == S::kRoundOver; }, 4000));
  std::shared_ptr<SettleLayer> settlement;
  ASSERT_TRUE(framesUntil([&] { return (settlement = settlementScreen()) && settlement->getIsLayerShow(); }));
  testsupport::tap(*settlement->getContinuePlayBtn());
  ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->getPlayerReady(kOwn); }));
  const auto first = round();
  for (int uid : {kHost, kFriend2, kFriend3}) service->ready(uid);
  ASSERT_TRUE(framesUntil([&] { return round() && round() != first; }));
  EXPECT_FALSE(table()->getStartAnimFlag()) << "no opening for the second game";
  frames(0.1);
  EXPECT_TRUE(table()->getTableRootLayer()->getIsDealing());
}

// The host ends the series while the compass still spins for the first deal: that deal has no
// round left to deal, so it ends with the spin, and the next series' first game is dealt.
TEST_F(PrivateTableRoundTest, ASeriesEndedWhileTheCompassSpinsLeavesTheNextGameItsDeal) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  const auto root = table()->getTableRootLayer();
  ASSERT_TRUE(framesUntil([&] { return root->getIsDealing(); }));
  ASSERT_EQ(service->finishSeries(kHost), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kSetting); }));
  ASSERT_TRUE(seatLayer().getCenterNode()->getIsSpinning()) << "the series ends during the spin";
  // The longest spin is 23 steps of 1/12 s and 0.2 s after it: 4 s is ample, the deal guard's own
  // end (10 s) is not reached.
  EXPECT_TRUE(framesUntil([&] { return !root->getIsDealing(); }, 4 * 64)) << "the deal ends with its spin";
  ASSERT_EQ(service->setSeries(kHost, kRounds, 4021, PrivateTableController::kHostPaysAll), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  const auto ownHandSize = [] {
    const auto row = seatLayer().getOwnSide()->getHandCardsNode();
    int tiles = 0;
    for (const auto& view : row->getCardNodeArr()) tiles += view->getCardData() ? 1 : 0;
    return tiles;
  };
  EXPECT_TRUE(framesUntil([&] { return ownHandSize() >= 13 && !root->getIsDealing(); }, 8 * 64)) << ownHandSize();
}

// The table's caption names the room whose game is played: the host's choice for the next series
// shows on the table once its first game starts, not while the players are asked to agree.
TEST_F(PrivateTableRoundTest, TheCaptionNamesTheRoomInPlayUntilTheNextSeriesStarts) {
  const auto caption = [] {
    const auto cloth = std::dynamic_pointer_cast<GameBackgroundLayer>(table()->getTableRootLayer()->getBackgroundLayer());
    return cloth->getNameLabel()->getString() + "|" + cloth->getBaseLabel()->getString();
  };
  const auto captionOf = [](int roomId) {
    const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(roomId);
    return room->getHallName() + "(" + room->getName() + ")|底注 " + std::to_string(room->getBase()) + " 金币";
  };
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  frames(0.5);
  EXPECT_EQ(caption(), "|") << "no game yet";
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  // The opening, then the deal's reload; the deal comes over the socket when the hall sends it.
  EXPECT_TRUE(framesUntil([&] { return caption() == captionOf(4021); })) << caption();
  // The first game's deal plays out: a start that came while it ran would be dropped with the
  // other reloads of the deal.
  ASSERT_TRUE(framesUntil([&] { return table()->getTableRootLayer()->getIsDealing(); }, 1000));
  ASSERT_TRUE(framesUntil([&] { return !table()->getTableRootLayer()->getIsDealing(); }, 1000));
  ASSERT_EQ(service->finishSeries(kHost), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kSetting); }));
  ASSERT_EQ(service->setSeries(kHost, kRounds, 4022, PrivateTableController::kHostPaysAll), 200);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kComfirm); }));
  frames(0.5);
  EXPECT_EQ(caption(), captionOf(4021)) << "the new stake waits for the start";
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  EXPECT_TRUE(framesUntil([&] { return caption() == captionOf(4022); })) << caption();
}

// ---- pictures ----

TEST_F(PrivateTableRoundTest, AHandWithTheOnlookersBarAndTheChatLog) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kOnlooker, kHost, kWatch));
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  frames(4);  // the deal
  gMgr().getPrivateManager()->requestChat(kOwn, {{"type", ChatData::kChat}, {"tagId", 0}, {"content", "快点吧，等得花儿都谢了"}});
  ASSERT_TRUE(framesUntil([&] { return ui().getChatNode()->getLineCount() == 1; }));
  frames(0.5);
  EXPECT_EQ(gMgr().getPrivateManager()->getCountInWatch(), 1);
  EXPECT_TRUE(seats().getPrivateWatchNode()->isVisible());
  const pf::Image picture = testsupport::screenshot("private_table_hand_onlookers_chat");
  EXPECT_EQ(picture.width(), 1138);
}

TEST_F(PrivateTableRoundTest, ThePausePanelWhenASeatedPlayerLeftTheGame) {
  ASSERT_NO_FATAL_FAILURE(seatedInAFullRoom());
  ASSERT_NO_FATAL_FAILURE(everybodyConfirms());
  frames(4);
  // The player leaves once the deal is over: a reload does not run while the tiles fly.
  ASSERT_TRUE(framesUntil([&] { return !table()->getTableRootLayer()->getIsDealing(); }));
  service->leave(kFriend2);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == st(S::kPause); }));
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(1.5);
  EXPECT_TRUE(shown(ui().getPauseLayer()));
  EXPECT_TRUE(shown(ui().getPauseLayer()->getContinueButton()));
  EXPECT_FALSE(shown(ui().getPauseLayer()->getFinishButton()));
  // While the table waits every hand lies face down, the own one too.
  const auto ownRow = seatLayer().getOwnSide()->getHandCardsNode();
  ASSERT_TRUE(ownRow);
  int ownTiles = 0;
  for (const auto& view : ownRow->getCardNodeArr()) {
    if (!view->getCardData()) continue;
    ++ownTiles;
    EXPECT_EQ(view->getCardState(), MjConfig::kBottomHandFallHideState);
  }
  EXPECT_GE(ownTiles, 13);
  const auto opposite = seatLayer().getPlayerCardsNode(kTopIndex);
  ASSERT_TRUE(opposite && opposite->getHandCardsNode());
  EXPECT_EQ(opposite->getHandCardsNode()->getCardNodeArr()[0]->getCardState(), MjConfig::kTopHandFallHideState);
  testsupport::screenshot("private_table_pause");
}

}  // namespace
}  // namespace mj::fixture
