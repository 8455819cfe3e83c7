// The private-room service's money rules, as the client meets them over the socket: hearts for a
// series (bought with diamonds under auto-pay), debt and gold before the next game, and scripted
// players answering the host's setting on their own.
#include <gtest/gtest.h>

#include <functional>

#include "services/configs/EventConfig.h"
#include "services/network/NetCode.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"

namespace mj::test {
namespace {

constexpr int kOk = 200;
constexpr int kLackHeart = NetCode::PRIVATE::LACK_HEART;

class PrivateRoomMoneyRulesTest : public PrivateRoomFixture {
 protected:
  static int status(PrivateRoomStatus value) { return static_cast<int>(value); }
  // The player's own room with three scripted friends seated.
  void hostFullDesk() {
    for (const auto& [uid, position] : {std::pair{kFriend2, 2}, std::pair{kFriend3, 3}, std::pair{kWatcher, 4}}) {
      ASSERT_EQ(service->enter(uid, kOwn, position), kOk);
    }
    enterRoom(kOwn);
  }
  // The code of the client's answer to a request it sends.
  int answerOf(const char* event, const std::function<bool()>& send) {
    testsupport::BusRecorder answer({event});
    EXPECT_TRUE(send());
    EXPECT_TRUE(stepUntil([&] { return !answer.events.empty(); }));
    return answer.events.empty() ? 0 : answer.events[0].second.value("code", 0);
  }
};

// Four games at one heart: 16 for the host who pays for the desk, 4 for each player paying his own.
TEST_F(PrivateRoomMoneyRulesTest, ASeriesNeedsThePayersHeartsOrDiamondsForTheMissingOnes) {
  const struct {
    const char* what;
    int hearts;
    long long diamonds;
    bool autopay;
    int hostCode, playerCode;
  } cases[] = {
      {"hearts enough", 16, 0, false, kOk, kOk},
      {"one short, no diamonds", 15, 0, true, kLackHeart, kOk},
      {"one short, two diamonds buy it", 15, 2, true, kOk, kOk},
      {"one short, diamonds but no auto-pay", 15, 2, false, kLackHeart, kOk},
      {"the player one short of his four", 3, 1, true, kLackHeart, kLackHeart},
  };
  hostFullDesk();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int uid : {kOwn, kFriend2}) {
      service->setHeart(uid, c.hearts);
      service->setDiamond(uid, c.diamonds);
      service->setAutopay(uid, c.autopay);
    }
    const pf::Table hostPays{{"gameNum", 4}, {"payType", 0}, {"autopay", true}, {"roomId", 4021}};
    EXPECT_EQ(answerOf(EVENT_RESPONSE_SETTING_GAME_INFO, [&] { return rooms->requestSettingGameInfo(hostPays).ok; }),
              c.hostCode);
    // A player's own hearts count when each pays.
    ASSERT_EQ(service->setSeries(kOwn, 4, 4021, 1), kOk);
    EXPECT_EQ(service->confirmSeries(kFriend2, true), c.playerCode);
    EXPECT_EQ(service->statusOf(kOwn), status(PrivateRoomStatus::kComfirm));
  }
}

// Between games the debt comes first, then the gold left after it against the room's minimum.
TEST_F(PrivateRoomMoneyRulesTest, AReadyBetweenGamesNeedsNoDebtAndTheRoomsMinimum) {
  service->setRoomMinimum(4021, 2000);
  fullDeskWithOwnWatching();
  for (int uid : {kHost, kFriend2, kFriend3, kWatcher}) service->scriptAnswer(uid, true);
  ASSERT_EQ(service->setSeries(kHost, 4, 4021, 1), kOk);
  ASSERT_EQ(service->statusOf(kHost), status(PrivateRoomStatus::kPlay)) << "the scripted players agreed";
  service->settle(kHost, {{kHost, 300}, {kFriend2, -100}, {kFriend3, -100}, {kWatcher, -100}});
  ASSERT_EQ(service->statusOf(kHost), status(PrivateRoomStatus::kRoundOver));
  const struct {
    const char* what;
    long long gold, owe;
    int code;
  } cases[] = {
      {"a debt", 5000, 100, NetCode::PRIVATE::OWE_GOLD},
      {"gold under the minimum", 1999, 0, NetCode::PRIVATE::GOLD_MISMATCHING},
      {"the minimum", 2000, 0, kOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    service->setGold(kFriend2, c.gold);
    service->setOwe(kFriend2, c.owe);
    EXPECT_EQ(service->ready(kFriend2), c.code);
  }
}

TEST_F(PrivateRoomMoneyRulesTest, ScriptedPlayersAnswerEverySettingPushedToTheirRoom) {
  hostFullDesk();
  service->scriptAnswer(kFriend2, true);
  service->scriptAnswer(kFriend3, false);
  testsupport::BusRecorder answers({"onPublishDealSettingGameInfo"});
  service->setHeart(kOwn, 16);
  ASSERT_TRUE(rooms->requestSettingGameInfo({{"gameNum", 4}, {"payType", 0}, {"autopay", true}, {"roomId", 4021}}).ok);
  ASSERT_TRUE(stepUntil([&] { return answers.events.size() == 2; }));
  EXPECT_EQ(answers.events[0].second["data"]["fromuid"], kFriend2);
  EXPECT_EQ(answers.events[0].second["data"]["confirm"], true);
  EXPECT_EQ(answers.events[1].second["data"]["fromuid"], kFriend3);
  EXPECT_EQ(answers.events[1].second["data"]["confirm"], false);
  EXPECT_EQ(service->statusOf(kOwn), status(PrivateRoomStatus::kSetting)) << "the refusal sends the host back";
  EXPECT_EQ(service->settingOf(kOwn)["roundNum"], 4);
}

}  // namespace
}  // namespace mj::test
