// A round at a gold table against the loopback server: what its start asks for and counts, the
// player's auto-play from the more menu with the server's answer, and an own discard's throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/VKEventKeyConfig.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/GoldTableFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/HomeScene.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "platform/render/Label.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/SeatTingGroupNode.h"

namespace mj::fixture {
namespace {

using testsupport::BusRecorder;
// The others the hall seats at its first table, in desk order after the player.
constexpr int kOthers[] = {testsupport::LoopbackGoldHall::kFirstOther, testsupport::LoopbackGoldHall::kFirstOther + 1,
                           testsupport::LoopbackGoldHall::kFirstOther + 2};

class GoldTableRoundTest : public GoldTableFixture {
 protected:
  void SetUp() override {
    GoldTableFixture::SetUp();
    // Every player wears the table cloth of his own number.
    server->setAnswerer(REQUEST_BAG_EQUIP_INFO, [](const testsupport::LoopbackGameServer::Received& request) {
      const int uid = request.record.value("uid", 0);
      return pf::Table{{"code", 200}, {"equips", {{{"partId", 1}, {"item", {{"id", 1000 + uid % 10}, {"count", 1}}}}}}};
    });
    ASSERT_NO_FATAL_FAILURE(logInWithGold());
  }
  std::vector<int> equipmentAskedFor() const {
    std::vector<int> uids;
    for (const auto& request : server->receivedNamed(REQUEST_BAG_EQUIP_INFO)) uids.push_back(request.record.value("uid", 0));
    return uids;
  }
  // The more menu opened and its auto-play entry tapped, as the player does it.
  void tapAutoPlay() {
    const auto& menu = table().getTableRootLayer()->getUiLayer()->getMoreMenu();
    testsupport::tap(*menu->getRootBtn());
    frames(0.4);
    testsupport::tap(*menu->getHostBtn());
    frames(0.1);
  }
};

TEST_F(GoldTableRoundTest, TheStartDressesTheOtherSeatsFromTheServerAndIsCounted) {
  const std::size_t asked = equipmentAskedFor().size();  // the login asks for the own equipment
  BusRecorder answers({"responseEquipInfo"});
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  // The seat driver's answers name the player; the bag's own answer does not.
  std::vector<pf::Table> seatAnswers;
  ASSERT_TRUE(framesUntil([&] {
    seatAnswers.clear();
    for (const auto& [name, data] : answers.events) {
      if (data.contains("uid")) seatAnswers.push_back(data);
    }
    return seatAnswers.size() >= 3;
  }));

  const std::vector<int> uids = equipmentAskedFor();
  EXPECT_EQ(std::vector<int>(uids.begin() + static_cast<long>(asked), uids.end()),
            (std::vector<int>{kOthers[0], kOthers[1], kOthers[2]}))
      << "only the seats that carry no equipment are asked for, the own one never";
  for (int uid : kOthers) {
    SCOPED_TRACE(uid);
    const pf::Table piece = {{"partId", 1}, {"item", {{"id", 1000 + uid % 10}, {"count", 1}}}};
    const auto cards = OwnSeatPlay::round()->getPlayerCardsDataWithUid(uid);
    ASSERT_NE(cards, nullptr) << "the seat is at the table";
    const auto hand = cards->getEquipDataArr();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(*hand, std::vector<pf::Table>{piece});
    EXPECT_EQ(OwnSeatPlay::round()->getPlayerDataWithUid(uid)->getEquipDataArr(), hand) << "the player wears the same";
  }
  EXPECT_EQ(seatAnswers[0]["uid"], kOthers[0]);
  EXPECT_EQ(seatAnswers[0]["code"], 200);
  EXPECT_EQ(seatAnswers[0]["data"].size(), 1u);

  // One start event: game id, room, the four seats from the own one on, none with robot levels
  // (the client plays no seat of this table).
  ASSERT_TRUE(framesUntil([&] { return !statisticsSent(kLESeatStart).empty(); }));
  const std::vector<std::string> starts = statisticsSent(kLESeatStart);
  ASSERT_EQ(starts.size(), 1u);
  std::string expected = std::to_string(OwnSeatPlay::round()->getGameId()) + ";" + std::to_string(kRoom) + ";";
  for (int uid : {kOwn, kOthers[0], kOthers[1], kOthers[2]}) {
    const auto cards = OwnSeatPlay::round()->getPlayerCardsDataWithUid(uid);
    ASSERT_NE(cards, nullptr) << uid;
    const bool robot = cards->getRobot();
    expected += std::to_string(uid) + (robot ? ",false" : ",true") + ",nil,nil;";
  }
  EXPECT_EQ(starts[0].rfind(expected, 0), 0u) << starts[0];
}

// The server deals a hand of thirty tiles and gives the same table back when asked for it again:
// the player is told the table cannot be played and taken home, never left at a dead table.
TEST_F(GoldTableRoundTest, ADealThatCannotBePlayedIsAskedForAgainThenLeftWithAToast) {
  ASSERT_NO_FATAL_FAILURE(enterTheTable());
  std::vector<int> thirty;
  for (int i = 0; i < 30; ++i) thirty.push_back(0x11 + i % 9);
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  for (int uid : {kOwn, kOthers[0], kOthers[1], kOthers[2]}) {
    players.push_back({{"uid", uid}, {"nickname", "雀友"}, {"gold", kGold}});
    cards.push_back({{"uid", uid}, {"ready", true}, {"handList", uid == kOwn ? thirty : std::vector<int>(thirty.begin(), thirty.begin() + 13)}});
  }
  const pf::Table seat = {{"bid", kOwn}, {"status", kSeatPlaying}, {"gameId", 77}, {"players", players}, {"playerCards", cards},
                          {"room", {{"hall", 202}, {"room", kRoom}, {"base", 1000}, {"playerCount", 4}}},
                          {"lastAction", {{"action", 1}, {"number", 1}}}};
  server->setAnswer(REQUEST_SEAT_RESTORE, {{"code", 200}, {"seat", seat}});
  server->push(ON_SEAT_START, seat);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_SEAT_RESTORE).empty(); })) << "the table is asked for again";
  ASSERT_TRUE(framesUntil([&] { return !testsupport::toastTexts(table()).empty(); }));
  EXPECT_EQ(testsupport::toastTexts(table()), std::vector<std::string>{"牌局数据有误，即将离开牌桌"});
  EXPECT_TRUE(OwnSeatPlay::round() == nullptr || OwnSeatPlay::round()->getGameId() != 77) << "the thirty tiles are not played";
  testsupport::screenshot("gold_table_refused_deal");
  ASSERT_TRUE(framesUntil([] { return running<HomeScene>() != nullptr; }, 64 * 4)) << "the player is taken home";
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE).size(), 1u);
}

TEST_F(GoldTableRoundTest, AutoPlayFromTheMenuAsksTheServerAndBothTheTapAndTheServersAnswerAreCounted) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const std::size_t hosts = server->receivedNamed(REQUEST_SEAT_HOST).size();
  BusRecorder pushes({EVENT_PUBLISH_HOST});
  tapAutoPlay();
  ASSERT_TRUE(framesUntil([&] { return !pushes.events.empty() && !statisticsSent(kLESeatBeAuto).empty(); }));
  ASSERT_EQ(server->receivedNamed(REQUEST_SEAT_HOST).size(), hosts + 1);
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_HOST).back().record["uid"], kOwn);
  EXPECT_TRUE(OwnSeatPlay::round()->getPlayerCardsDataWithUid(kOwn)->getHost());
  EXPECT_EQ(statisticsSent(kLESeatAutoClicked).size(), 1u);
  ASSERT_EQ(statisticsSent(kLESeatBeAuto).size(), 1u) << "the server put the own seat on auto-play";
  EXPECT_TRUE(statisticsSent(kLESeatBeAuto)[0].ends_with(";" + std::to_string(kRoom))) << statisticsSent(kLESeatBeAuto)[0];
  frames(0.5);
  testsupport::screenshot("gold_table_auto_play_from_the_menu");  // the auto-play bar over the hand
}

// The own discard lands in the discard area when its throw ends, before the server applies it;
// when the applied discard comes back the table does not throw it again, and nothing is logged.
TEST_F(GoldTableRoundTest, AnOwnDiscardLandsOnceAndItsAppliedActionThrowsNothingAgain) {
  ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
  const int number = OwnSeatPlay::round()->getLastActionData()->getNumber();
  const auto& outs = OwnSeatPlay::ownSide().getOutCardsNode();
  const auto laid = [&outs] {
    int count = 0;
    for (const auto& view : outs->getCardNodeArr()) count += view->getCardData() != nullptr;
    return count;
  };
  ASSERT_EQ(laid(), 0);
  OwnSeatPlay::doubleTapDrawnTile([this](double seconds) { frames(seconds); });
  ASSERT_TRUE(framesUntil([&] { return OwnSeatPlay::round()->getLastActionData()->getNumber() > number; }))
      << "the server applied the discard";
  const auto applied = OwnSeatPlay::round()->getLastActionData();
  EXPECT_EQ(applied->getUid(), kOwn);
  EXPECT_EQ(applied->getAction(), MjAction::kDiscard);
  frames(1);  // the applied action is shown and the table redrawn
  EXPECT_EQ(laid(), 1);
  EXPECT_EQ(logText().find("BottomPlayerCardsNode:playHandOutCardAnim"), std::string::npos)
      << "no warning of a throw that found no tile";
}

// Picking a hand tile whose throw leaves a ready hand opens the winning-tiles panel; the points of
// each win show only to a player wearing the item whose buff shows them.
TEST_F(GoldTableRoundTest, APickedReadyTileShowsThePointsOfItsWinsOnlyToAWearerOfTheItem) {
  struct Case {
    int worn;  // the item in the player's secret-book slot, 0 for none
    bool pointsShown;
  };
  for (const Case c : {Case{3301, true}, Case{0, false}, Case{3302, false}}) {
    SCOPED_TRACE(c.worn);
    server->setAnswerer(REQUEST_BAG_EQUIP_INFO, [c](const testsupport::LoopbackGameServer::Received&) {
      pf::Table equips = pf::Table::array();
      if (c.worn) equips.push_back({{"partId", kMiji1PartId}, {"item", {{"id", c.worn}, {"count", 1}}}});
      return pf::Table{{"code", 200}, {"equips", equips}};
    });
    gMgr().getBagManager()->requestEquipInfo(kOwn);
    const auto wears = [](int item) { return gMgr().getBagManager()->getEquipWithItemId(item) != nullptr; };
    ASSERT_TRUE(framesUntil([&] { return wears(3301) == (c.worn == 3301) && (c.worn == 0 || wears(c.worn)); }))
        << "the slots of the answer are worn";
    ASSERT_NO_FATAL_FAILURE(playUntilTheOwnTurn());
    CardNodePtr ready;
    auto* row = OwnSeatPlay::ownSide().getBottomHandCardsNode();
    for (const auto& view : row->getCardNodeArr()) {
      if (view->isShowTingMark()) ready = view;
    }
    ASSERT_NE(ready, nullptr) << "the banker's nine gates leave a ready hand after a throw";
    testsupport::tap(*ready);
    frames(0.3);
    const auto& panel = OwnSeatPlay::seatLayer().getTingGroupNode();
    ASSERT_TRUE(panel->isVisible());
    int points = 0, counts = 0;
    for (const auto& entry : panel->getContentNode()->getChildren()) {
      for (const auto& part : entry->getChildren()) {
        const auto label = std::dynamic_pointer_cast<pf::Label>(part);
        if (!label) continue;
        const std::string text = label->getString();
        points += text.find("番") != std::string::npos;
        counts += text.find("张") != std::string::npos;
      }
    }
    EXPECT_GT(counts, 0);
    EXPECT_EQ(points > 0, c.pointsShown) << points << " points labels";
    if (c.pointsShown) {
      EXPECT_EQ(points, counts) << "each winning tile shows its points";
      testsupport::screenshot("gold_table_winning_tiles_points");
    }
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.5);
  }
}

}  // namespace
}  // namespace mj::fixture
