// The player's balances against the local hall's whole world, as the home screen's header shows
// them: a series of two games at 东家's table and a claimed mail each change the gold, which the
// server pushes and the header shows at once, without the client asking for its record again.
#include <gtest/gtest.h>

#include "services/configs/PrivateHallConfig.h"
#include "services/models/message/MessageManager.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackRoundReferee.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/controllers/HallClientFixture.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
constexpr int kHost = 3000001;  // 东家: his series is two games of 大众麻将, which he wins as the banker
constexpr int kMailGold = 5000;  // the maintenance mail

class HallBalancesEndToEndTest : public HallClientFixture {
 protected:
  void SetUp() override {
    HallClientFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(logInAtHome());
    profiles = server->receivedNamed(REQUEST_USER_SELF_INFO).size();
  }
  static PrivateManager& rooms() { return *gMgr().getPrivateManager(); }
  std::optional<int> hostStatus() const { return hall->rooms().statusOf(kHost); }
  bool seriesStatusIs(S status) const { return hostStatus() == static_cast<int>(status); }
  // 东家's series from the player's fourth seat: he agrees to it and gets ready for the second game.
  void playTheSeries() {
    ASSERT_TRUE(rooms().requestEnterRoom(kHost, 0, 0).ok);
    ASSERT_TRUE(framesUntil([this] { return seriesStatusIs(S::kComfirm); }, 64 * 10)) << "the desk is full: the series is set";
    ASSERT_TRUE(rooms().requestDealSettingInfo(true).ok);
    ASSERT_TRUE(framesUntil([this] { return seriesStatusIs(S::kRoundOver); }, 64 * 30)) << "the first game";
    ASSERT_TRUE(rooms().requestReady().ok);
    ASSERT_TRUE(framesUntil([this] { return !hall->rooms().recordsOf(kOwn).empty(); }, 64 * 30))
        << "the second game ends the series, which the player's records list";
  }

  std::size_t profiles = 0;
};

TEST_F(HallBalancesEndToEndTest, ASeriesAndAClaimedMailShowTheirGoldInTheHomeHeaderAtOnce) {
  ASSERT_NO_FATAL_FAILURE(playTheSeries());
  constexpr long long kLost = 2 * testsupport::LoopbackRoundReferee::kLoss;
  EXPECT_EQ(hallGold(), kStartGold - kLost);
  ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kStartGold - kLost; }, 64));
  ASSERT_NO_FATAL_FAILURE(enterHome());
  EXPECT_EQ(homeGold(), std::to_string(kStartGold - kLost));

  ASSERT_TRUE(gMgr().getMessageManager()->requestMessageAward(kOwn, 2).ok);
  EXPECT_TRUE(framesUntil([] { return homeGold() == std::to_string(kStartGold - kLost + kMailGold); }, 64)) << homeGold();
  EXPECT_EQ(hallGold(), kStartGold - kLost + kMailGold);
  EXPECT_EQ(server->receivedNamed(REQUEST_USER_SELF_INFO).size(), profiles) << "the pushes alone moved the header";
}

}  // namespace
}  // namespace mj::fixture
