/*
 * Sends real HTTP posts through the global client to a loopback game server and checks what
 * reaches the callback. A request gets a session number when it goes out, and its answer is
 * matched by that number; a failed exchange ends as code 0. Login requests may be sent a second
 * time, to the other built-in host, before the callback runs. Tests step the loop until an answer
 * has arrived, and some keep stepping to show that no second callback follows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "services/network/HttpClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/network/NetworkUtils.h"
#include "services/network/ProtoConfig.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"
#include "services/utils/Log.h"

using mj::RequestBase;
using testsupport::LoopbackGameServer;

namespace {

class HttpClientTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // The game host is unknown before login and sendGameServer() refuses without one, so the
    // fixture sets it. It is the same loopback server that also plays the first login host.
    mj::buildConfig().GameHttpIp = kLoginHost1;
    mj::buildConfig().GameHttpPort = server->httpPort();
  }

  // A request whose callback keeps the code and the answer.
  std::shared_ptr<RequestBase> request(const char* name, pf::Table data) {
    // Both lists grow together and in the order the callbacks run, not in the order of sending.
    auto r = std::make_shared<RequestBase>(std::move(data), [this](RequestBase& done) {
      answered.push_back(done.getResponseTable());
      codes.push_back(done.getCode());
    }, name);
    return r;
  }

  std::vector<pf::Table> answered;
  std::vector<int> codes;
};

TEST_F(HttpClientTest, AnswersInEitherOrderReachTheirOwnRequests) {
  // Hold keeps the posts unanswered, so the test can choose the order of the answers.
  server->setMode(mj::REQUEST_TREASURE_INFO, LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(mj::gHttpClient().sendGameServer(request(mj::REQUEST_TREASURE_INFO, {{"uid", 1}})).ok);
  EXPECT_EQ(mj::gHttpClient().getSession(), 1);
  ASSERT_TRUE(mj::gHttpClient().sendGameServer(request(mj::REQUEST_TREASURE_INFO, {{"uid", 2}})).ok);
  EXPECT_EQ(mj::gHttpClient().getSession(), 2);
  ASSERT_TRUE(stepUntil([&] { return server->received().size() == 2; }));

  auto posted = server->received();
  for (const auto& r : posted) {
    EXPECT_TRUE(r.signOk);
    EXPECT_EQ(r.session, r.record["uid"].get<int>());  // uid 1 went out as session 1, uid 2 as session 2
  }
  // The second is answered first; each answer names its uid back in `progress`.
  for (int i : {1, 0}) {
    server->answerHttp(posted[i], {{"code", 200}, {"progress", posted[i].record["uid"].get<int>() * 10}});
    std::size_t before = answered.size();
    ASSERT_TRUE(stepUntil([&] { return answered.size() == before + 1; }));
  }
  // The second post was answered first: uid 2 gives 2 * 10 = 20 at the front, uid 1 gives 10
  // behind it.
  EXPECT_EQ(answered[0]["progress"], 20);
  EXPECT_EQ(answered[1]["progress"], 10);
  EXPECT_EQ(mj::gHttpClient().getWaitingCount(), 0u);
}

TEST_F(HttpClientTest, OnlyASysTimeAbove100000000RebasesTheClockBeforeTheCallback) {
  // The bound itself is tested from both sides: 100000000 leaves the device time in place,
  // 100000001 becomes the current time.
  for (std::int64_t sysTime : {100000000LL, 100000001LL}) {
    mj::VKTime::reset();  // forgets the offset and the device clock; the offset is kept in VKData too
    mj::resetVKData();
    mj::VKTime::setDeviceClock([] { return kDeviceTime; });
    std::int64_t seenInCallback = 0;
    bool called = false;
    server->setAnswer(mj::REQUEST_TREASURE_INFO, {{"code", 200}, {"sysTime", sysTime}});
    // Built by hand because the clock has to be read inside the callback; read afterwards, it
    // would not show that the rebase came first.
    auto r = std::make_shared<RequestBase>(pf::Table{{"uid", 1}}, [&](RequestBase&) {
      called = true;
      seenInCallback = mj::VKTime::GetCurrentTime();
    }, mj::REQUEST_TREASURE_INFO);
    ASSERT_TRUE(mj::gHttpClient().sendGameServer(r).ok);
    ASSERT_TRUE(stepUntil([&] { return called; }));
    EXPECT_EQ(seenInCallback, sysTime == 100000000 ? kDeviceTime : 100000001);
  }
}

TEST_F(HttpClientTest, ALoginTheFirstHostFailsIsResentToTheSecondWhichIsRemembered) {
  // Fails only requests addressed to the first host; the second is the same server under another
  // address and answers normally.
  server->setHttpStatus(kLoginHost1, 500);
  server->setAnswer(mj::REQUEST_USER_LOGIN, {{"code", 200}, {"ip", "127.0.0.1"}, {"token", "t"}});
  ASSERT_TRUE(mj::gHttpClient().sendLoginServer(request(mj::REQUEST_USER_LOGIN, {{"uid", 5}, {"password", "p"}})).ok);
  ASSERT_TRUE(stepUntil([&] { return !codes.empty(); }));
  for (int i = 0; i < 20; ++i) step(0.01f);  // a second callback would show now

  // The caller sees a single result, the 200 of the second host; the 500 before it stays inside
  // the client.
  EXPECT_EQ(codes, (std::vector<int>{200}));
  ASSERT_EQ(server->received().size(), 2u);
  EXPECT_EQ(server->received()[0].host, kLoginHost1);
  EXPECT_EQ(server->received()[1].host, kLoginHost2);
  EXPECT_EQ(server->received()[1].session, 2);  // the second sending takes a new session
  EXPECT_EQ(mj::netServices().getLocalValue(mj::kLoginHttpIp), kLoginHost2);

  // The next login starts with the remembered host.
  server->setHttpStatus(kLoginHost1, 0);
  ASSERT_TRUE(mj::gHttpClient().sendLoginServer(request(mj::REQUEST_USER_LOGIN, {{"uid", 5}})).ok);
  ASSERT_TRUE(stepUntil([&] { return codes.size() == 2; }));
  EXPECT_EQ(server->received().back().host, kLoginHost2);
}

TEST_F(HttpClientTest, WhenBothLoginHostsFailTheCallbackSeesCodeZeroAndNothingIsRemembered) {
  // Stores the first host beforehand, so that wrongly remembering the second would show in the
  // last check.
  mj::netServices().setLocalValue(mj::kLoginHttpIp, kLoginHost1);
  server->setHttpStatus(kLoginHost1, 500);
  server->setHttpStatus(kLoginHost2, 503);
  ASSERT_TRUE(mj::gHttpClient().sendLoginServer(request(mj::REQUEST_USER_REGISER, {{"uuid", "u"}})).ok);
  ASSERT_TRUE(stepUntil([&] { return !codes.empty(); }));
  for (int i = 0; i < 20; ++i) step(0.01f);
  EXPECT_EQ(codes, (std::vector<int>{0}));
  // The failure answer holds the code and nothing else.
  EXPECT_EQ(answered[0], (pf::Table{{"code", 0}}));
  EXPECT_EQ(server->received().size(), 2u);
  EXPECT_EQ(mj::netServices().getLocalValue(mj::kLoginHttpIp), kLoginHost1);
}

TEST_F(HttpClientTest, ARememberedHostThatIsNotBuiltInGetsNoFailover) {
  mj::netServices().setLocalValue(mj::kLoginHttpIp, "127.0.0.3");  // nothing listens there
  ASSERT_TRUE(mj::gHttpClient().sendLoginServer(request(mj::REQUEST_USER_LOGIN, {{"uid", 5}})).ok);
  ASSERT_TRUE(stepUntil([&] { return !codes.empty(); }));
  for (int i = 0; i < 20; ++i) step(0.01f);
  EXPECT_EQ(codes, (std::vector<int>{0}));
  EXPECT_TRUE(server->received().empty());
  // Still the first session, so there was one sending and no second try at a built-in host.
  EXPECT_EQ(mj::gHttpClient().getSession(), 1);
}

TEST_F(HttpClientTest, RequestsThatCannotGoOutAreRefusedWithoutACallback) {
  mj::buildConfig().GameHttpIp.clear();  // before login the game server is unknown
  mj::buildConfig().GameHttpPort = 0;
  auto result = mj::gHttpClient().sendGameServer(request(mj::REQUEST_TREASURE_INFO, {{"uid", 1}}));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "IP错误");

  // A default pf::Table is null, which is not the same as an empty map: it means there is no data
  // to encode.
  auto noData = mj::gHttpClient().sendResourceServer(request(mj::REQUEST_EVENT, pf::Table()));
  EXPECT_FALSE(noData.ok);
  EXPECT_EQ(noData.message, "请求的数据是nil类型");
  for (int i = 0; i < 10; ++i) step(0.01f);
  EXPECT_TRUE(codes.empty());
  // A refused request uses up no session number, so the next one to go out would still be session
  // 1.
  EXPECT_EQ(mj::gHttpClient().getSession(), 0);
}

TEST_F(HttpClientTest, AnAnswerThatDoesNotDecodeIsAnsweredWithCodeZero) {
  server->setMode(mj::REQUEST_TREASURE_INFO, LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(mj::gHttpClient().sendGameServer(request(mj::REQUEST_TREASURE_INFO, {{"uid", 1}})).ok);
  ASSERT_TRUE(stepUntil([&] { return server->received().size() == 1; }));
  // An answer under another session is not this request's answer.
  auto stray = server->received()[0];
  // Only the session changes; the rest of the copy still points at the waiting post. The reply
  // therefore arrives as an answer to session 1 but is encoded for session 9, and the request must
  // end with code 0 instead of waiting on.
  stray.session = 9;
  server->answerHttp(stray, {{"code", 200}});
  ASSERT_TRUE(stepUntil([&] { return !codes.empty(); }));
  EXPECT_EQ(codes, (std::vector<int>{0}));
}

TEST_F(HttpClientTest, NoLogLineCarriesTheSignatureATokenOrAPassword) {
  testsupport::TempDir dir;
  // Resets the log even when an ASSERT leaves the test early. It is declared after the folder, so
  // it is destroyed first and the log is gone before the folder it writes to.
  struct LogOff {
    ~LogOff() { mj::Log::reset(); }
  } logOff;
  mj::Log::load().setUserDataPathProvider([&] { return dir.str(); });
  server->setAnswer(mj::REQUEST_USER_LOGIN,
                    {{"code", 200}, {"uid", 5}, {"password", "srv-pw-55"}, {"token", "tok-91c2"}});
  const pf::Table login = {{"uid", 5}, {"password", "pw-7f3a"}};
  const pf::Table treasure = {{"uid", 5}};
  ASSERT_TRUE(mj::gHttpClient().sendLoginServer(request(mj::REQUEST_USER_LOGIN, login)).ok);
  ASSERT_TRUE(mj::gHttpClient().sendGameServer(request(mj::REQUEST_TREASURE_INFO, treasure)).ok);
  ASSERT_TRUE(stepUntil([&] { return codes.size() == 2; }));
  ASSERT_TRUE(server->received()[0].signOk);

  // The signatures the two posts carried: the same packages, signed with the same salt.
  pf::SprotoHost encoder(mj::getProto().http_s2c);
  encoder.attach(mj::getProto().http_c2s);
  std::vector<std::string> secrets = {"srv-pw-55", "tok-91c2", "pw-7f3a"};
  // The session is part of the signed package, so 1 and 2 must follow the order of the two
  // sendings; other numbers would give signatures that were never posted and could not be found in
  // any case.
  for (const auto& [session, name, data] : {std::tuple{1, mj::REQUEST_USER_LOGIN, login},
                                            std::tuple{2, mj::REQUEST_TREASURE_INFO, treasure}}) {
    auto package = encoder.request(name, data, session);
    ASSERT_TRUE(package.ok());
    secrets.push_back(mj::HttpClient::sign(package.value(), mj::buildConfig().SignSalt));
  }

  if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
  // The path is fetched before the reset drops the log object.
  const std::string path = mj::Log::get()->getFilePath();
  mj::Log::reset();
  std::ifstream in(path);
  std::string line;
  int urlLines = 0;
  const std::string url = "        url:http://" + std::string(kLoginHost1) + ":" + std::to_string(server->httpPort()) +
                          "/pb?sign=***";
  while (std::getline(in, line)) {
    for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    if (line.find(url) != std::string::npos) ++urlLines;
  }
  // Login and game requests go to the same host and port here, so both log the same line. Finding
  // it twice also proves that the search above ran over real request lines.
  EXPECT_EQ(urlLines, 2);
}

}  // namespace
