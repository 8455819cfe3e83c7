/*
 * Runs sign-in claims from the client's manager to a loopback game server and back. Each test
 * gives both sides the same state, sends a claim and steps until the answer arrives as a bus
 * message, recorded with the event it came under. The tests cover which event answers, what is
 * granted, the guard against a second claim, and the reset on a disconnect or a new day. Requests
 * pile up in the server's log for the whole test, so counts and positions in it must allow for
 * earlier cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackSignIn.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 41;

// Sign-in claims against the loopback game server.
class SignClaimTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    script = std::make_unique<testsupport::LoopbackSignIn>(*server);
    VKData()[kUid] = kPlayer;
    // One listener per event, each with its own copy of the event's name, so that heard shows
    // which one an answer came under.
    for (const char* event : {SignManager::kSignAwardEvent, SignManager::kRedSignAwardEvent, SignManager::kSignInfoEvent}) {
      regMsg(this, [this, event](const std::string&, const BusPayload& msg) { heard.push_back({event, msg.data}); }, event);
    }
  }
  // Removes the listeners, which capture this, before anything they use, and drops the script
  // ahead of the base fixture's TearDown.
  void TearDown() override {
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static SignManager& sign() { return *gMgr().getSignManager(); }
  // Server and client must agree on the day before a claim. The list is cleared last, so it holds
  // only messages that come after the set-up.
  void start(const testsupport::LoopbackSignIn::State& state) {
    script->setState(kPlayer, state);
    sign().updateSignInfo(testsupport::LoopbackSignIn::toTable(state));
    heard.clear();
  }
  std::size_t claims() { return server->receivedNamed("user_get_sign_award_new").size(); }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackSignIn> script;
  std::vector<std::pair<std::string, pf::Table>> heard;
};

TEST_F(SignClaimTest, ClaimsAnswerUnderTheEventOfTheirCalendarAndMarkTheDay) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  struct Case {
    const char* what;
    testsupport::LoopbackSignIn::State state;
    const char* event;
    int ver;
  };
  // The status has one bit per day taken: six set bits go with day 7 and seven with day 8. Both
  // days belong to the red-envelope calendar and send ver 0, but day 8 already answers under the
  // ordinary event.
  const Case cases[] = {
      {"red-envelope day 7", {.redSignOpen = true, .redSignStatus = 0b111111, .redSignNowDay = 7}, "responseRedSignAward", 0},
      {"red-envelope day 8", {.redSignOpen = true, .redSignStatus = 0b1111111, .redSignNowDay = 8}, "responseSignAward", 0},
      {"normal day 4", {.signType = 0, .todaySignDay = 4}, "responseSignAward", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.state);
    // The server's log is not cleared between cases, so the count before the claim is also the
    // index of this case's request.
    const std::size_t before = claims();
    ASSERT_TRUE(sign().requestSignAward(kPlayer).ok);
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].first, c.event);
    EXPECT_EQ(heard[0].second["code"], NetCode::OK);
    EXPECT_TRUE(heard[0].second["data"].contains("items")) << "the award the server granted";
    EXPECT_EQ(server->receivedNamed("user_get_sign_award_new")[before].record["ver"], c.ver);
    EXPECT_TRUE(sign().getTodayIsSigned());
    if (c.state.redSignOpen) EXPECT_TRUE(sign().getDidSignMap().at(c.state.redSignNowDay));
    else EXPECT_TRUE(sign().getDidSignMap().at(4)) << "after the claim day 4 is taken too";
  }
}

// The server grants the day that the client's calendar shows: its items, a VIP's VIP items on a
// VIP-double day, the red envelope first in the red-envelope days, the likeliest of a drawn day.
TEST_F(SignClaimTest, TheServerGrantsTheDayOfTheCalendarInUse) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  int vipLevel = 0;
  // The lambda holds the level by reference, so setting vipLevel in the loop changes what the
  // server sees without a new script.
  script->setVipLevelOf([&vipLevel](std::int64_t) { return vipLevel; });
  struct Case {
    const char* what;
    testsupport::LoopbackSignIn::State state;
    int vip;
    const char* items;
    const char* vipItems;  // none when null
  };
  // On the VIP-double day the items are the same for both players, and the VIP gets a second list
  // beside them. Day 8 of the red-envelope calendar grants beans, not an envelope.
  const Case cases[] = {
      {"normal day 3", {.signType = 0, .todaySignDay = 3}, 0, R"([{"id": 5003, "count": 5}])", nullptr},
      {"normal day 7", {.signType = 0, .todaySignDay = 7}, 0, R"([{"id": 201, "count": 20}, {"id": 3301, "count": 5}])", nullptr},
      {"VIP-double day 2 of a VIP", {.signType = 0, .todaySignDay = 2}, 1, R"([{"id": 101, "count": 1500}])",
       R"([{"id": 101, "count": 1500}])"},
      {"VIP-double day 2 of a player", {.signType = 0, .todaySignDay = 2}, 0, R"([{"id": 101, "count": 1500}])", nullptr},
      {"newbie day 7 draws", {.signType = 1, .todaySignDay = 7}, 0, R"([{"id": 101, "count": 2000}])", nullptr},
      {"red-envelope day 3", {.redSignOpen = true, .redSignStatus = 0b11, .redSignNowDay = 3}, 0,
       R"([{"id": 401, "count": 88}])", nullptr},
      {"red-envelope second week", {.redSignOpen = true, .redSignStatus = 0b1111111, .redSignNowDay = 8}, 0,
       R"([{"id": 101, "count": 1000}])", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vipLevel = c.vip;
    start(c.state);
    ASSERT_TRUE(sign().requestSignAward(kPlayer).ok);
    ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
    // Refers into heard, so it is valid only until the next pass clears the list in start.
    const pf::Table& award = heard[0].second["data"];
    EXPECT_EQ(award["items"], pf::Table::parse(c.items));
    // A missing list and an empty one both count as no VIP items.
    if (c.vipItems) EXPECT_EQ(award["vipItems"], pf::Table::parse(c.vipItems));
    else EXPECT_FALSE(award.contains("vipItems") && !award["vipItems"].empty());
  }
}

TEST_F(SignClaimTest, ASecondClaimInFlightSendsNothingUntilTheAnswerOrTheDisconnect) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  start({.signType = 0, .todaySignDay = 2});
  // The server keeps the claim unanswered, so the request stays open until the connection closes.
  server->setMode("user_get_sign_award_new", testsupport::LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(sign().requestSignAward(kPlayer).ok);
  const SendResult second = sign().requestSignAward(kPlayer);
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.message, SignManager::kClaiming);
  // Waits for the first claim to arrive; a count of one also shows that the refused second claim
  // was not sent ahead of it.
  ASSERT_TRUE(stepUntil([&] { return claims() == 1; }));
  server->closeClient();
  ASSERT_TRUE(stepUntil([&] { return !sign().getIsRequestingSignAward(); }));
  EXPECT_FALSE(sign().getIsDidGetSignInfo()) << "the state goes with the connection";
  EXPECT_FALSE(sign().requestSignAward(kPlayer).ok) << "not connected";
  EXPECT_FALSE(sign().getIsRequestingSignAward()) << "a refused send keeps nothing back";
  // The missing player is reported although the socket is closed too, so the parameters are
  // checked before the connection.
  EXPECT_EQ(sign().requestSignAward(std::nullopt).message, SignManager::kBadParameters);
}

TEST_F(SignClaimTest, ADayChangeResetsAndAsksTheStateAgain) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  start({.signType = 0, .todayIsSigned = true, .todaySignDay = 3});
  sign().setGuestLingQuHongBaoDidRefuseLogin(true);
  // Only the server moves on to day 4; the client still believes that day 3 is signed.
  script->setState(kPlayer, {.signType = 0, .todaySignDay = 4});
  sign().didChangeDay();
  // Checked before any stepping: the reset takes effect at once, and the new state comes only with
  // the server's answer.
  EXPECT_FALSE(sign().getIsDidGetSignInfo());
  EXPECT_FALSE(sign().getGuestLingQuHongBaoDidRefuseLogin());
  ASSERT_TRUE(stepUntil([&] { return sign().getIsDidGetSignInfo(); }));
  // The day change asks exactly once. Day 4 below can come only from that answer, since the client
  // was started with day 3.
  EXPECT_EQ(server->receivedNamed("user_sign_info_new").size(), 1u);
  EXPECT_EQ(sign().getTodaySignDay(), 4);
  EXPECT_FALSE(sign().getTodayIsSigned());
  EXPECT_EQ(heard.back().first, "responseSignInfo");
}

}  // namespace
}  // namespace mj
