/*
 * Exercises the online relief in two layers: plain tables run through the record's conversion,
 * then a manager talking to a loopback game server. In the socket tests an offer reaches the
 * client directly, by a push or by an answer; a claim then travels to the server, and its answer
 * comes back as a bus message that the fixture collects. The bus listener, the server script and
 * the global manager registry are shared state, so TearDown undoes what SetUp put there. Nothing
 * is assumed to have arrived until stepUntil has seen it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/LoginWatch.h"
#include "support/hall/LoopbackRelief.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 31;

// The server's amounts include the bonus, and the record divides it out: 6000 at 20 per cent is
// stored as 6000 * 100 / 120 = 5000. The extra is worked out from the stored amount: 20 per cent
// of 10000 is 2000. Both roundings go down: 3000 at 10 per cent gives 2727, and its extra is 272,
// not the 273 left over from 3000.
TEST(ReliefDataTest, StoredAmountsLeaveOutTheVipBonusAndItsExtraIsGivenApart) {
  struct Case {
    const char* what;
    pf::Table answer;
    std::vector<long long> stored;
    long long gold;
    long long extra;
  };
  // The index counts from 1. An index past the end leaves the list converted but makes both the
  // gold and the extra 0, as an empty list does.
  const Case cases[] = {
      {"20 per cent", {{"relief", {6000, 12000, 24000}}, {"goldPer", 20}, {"index", 2}}, {5000, 10000, 20000}, 10000, 2000},
      {"10 per cent rounds down the extra", {{"relief", {3000}}, {"goldPer", 10}, {"index", 1}}, {2727}, 2727, 272},
      {"no bonus", {{"relief", {3000, 5000}}, {"goldPer", 0}, {"index", 2}}, {3000, 5000}, 5000, 0},
      {"index beyond the list", {{"relief", {3000}}, {"goldPer", 20}, {"index", 3}}, {2500}, 0, 0},
      {"empty list", {{"relief", pf::Table::array()}, {"index", 1}}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto record = ReliefData::create(c.answer);
    std::vector<long long> stored;
    for (const auto& gold : record->getGoldArr()) stored.push_back(gold.get<long long>());
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(record->getReliefGold(), c.gold);
    EXPECT_EQ(record->getAddGold(), c.extra);
    // The saved table already holds amounts without the bonus, so restore must take them as they
    // are. Dividing again would turn 10000 into 8333.
    const auto reread = ReliefData::restore(record->toRecordTable());
    EXPECT_EQ(reread->getReliefGold(), c.gold) << "a record read back is not converted twice";
  }
}

// The online relief against the loopback game server: offers, one claim at a time, the answer.
class NetReliefTest : public testsupport::NetworkFixture {
 protected:
  // The script and the listener both reach into the fixture, so they are set up once the base
  // SetUp has run and must be gone before it is torn down.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    script = std::make_unique<testsupport::LoopbackRelief>(*server);
    VKData()[kUid] = kPlayer;
    regMsg(this, [this](const std::string&, const BusPayload& msg) { answers.push_back(msg.data); }, ReliefManager::kReliefEvent);
  }
  // The listener captures this and must leave the bus before the fixture goes. The script, which
  // refers to the server, is dropped before the base TearDown, and the registry reset keeps one
  // test's offer out of the next.
  void TearDown() override {
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static ReliefManager& relief() { return *gMgr().getReliefManager(); }
  // Gives the server and the client the same offer without a round trip, so a test can start from
  // a known state even before it connects.
  void offer(const testsupport::LoopbackRelief::Offer& offer) {
    script->setOffer(kPlayer, offer);
    relief().updateReliefInfo({{"relief", pf::Table(offer.relief)}, {"show", pf::Table(offer.show)},
                               {"maxAwardTimes", offer.maxAwardTimes}, {"didAwardTimes", offer.didAwardTimes},
                               {"goldPer", offer.goldPer}, {"index", offer.index}});
  }
  // Counts what the server received, so a claim stopped on the client does not show up here.
  std::size_t claimsHeard() { return server->receivedNamed("user_get_relief_award").size(); }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackRelief> script;
  std::vector<pf::Table> answers;
};

TEST_F(NetReliefTest, AClaimSendsTheIndexOnceAndTheAnswerCarriesTheTotalWhileTheRecordStaysTheServers) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // Three reliefs allowed and one taken leave two. Index 2 picks 12000, which the client keeps as
  // 10000.
  offer({.relief = {6000, 12000, 24000}, .show = {1, 3}, .maxAwardTimes = 3, .didAwardTimes = 1, .goldPer = 20, .index = 2});
  ASSERT_TRUE(relief().checkNetRelief());
  EXPECT_EQ(relief().getNetReliefRemainCount(), 2);

  ASSERT_TRUE(relief().doGetNetRelief().ok);
  // The second claim is made before any stepping, so the first is still unanswered and the request
  // flag blocks this one.
  const SendResult second = relief().doGetNetRelief();
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.message, ReliefManager::kRequestingMessage);
  ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
  ASSERT_EQ(claimsHeard(), 1u) << "the second claim is never sent";
  EXPECT_EQ(server->receivedNamed("user_get_relief_award")[0].record["index"], 2);
  EXPECT_EQ(answers[0]["code"], NetCode::OK);
  // The answer carries the full payment, 10000 plus the 2000 bonus, while the record keeps the two
  // apart.
  EXPECT_EQ(answers[0]["data"]["totalGold"], 12000);
  EXPECT_FALSE(relief().getRequestingReliefAward());
  // The flag falls with the answer, but the new count needs another exchange with the server, so
  // it has to be waited for.
  ASSERT_TRUE(stepUntil([&] { return relief().getDidAwardTimes() == 2; })) << "the offer is asked again after the award";
  // The offer has moved on to 24000, and 24000 * 100 / 120 = 20000.
  EXPECT_EQ(relief().getNetReliefData()->getReliefGold(), 20000) << "the server's next amount, without its bonus";
}

TEST_F(NetReliefTest, RefusedSendsAndClosedSocketsLetTheNextClaimGo) {
  offer({.maxAwardTimes = 0, .didAwardTimes = 2});
  EXPECT_FALSE(relief().checkNetRelief());
  EXPECT_EQ(relief().getDidAwardTimes(), 0) << "no reliefs allowed: none counted";

  // With an offer in place, the missing connection is what refuses the claim.
  offer({});
  EXPECT_FALSE(relief().doGetNetRelief().ok) << "not connected";
  EXPECT_FALSE(relief().getRequestingReliefAward()) << "a refused send keeps nothing back";
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // A held claim gets no answer, so only the disconnect can clear the request flag.
  server->setMode("user_get_relief_award", testsupport::LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(relief().doGetNetRelief().ok);
  ASSERT_TRUE(stepUntil([&] { return claimsHeard() == 1; }));
  server->closeClient();
  ASSERT_TRUE(stepUntil([&] { return !relief().getRequestingReliefAward(); }));
  EXPECT_FALSE(relief().checkNetRelief()) << "the offer goes with the connection";
  EXPECT_FALSE(relief().doGetNetRelief().ok);
  // With both the offer and the connection gone, the message names the missing offer.
  EXPECT_EQ(relief().doGetNetRelief().message, ReliefManager::kNoReliefMessage);
}

TEST_F(NetReliefTest, TheSystemInformationAndTheInfoAnswerBringTheOffer) {
  gMgr().initPublishListener();  // the push listeners start as at start-up
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // Only the server is given this offer, so checkNetRelief can turn true only once the push has
  // been handled.
  script->setOffer(kPlayer, {.relief = {3000, 6000}, .maxAwardTimes = 2, .didAwardTimes = 0, .goldPer = 0, .index = 1});
  script->pushSystemInfo(*server->connectionOf(kPlayer), kPlayer);
  ASSERT_TRUE(stepUntil([&] { return relief().checkNetRelief(); }));
  EXPECT_EQ(relief().getNetReliefData()->getReliefGold(), 3000);

  // Taken equals allowed here, which getDidGetAllRelief reports once the requested answer is in.
  script->setOffer(kPlayer, {.relief = {3000, 6000}, .maxAwardTimes = 2, .didAwardTimes = 2});
  ASSERT_TRUE(relief().requestReliefInfo(kPlayer).ok);
  ASSERT_TRUE(stepUntil([&] { return relief().getDidGetAllRelief(); })) << "all taken";
  EXPECT_FALSE(relief().checkNetRelief());
}

// A hall server greets each login of the player with the system information: after the connection
// drops, the player's next connection is told again, and each connection once only.
TEST_F(NetReliefTest, EachLoginOfThePlayerHearsTheOfferOnItsOwnConnection) {
  gMgr().initPublishListener();
  // The watch is created before the first login, and newLogin hands out a connection once, then
  // nothing until the player logs in again.
  testsupport::LoginWatch logins(*server, kPlayer);
  EXPECT_EQ(logins.newLogin(), std::nullopt) << "nobody has logged in";
  script->setOffer(kPlayer, {.relief = {3000, 6000}, .maxAwardTimes = 2, .didAwardTimes = 0, .goldPer = 0, .index = 1});
  std::vector<int> told;
  for (int login = 1; login <= 2; ++login) {
    SCOPED_TRACE(login);
    ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
    const std::optional<int> connection = logins.newLogin();
    ASSERT_TRUE(connection);
    EXPECT_EQ(logins.newLogin(), std::nullopt) << "a connection is told once";
    told.push_back(*connection);
    script->pushSystemInfo(*connection, kPlayer);
    ASSERT_TRUE(stepUntil([&] { return relief().checkNetRelief(); }));
    server->closeClient();
    // The old offer must be gone before the next pass, or that pass's wait would succeed without
    // its push.
    ASSERT_TRUE(stepUntil([&] { return !relief().checkNetRelief(); })) << "the offer goes with the connection";
  }
  EXPECT_NE(told[0], told[1]);
}

}  // namespace
}  // namespace mj
