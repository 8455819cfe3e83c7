// A friend-room series from the hall to its final standings, played by the running client over the
// real socket with three scripted players of the loopback private-room service, on the virtual
// clock: once with the player hosting his own room, once joining a scripted host's room by its
// number; every such game is won by the banker's own draw (+900, and -300 for each other seat).
// And a 疯狂血战 series the player hosts and leaves to run out: the void-suit picker's time and his
// turn's run out, his seat goes on auto-play and each game is played to the wall's end.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomManager.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/hall/ScriptedPrivatePlayers.h"
#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/game/GameBackgroundLayer.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/HistoryRecordAlertLayer.h"
#include "ui/views/private/HistoryRecordCell.h"
#include "ui/views/private/PrivateBottomNode.h"
#include "ui/views/private/PrivateHallRootLayer.h"
#include "ui/views/private/PrivateNumPadNode.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/RecordAmountNode.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/SearchResultAlertLayer.h"

namespace mj::fixture {
namespace {

using Scripted = testsupport::ScriptedPrivatePlayers;
using S = PrivateRoomStatus;
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
constexpr int kGames = 2;
constexpr int kWin = 900;
constexpr int kLoss = -300;
constexpr int kPopular = 2;          // 大众麻将
constexpr int kCrazyBloodBattle = 4;  // 疯狂血战

class PrivateSeriesEndToEndTest : public PrivateTableFixture {
 protected:
  void SetUp() override {
    PrivateTableFixture::SetUp();
    service->setRoundOptions({kGames, 4, 8});
    service->setClock([] { return 1767000000 + static_cast<long long>(now()); });
    // Two men and two women at the desk, so that a head of the wrong sex shows.
    service->setSex(kFriend1, kMale);
    service->setSex(kFriend3, kMale);
  }
  static double now() { return pf::Director::getInstance().getScheduler().getTime(); }

  // Frames with the scripted players acting between them, until `done` (at most `seconds`).
  bool playUntil(const std::function<bool()>& done, double seconds = 60) {
    const int limit = static_cast<int>(seconds * 64);
    return framesUntil([&] {
      players->step(now());
      return done();
    }, limit);
  }
  template <class T>
  static std::shared_ptr<T> openDialog(const std::shared_ptr<AlertRootLayer>& alerts) {
    for (const auto& alert : alerts->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<T>(alert)) return found;
    }
    return nullptr;
  }
  static std::shared_ptr<SettleLayer> settlementScreen() { return openDialog<SettleLayer>(table()->getAlertRootLayer()); }
  static std::shared_ptr<CurrentRecordAlertLayer> standings() {
    return openDialog<CurrentRecordAlertLayer>(table()->getAlertRootLayer());
  }

  // Plays the series' games: the own win button when the player is the banker, the settlement
  // screen's continue after each game. Ends on the standings after the last settlement.
  void playTheSeries(bool ownBanker) {
    for (int game = 1; game <= kGames; ++game) {
      SCOPED_TRACE("game " + std::to_string(game));
      ASSERT_TRUE(playUntil([&] {
        const auto round = gMgr().getSeatManager()->getSeatData();
        return table()->getRoomStatus() == static_cast<int>(S::kPlay) && round &&
               gMgr().getPrivateManager()->getCurGameInfo().value("roundId", 0) == game;
      }));
      if (ownBanker) {
        ASSERT_NO_FATAL_FAILURE(winByOwnDraw());
      }
      const std::map<int, std::string> heads = tableHeads();
      std::shared_ptr<SettleLayer> settlement;
      ASSERT_TRUE(playUntil([&] { return (settlement = settlementScreen()) && settlement->getIsLayerShow() && !settlement->getIsBottomMoving(); }));
      frames(0.5);
      // Each card shows the head its player's seat showed.
      ASSERT_EQ(settlement->getCellGroups().size(), heads.size());
      for (const auto& group : settlement->getCellGroups()) {
        const auto& cell = *group->getSettleCell();
        const int uid = static_cast<int>(cell.getData()->getUid());
        ASSERT_EQ(heads.count(uid), 1u) << uid;
        EXPECT_EQ(cell.getHead()->getNetImage()->getDefaultSpriteName().value_or(""), heads.at(uid)) << uid;
      }
      testsupport::tap(*settlement->getContinuePlayBtn());
    }
    ASSERT_TRUE(playUntil([&] { return standings() != nullptr; }, 10));
    frames(0.5);
  }
  // The banker's fourteen tiles are a finished hand: the win button of the claim row, once the
  // deal has brought the row out.
  void winByOwnDraw() {
    VKButtonPtr win;
    ASSERT_TRUE(playUntil([&] {
      const auto& menu = *table()->getTableRootLayer()->getSeatLayer()->getActionMenuNode();
      const bool out = menu.getRootNode()->getPositionX() < 0;
      for (const auto& button : menu.getButtons()) {
        if (out && button->isVisible() && menu.getActionOfButton(*button) == MjAction::kDrawWin) win = button;
      }
      return win != nullptr && !table()->getTableRootLayer()->getIsDealing();
    }, 20)) << "the win button";
    frames(0.3);
    const std::size_t actions = sent(REQUEST_SEAT_ACTION);
    testsupport::tap(*win);
    ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_SEAT_ACTION) > actions; })) << "the win is sent";
    EXPECT_EQ(lastSent(REQUEST_SEAT_ACTION)["action"], MjAction::kDrawWin);
  }
  // The standings of the whole series: a row per game whose seats' gold adds up to nothing, and
  // totals that are the sums of the rows; given the banker of every game, each seat's sum is known.
  void expectTheFinalStandings(std::optional<int> banker = std::nullopt) {
    const auto record = standings();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getRounds().size(), static_cast<std::size_t>(kGames));
    std::map<int, long long> sums;
    std::vector<int> places;
    for (const auto& round : record->getRounds()) {
      places.clear();
      long long game = 0;
      for (const auto& seat : round["playerList"]) {
        places.push_back(seat["uid"]);
        sums[seat["uid"]] += seat["gold"].get<long long>();
        game += seat["gold"].get<long long>();
      }
      EXPECT_EQ(game, 0);
    }
    ASSERT_EQ(places.size(), 4u);
    for (std::size_t place = 0; place < places.size(); ++place) {
      const long long sum = sums[places[place]];
      if (banker) {
        EXPECT_EQ(sum, kGames * (places[place] == *banker ? kWin : kLoss)) << places[place];
      }
      EXPECT_EQ(record->getTotal(place)->getLabel()->getString(), RecordAmountNode::amountText(sum)) << place;
    }
    EXPECT_EQ(record->getRoundNumLabel()->getString(), "局数:" + std::to_string(kGames));
  }
  // Each seated player's head at the table, by uid: the default picture of his sex.
  static std::map<int, std::string> tableHeads() {
    std::map<int, std::string> heads;
    for (const auto& [uid, head] : ui().getPlayerLayer()->getHeadNodeUidMap()) {
      heads[uid] = head->getNetImage()->getDefaultSpriteName().value_or("");
    }
    return heads;
  }
  // The standings show every player with the head his seat showed at the table.
  static void expectTheStandingsHeadsAsAtTheTable(const std::map<int, std::string>& atTable) {
    const auto record = standings();
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->getRounds().empty());
    const pf::Table& places = record->getRounds().back()["playerList"];
    ASSERT_EQ(places.size(), 4u);
    std::set<std::string> pictures;
    for (std::size_t place = 0; place < places.size(); ++place) {
      const int uid = places[place]["uid"];
      ASSERT_EQ(atTable.count(uid), 1u) << uid;
      const std::string shown = record->getHead(place)->getNetImage()->getDefaultSpriteName().value_or("");
      EXPECT_EQ(shown, atTable.at(uid)) << uid;
      pictures.insert(shown);
    }
    EXPECT_EQ(pictures.size(), 2u) << "a man's head and a woman's";
  }
  // The back key closes the standings, the next leaves for the hall, whose records button lists
  // the series first.
  void expectTheHallsRecord(int rid) {
    const std::size_t records = answered(EVENT_RESPONSE_PRIVATE_GAME_RECORD);
    table()->didClickedBackKey();
    frames(0.5);
    ASSERT_EQ(standings(), nullptr);
    table()->didClickedBackKey();
    ASSERT_TRUE(framesUntil([&] { return hall() != nullptr; })) << "the hall";
    ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_GAME_RECORD) > records; }));
    frames(0.1);
    testsupport::tap(*root().getBottomNode()->getButtons()[2]);
    frames(0.5);
    const auto list = root().getHistoryRecordAlertLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getDataSource().empty());
    const pf::Table& record = list->getDataSource()[0];
    EXPECT_EQ(record["rid"], rid);
    EXPECT_EQ(record["roundList"].size(), static_cast<std::size_t>(kGames));
  }

  // The host's choice in the setup dialog: the game, the round count and the payer tapped, then
  // "确  定".
  void hostSetsUp(int games, int payType, int playType = kPopular) {
    const auto dialog = openDialog<GameSettingAlertLayer>(table()->getAlertRootLayer());
    ASSERT_NE(dialog, nullptr) << "the setup dialog";
    tapOption(*dialog, GameSettingAlertLayer::kPlayType, playType);
    tapOption(*dialog, GameSettingAlertLayer::kGameNum, games);
    tapOption(*dialog, GameSettingAlertLayer::kPayType, payType);
    frames(0.2);
    testsupport::screenshot("private_series_setup");
    testsupport::tap(*dialog->getConfirmButton());
    frames(0.2);
  }
  void tapOption(GameSettingAlertLayer& dialog, GameSettingAlertLayer::Group group, int value) {
    for (const auto& button : dialog.getButtons(group)) {
      if (button->getTag() == value) testsupport::tap(*button);
    }
    ASSERT_EQ(dialog.getSelectedValue(group), value) << group;
  }
  // The player's "同  意" in the confirmation dialog.
  void playerAgrees() {
    std::shared_ptr<GameSettingConfirmAlertLayer> dialog;
    ASSERT_TRUE(framesUntil([&] {
      dialog = openDialog<GameSettingConfirmAlertLayer>(table()->getAlertRootLayer());
      return dialog && !dialog->getShowing();
    })) << "the confirmation dialog";
    frames(0.3);
    testsupport::screenshot("private_series_confirm");
    testsupport::tap(*dialog->getAgreeButton());
    frames(0.2);
    ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_DEAL_SETTING_GAME) > 0; })) << "the agreement is sent";
  }

  // The own seat left alone: the void-suit picker's time runs out, then his turn's; his seat goes
  // on auto-play and is played for him to the game's settlement.
  void leftToAutoPlay(int game, testsupport::BusRecorder& hosted) {
    ASSERT_TRUE(playUntil([&] { return sent(REQUEST_SEAT_LACK) >= static_cast<std::size_t>(game); }, 30)) << "the picker's suit";
    ASSERT_TRUE(playUntil([&] { return sent(REQUEST_SEAT_HOST) >= static_cast<std::size_t>(game); }, 30)) << "auto-play";
    ASSERT_TRUE(playUntil([&] { return hosted.events.size() >= static_cast<std::size_t>(game); }));
    EXPECT_EQ(hosted.events.back().second["uid"], kOwn);
    EXPECT_TRUE(gMgr().getSeatManager()->getSeatData()->getIsHostWithUid(kOwn));
    ASSERT_TRUE(playUntil([&] { return table()->getTableRootLayer()->getSeatLayer()->getHostNode()->getIsShown(); }))
        << "the auto-play bar";
    EXPECT_EQ(gMgr().getSeatManager()->getSeatData()->getGameType(), kCrazyBloodBattle);
    if (game == 1) testsupport::screenshot("private_sichuan_auto_play");
    std::shared_ptr<SettleLayer> settlement;
    ASSERT_TRUE(playUntil([&] { return (settlement = settlementScreen()) && settlement->getIsLayerShow() && !settlement->getIsBottomMoving(); }, 150))
        << "the settlement";
    frames(0.5);
    if (game == 1) testsupport::screenshot("private_sichuan_settlement");
    testsupport::tap(*settlement->getContinuePlayBtn());
  }
  std::unique_ptr<Scripted> players;
};

TEST_F(PrivateSeriesEndToEndTest, TheClientHostsTwoGamesEachPayingAndSeesTheFinalStandings) {
  players = std::make_unique<Scripted>(*service, std::vector<int>{kFriend1, kFriend2, kFriend3}, 0.5);
  ASSERT_NO_FATAL_FAILURE(enterHall());
  testsupport::tap(*root().getRoomSpriteNode()->getAddButton());
  ASSERT_TRUE(framesUntil([&] { return table() && table()->getRoomStatus() == static_cast<int>(S::kWait); }));
  const int rid = service->roomNumberOf(kOwn);
  ASSERT_EQ(players->joinByNumber(rid), 200);
  ASSERT_TRUE(framesUntil([&] { return shown(ui().getTurnStartButton()); })) << "a full desk waits for the host";
  frames(0.5);

  // The setup: two games, each paying his share.
  testsupport::tap(*ui().getTurnStartButton());
  frames(0.5);
  ASSERT_NO_FATAL_FAILURE(hostSetsUp(kGames, GameSettingConfirmAlertLayer::kEachPays));
  ASSERT_TRUE(playUntil([&] { return service->statusOf(kOwn) == static_cast<int>(S::kPlay); }));
  ASSERT_EQ(service->runningSeriesOf(kOwn), std::nullopt);
  ASSERT_TRUE(playUntil([&] { return tableHeads().size() == 4; }));
  const std::map<int, std::string> heads = tableHeads();

  ASSERT_NO_FATAL_FAILURE(playTheSeries(/*ownBanker=*/true));
  ASSERT_NO_FATAL_FAILURE(expectTheFinalStandings(kOwn));
  ASSERT_NO_FATAL_FAILURE(expectTheStandingsHeadsAsAtTheTable(heads));
  testsupport::screenshot("private_series_host_standings");
  // The rounds' room records came from the server: the stake the next setup offers is still the room's.
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(4021);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->getBase(), 1000);
  ASSERT_NO_FATAL_FAILURE(expectTheHallsRecord(rid));
}

TEST_F(PrivateSeriesEndToEndTest, TheClientJoinsAScriptedHostByNumberAgreesAndSeesTheSameStandings) {
  players = std::make_unique<Scripted>(*service, std::vector<int>{kFriend1, kFriend2, kFriend3}, 0.5);
  const int rid = players->hostSeries({kGames, 4021, 1});
  ASSERT_EQ(players->joinByNumber(rid), 200);
  service->makeFriends(kOwn, kFriend1);
  ASSERT_NO_FATAL_FAILURE(enterHall());

  // The number typed on the search dialog's keypad, then the result's "进入房间".
  testsupport::tap(*root().getSearchNode()->getAddButton());
  frames(0.5);
  auto search = std::dynamic_pointer_cast<PrivateSearchAlertLayer>(
      hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateHallSearchAlertLayer));
  ASSERT_NE(search, nullptr);
  for (char digit : std::to_string(rid)) testsupport::tap(*search->getNumPadNode()->getKey(digit - '0'));
  testsupport::tap(*search->getNumPadNode()->getKey(PrivateNumPadNode::kSearchKey));
  std::shared_ptr<SearchResultAlertLayer> result;
  ASSERT_TRUE(framesUntil([&] { return (result = openDialog<SearchResultAlertLayer>(hall()->getAlertRootLayer())) != nullptr; }));
  frames(0.5);
  testsupport::tap(*result->getConfirmButton());
  ASSERT_TRUE(framesUntil([&] { return table() && table()->getRoomStatus().has_value(); }));

  // The scripted host sets up the series once the desk is full; the player agrees in the dialog.
  ASSERT_TRUE(playUntil([&] { return table()->getRoomStatus() == static_cast<int>(S::kComfirm); }));
  ASSERT_NO_FATAL_FAILURE(playerAgrees());
  ASSERT_NO_FATAL_FAILURE(playTheSeries(/*ownBanker=*/false));
  ASSERT_NO_FATAL_FAILURE(expectTheFinalStandings(kFriend1));
  testsupport::screenshot("private_series_guest_standings");
  ASSERT_NO_FATAL_FAILURE(expectTheHallsRecord(rid));
}

TEST_F(PrivateSeriesEndToEndTest, ACrazyBloodBattleSeriesLeftToAutoPlayIsPlayedToItsFinalStandings) {
  players = std::make_unique<Scripted>(*service, std::vector<int>{kFriend1, kFriend2, kFriend3}, 0.5);
  ASSERT_NO_FATAL_FAILURE(enterHall());
  testsupport::tap(*root().getRoomSpriteNode()->getAddButton());
  ASSERT_TRUE(framesUntil([&] { return table() && table()->getRoomStatus() == static_cast<int>(S::kWait); }));
  ASSERT_EQ(players->joinByNumber(service->roomNumberOf(kOwn)), 200);
  ASSERT_TRUE(framesUntil([&] { return shown(ui().getTurnStartButton()); })) << "a full desk waits for the host";
  frames(0.5);
  testsupport::tap(*ui().getTurnStartButton());
  frames(0.5);
  ASSERT_NO_FATAL_FAILURE(hostSetsUp(kGames, GameSettingConfirmAlertLayer::kEachPays, kCrazyBloodBattle));
  ASSERT_TRUE(playUntil([&] { return service->statusOf(kOwn) == static_cast<int>(S::kPlay); }));
  EXPECT_EQ(service->settingOf(kOwn)["roomId"].get<int>() / 10, 404) << "a room of the 疯狂血战 hall";

  testsupport::BusRecorder hosted({EVENT_PUBLISH_HOST});
  for (int game = 1; game <= kGames; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(playUntil([&] {
      return gMgr().getSeatManager()->getSeatData() && gMgr().getPrivateManager()->getCurGameInfo().value("roundId", 0) == game;
    }));
    EXPECT_FALSE(gMgr().getSeatManager()->getSeatData()->getIsHostWithUid(kOwn)) << "a game starts without auto-play";
    ASSERT_NO_FATAL_FAILURE(leftToAutoPlay(game, hosted));
  }
  ASSERT_TRUE(playUntil([&] { return standings() != nullptr; }, 10));
  frames(0.5);
  ASSERT_NO_FATAL_FAILURE(expectTheFinalStandings());
  testsupport::screenshot("private_sichuan_standings");

  // Back at the table the host's start button stands clear below the room's caption.
  table()->didClickedBackKey();
  ASSERT_TRUE(framesUntil([&] { return standings() == nullptr && shown(ui().getTurnStartButton()); }));
  frames(0.5);
  const auto cloth = std::dynamic_pointer_cast<GameBackgroundLayer>(table()->getTableRootLayer()->getBackgroundLayer());
  ASSERT_NE(cloth, nullptr);
  ASSERT_FALSE(cloth->getNameLabel()->getString().empty());
  const pf::Rect start = testsupport::screenBox(*ui().getTurnStartButton());
  for (const pf::LabelPtr& caption : {cloth->getNameLabel(), cloth->getBaseLabel()}) {
    SCOPED_TRACE(caption->getString());
    EXPECT_LE(start.getMaxY(), testsupport::screenBox(*caption).getMinY()) << "the button lies over the caption";
  }
  testsupport::screenshot("private_sichuan_after_series");
}

}  // namespace
}  // namespace mj::fixture
