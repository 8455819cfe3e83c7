// The gold tables of the local hall as the player meets them: the running client over the real
// socket to the hall's whole world. A round is played to its settlement and the new gold shows in
// the home screen's header at once; every online hall deals and settles a round that the own
// seat's auto-play plays out.
#include <gtest/gtest.h>

#include <string>

#include "services/network/ProtoConfig.h"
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

}  // namespace
}  // namespace mj::fixture
