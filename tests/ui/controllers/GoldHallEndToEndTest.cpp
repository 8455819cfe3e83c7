// The gold tables of the local hall as the player meets them: the running client over the real
// socket to the hall's whole world. A round is played to its settlement and the new gold shows in
// the home screen's header at once; every online hall deals and settles a round that the own
// seat's auto-play plays out; a gold round followed by a series in the player's own room, whose
// table then takes his requests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "services/configs/PrivateHallConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/controllers/PrivateHallController.h"
#include "ui/controllers/PrivateTableController.h"
#include "ui/scenes/SceneBase.h"
#include "rules/mahjongLogic/MjAction.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/PrivateHallRootLayer.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatData.h"
#include "ui/controllers/HallClientFixture.h"
#include "ui/controllers/OwnSeatPlay.h"

namespace mj::fixture {
namespace {

class GoldHallEndToEndTest : public HallClientFixture {
 protected:
  void SetUp() override {
    HallClientFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInAtHome());
  }
  static std::shared_ptr<SeatData> round() { return OwnSeatPlay::round(); }
  // The hall's room that fits the gold is entered and the round dealt.
  void sitDown(int hallId) {
    auto online = gMgr().getGameOnlineManager();
    ASSERT_EQ(online->quickEnterRoomWithHallId(hallId, true).value_or(-2), 0) << "a room of hall " << hallId << " fits";
    ASSERT_TRUE(app_->enterScene("GameOnlineScene", std::nullopt, "", 0));
    frames(0.5);
    const auto before = round();
    ASSERT_TRUE(online->startGame());
    ASSERT_TRUE(framesUntil([&] { return round() != nullptr && round() != before; })) << "the start of a round";
  }
  // The round has ended and its settlement came: the player's gold is the hall's. Frames of a
  // quarter second: a Sichuan round played to the wall's end takes minutes of the table's time.
  void waitForTheSettlement(int maxFrames) {
    int frame = 0;
    while (!(round() && round()->getStatus() == kSeatEnd) && frame++ < maxFrames) this->frame(0.25f);
    ASSERT_TRUE(round() && round()->getStatus() == kSeatEnd) << refereeState() << " after " << frame << " frames";
    ASSERT_TRUE(framesUntil([this] { return gMgr().getUserManager()->getGold() == hallGold(); }));
  }
  std::string refereeState() const {
    const auto* referee = hall->goldHall().refereeOf(kOwn);
    if (!referee) return "no table";
    return "action " + std::to_string(referee->getNumber()) + ", awaited " + std::to_string(referee->getAwaited().value_or(0)) +
           ", own seat hosted " + std::to_string(referee->isHosted(kOwn).value_or(false)) + ", client's last " +
           (round() && round()->getLastActionData() ? round()->getLastActionData()->tostring() : std::string("none"));
  }
  // Frames of `dt` until `done`, for at most `seconds` of the clock.
  bool until(const std::function<bool()>& done, double seconds, float dt = 1.0f / 64) {
    for (int frame = 0; !done() && frame < seconds / dt; ++frame) this->frame(dt);
    return done();
  }
  static PrivateHallController* privateHall() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<PrivateHallController*>(scene->getController().get()) : nullptr;
  }
  static PrivateTableController* privateTable() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<PrivateTableController*>(scene->getController().get()) : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> openDialog(ControllerBase& controller) {
    for (const auto& alert : controller.getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<T>(alert)) return found;
    }
    return nullptr;
  }
  // The host's setup: the game, the round count and the payer tapped, then "确  定".
  void hostSetsUp(int playType, int games, int payType) {
    std::shared_ptr<GameSettingAlertLayer> dialog;
    ASSERT_TRUE(until([&] { return (dialog = openDialog<GameSettingAlertLayer>(*privateTable())) != nullptr; }, 5));
    frames(0.5);
    for (const auto& [group, value] : {std::pair{GameSettingAlertLayer::kPlayType, playType},
                                       std::pair{GameSettingAlertLayer::kGameNum, games},
                                       std::pair{GameSettingAlertLayer::kPayType, payType}}) {
      for (const auto& button : dialog->getButtons(group)) {
        if (button->getTag() == value) testsupport::tap(*button);
      }
      ASSERT_EQ(dialog->getSelectedValue(group), value) << group;
    }
    testsupport::tap(*dialog->getConfirmButton());
    frames(0.2);
  }
  std::string seriesState() const {
    const auto* referee = hall->rooms().refereeOf(kOwn);
    if (!referee) return "no referee";
    std::string lacks;
    for (const auto& lack : server->receivedNamed(REQUEST_SEAT_LACK)) lacks += lack.record.dump() + " ";
    return "running " + std::to_string(referee->isRunning()) + " action " + std::to_string(referee->getNumber()) + ", awaited " +
           std::to_string(referee->getAwaited().value_or(0)) + ", own seat hosted " +
           std::to_string(referee->isHosted(kOwn).value_or(false)) + " lacks " + lacks + " hosts " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_HOST).size()) + " restores " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_RESTORE).size()) + " actions " +
           std::to_string(server->receivedNamed(REQUEST_SEAT_ACTION).size()) + " client " + clientState();
  }
  static std::string clientState() {
    const auto round = gMgr().getSeatManager()->getSeatData();
    if (!round) return "no round";
    std::string text = "status " + std::to_string(round->getStatus()) + " last " +
                       (round->getLastActionData() ? round->getLastActionData()->tostring() : std::string("none")) + " lacks";
    for (const auto& cards : round->getPlayerCardsDataArr()) text += " " + std::to_string(cards->getUid()) + ":" + std::to_string(cards->getLack().value_or(-1));
    return text;
  }
  void backHome() {
    OwnSeatPlay::controller()->exitScene();
    ASSERT_TRUE(framesUntil([] { return homeController() != nullptr; }));
    frames(1);  // the player reads the header
  }
};

TEST_F(GoldHallEndToEndTest, AGoldRoundWonAtTheTableShowsItsGoldInTheHomeHeader) {
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  EXPECT_EQ(gMgr().getGameOnlineManager()->getRoomData()->getRoomId(), 2023) << "the highest room 50000 fits";
  ASSERT_TRUE(framesUntil([] { return OwnSeatPlay::mayDiscard(kOwn); }, 3000)) << "the deal is over";
  OwnSeatPlay::tapTheWin([this](const std::function<bool()>& done) { return framesUntil(done); },
                         [this](double seconds) { frames(seconds); });
  ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 60));
  constexpr long long kWon = 3 * 4000;  // each other seat pays the room's base
  EXPECT_EQ(hallGold(), kStartGold + kWon);
  ASSERT_NO_FATAL_FAILURE(backHome());
  EXPECT_TRUE(framesUntil([] { return homeGold() == std::to_string(kStartGold + kWon); }, 64)) << homeGold();
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_SETTLE).empty()) << "the server settled the round, not the device";
}

// Each online hall, one after another from home: the own seat goes on auto-play after the deal
// and the round is played out; the header then shows what the hall holds.
TEST_F(GoldHallEndToEndTest, EveryOnlineHallDealsARoundThatAutoPlayPlaysToItsSettlement) {
  for (int hallId = 201; hallId <= 206; ++hallId) {
    SCOPED_TRACE(hallId);
    const long long before = hallGold();
    ASSERT_NO_FATAL_FAILURE(sitDown(hallId));
    EXPECT_EQ(round()->getPlayerDataArr().size(), hallId == 201 ? 2u : 4u);
    ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
    ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 600));
    EXPECT_NE(hallGold(), before) << "the round moved the gold";
    ASSERT_NO_FATAL_FAILURE(backHome());
    EXPECT_TRUE(framesUntil([this] { return homeGold() == std::to_string(hallGold()); }, 64)) << homeGold();
  }
}

// The client goes home from a gold table without leaving it; the player then hosts a series of
// 大众麻将 in his own room, whose three guests come as he enters it. His moves and restores reach
// his room's table, not the gold table he sat at: he wins each game by his own draw with the win
// button and the series is played to its standings; a new login names no gold round to come back to.
TEST_F(GoldHallEndToEndTest, AGoldRoundThenASeriesInTheOwnRoomIsPlayedToItsStandings) {
  constexpr int kGames = 2;
  constexpr int kPopular = 2;  // 大众麻将
  ASSERT_NO_FATAL_FAILURE(sitDown(202));
  ASSERT_TRUE(gMgr().getSeatManager()->requestHost(kOwn).ok);
  ASSERT_NO_FATAL_FAILURE(waitForTheSettlement(4 * 600));
  ASSERT_NO_FATAL_FAILURE(backHome());
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_LEAVE).empty()) << "the client goes home without a leave";

  ASSERT_TRUE(app_->enterScene("PrivateHallScene", std::nullopt, "", 0));
  ASSERT_TRUE(until([] { return privateHall() != nullptr; }, 5));
  frames(1.5);
  // The friend rooms' guide offered to a newcomer: "下次再说".
  while (!privateHall()->getAlertRootLayer()->getAlertArr().empty()) privateHall()->getAlertRootLayer()->getAlertArr().back()->close();
  frames(0.5);
  testsupport::tap(*privateHall()->getPrivateHallRootLayer()->getRoomSpriteNode()->getAddButton());
  ASSERT_TRUE(until([] { return privateTable() && privateTable()->getPrivateUiLayer()->getTurnStartButton()->isVisible(); }, 20))
      << "the guests fill the desk";
  EXPECT_EQ(hall->goldHall().refereeOf(kOwn), nullptr) << "the gold table is left";
  frames(0.5);
  testsupport::tap(*privateTable()->getPrivateUiLayer()->getTurnStartButton());
  ASSERT_NO_FATAL_FAILURE(hostSetsUp(kPopular, kGames, GameSettingConfirmAlertLayer::kEachPays));
  ASSERT_TRUE(until([&] { return hall->rooms().statusOf(kOwn) == static_cast<int>(PrivateRoomStatus::kPlay); }, 20));

  for (int game = 1; game <= kGames; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(until([&] { return gMgr().getPrivateManager()->getCurGameInfo().value("roundId", 0) == game; }, 30));
    // The banker's fourteen tiles are a finished hand: the win button of the claim row.
    VKButtonPtr win;
    ASSERT_TRUE(until([&] {
      auto* table = privateTable();
      if (!table || table->getTableRootLayer()->getIsDealing()) return false;
      const auto& menu = *table->getTableRootLayer()->getSeatLayer()->getActionMenuNode();
      for (const auto& button : menu.getButtons()) {
        if (menu.getRootNode()->getPositionX() < 0 && button->isVisible() && menu.getActionOfButton(*button) == MjAction::kDrawWin) win = button;
      }
      return win != nullptr;
    }, 30)) << "the win button: " << seriesState();
    frames(0.3);
    testsupport::tap(*win);
    std::shared_ptr<SettleLayer> settlement;
    ASSERT_TRUE(until([&] {
      settlement = privateTable() ? openDialog<SettleLayer>(*privateTable()) : nullptr;
      return settlement && settlement->getIsLayerShow() && !settlement->getIsBottomMoving();
    }, 60)) << "the game is settled: " << seriesState();
    frames(0.5);
    testsupport::tap(*settlement->getContinuePlayBtn());
  }
  ASSERT_TRUE(until([&] { return privateTable() && openDialog<CurrentRecordAlertLayer>(*privateTable()) != nullptr; }, 20))
      << "the standings";
  frames(0.5);
  const auto standings = openDialog<CurrentRecordAlertLayer>(*privateTable());
  EXPECT_EQ(standings->getRounds().size(), static_cast<std::size_t>(kGames));
  testsupport::screenshot("gold_round_then_own_series_standings");
  EXPECT_EQ(hall->goldHall().runningRoomOf(kOwn), std::nullopt) << "a new login names no gold round";
}

}  // namespace
}  // namespace mj::fixture
