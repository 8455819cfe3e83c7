/*
 * Sends statistics events to a loopback server and reads them back with the server's side of the
 * protocol. An event goes from STManager to LaunchHttpManager as one signed POST, and the answer
 * returns to the request's callback as a code. The sequence number and the activation date live in
 * the launcher's store, so tests seed or reread that store to check them. Exchanges add up over a
 * test, so a later message is awaited by the total count and not as the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/launcher/AppToLaunch.h"
#include "launch/LaunchSideBinding.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/models/st/STManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/network/LaunchProto.h"
#include "launch/network/LaunchRequestBase.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/sproto/SprotoHost.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

class LaunchStatistics : public LaunchFixture {
 protected:
  void SetUp() override {
    LaunchFixture::SetUp();
    LaunchSettings& s = launchSettings();
    // The signature check adds this same salt to the received body, so the two must stay equal.
    s.kGameMd5Salt = "test-salt";
    s.kLaunchUserDefaultFileName = "launch_store.dat";
    s.kLaunchDataXXTEAKey = "k";
    s.kLaunchDataSecretKey = "s";
    // Built from the c2s schema, this host reads what the launcher packs and can also pack a reply
    // to it.
    serverHost = std::make_unique<pf::SprotoHost>(LaunchProto::get().c2s, "package");
  }
  // The message of an exchange as the statistics server decodes it.
  pf::SprotoMessage decode(const testsupport::LoopbackHttpServer::Exchange& e) const {
    auto message = serverHost->dispatch(e.body);
    EXPECT_TRUE(message) << message.error();
    // A message that cannot be decoded is reported above and then replaced by an empty one, so the
    // value of a failed result is never taken.
    return message ? message.value() : pf::SprotoMessage{};
  }
  // Sends and waits until the server holds `count` messages.
  std::vector<testsupport::LoopbackHttpServer::Exchange> awaitMessages(std::size_t count) {
    EXPECT_TRUE(stepUntil([&] { return exchangesTo("/st").size() >= count; }));
    return exchangesTo("/st");
  }
  // Splits at each semicolon and keeps empty fields, so the positions hold: "a;;b" gives "a", ""
  // and "b", and an empty label gives one empty field.
  static std::vector<std::string> fields(const std::string& label) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
      const auto at = label.find(';', from);
      out.push_back(label.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) return out;
      from = at + 1;
    }
  }
  STManager& st() { return gLaunchMgr().getSTManager(); }
  std::unique_ptr<pf::SprotoHost> serverHost;
};

TEST_F(LaunchStatistics, EachEventIsOneSignedPostOfOneLaunchClientEvent) {
  // The app writes the player's ids after each login, through its link to the launcher.
  bindLaunchSide(std::make_shared<LaunchSideBinding>());
  AppToLaunch::setValueForKey(kLuanchUid, 1001);
  AppToLaunch::setValueForKey(kLuanchUuid, "uuid-1");
  ASSERT_TRUE(st().stClientActivate());
  const auto sent = awaitMessages(1);
  ASSERT_EQ(sent.size(), 1u);
  const auto& e = sent[0];
  EXPECT_EQ(e.method, "POST");
  EXPECT_EQ(e.headers.at("content-type"), "application/octet-stream");
  // The signature covers the raw bytes as received, followed by the salt, so it is compared before
  // the body is decoded.
  EXPECT_EQ(e.query.at("sign"), LaunchUtils::md5(e.body + "test-salt"));

  const pf::SprotoMessage message = decode(e);
  EXPECT_EQ(message.name, "launch_client_event");
  const pf::Table& record = message.record;
  EXPECT_EQ(record["uid"], 1001);
  EXPECT_EQ(record["ver"], gLaunchMgr().getAppMiddleManager().getVersion());
  EXPECT_EQ(record["chn"], 0);
  EXPECT_EQ(record["udid"], gLaunchMgr().getAppMiddleManager().device_getUDID());
  ASSERT_EQ(record["events"].size(), 1u);
  const pf::Table& event = record["events"][0];
  EXPECT_EQ(event["id"], STManager::kClientActivate);
  EXPECT_EQ(event["seq"], 1);
  const auto label = fields(event["label"].get<std::string>());
  // The second field is the activation date, which depends on the day of the run. It has a test of
  // its own below.
  ASSERT_EQ(label.size(), 5u);
  EXPECT_EQ(label[0], "-1");
  EXPECT_EQ(label[2], "uuid-1");
  EXPECT_EQ(label[3], "WiFi");
  EXPECT_EQ(label[4], "Simulator Mac|Mac 10|1136*640");
}

TEST_F(LaunchStatistics, TheLogShowsTheSignedAddressWithoutItsSignature) {
  testsupport::TempDir logDir;
  kDebugLaunch = kLaunchLogFile = true;
  LaunchLog::setDirectory(logDir.str());
  const auto logText = [&] {
    std::stringstream text;
    for (const auto& entry : std::filesystem::directory_iterator(logDir.path())) {
      std::ifstream in(entry.path());
      text << in.rdbuf();
    }
    return text.str();
  };
  ASSERT_TRUE(st().stClientActivate());
  const auto sent = awaitMessages(1);
  ASSERT_EQ(sent.size(), 1u);
  // Taken from the request that was really sent, so the search of the log looks for the exact
  // value.
  const std::string signature = sent[0].query.at("sign");
  server->answer(sent[0].id, 200, "");
  // Waiting for the status line ensures that the request and its answer are both in the file
  // before the text is searched.
  const bool answered = stepUntil([&] { return logText().find("http status 200") != std::string::npos; });
  const std::string logged = logText();
  // The log and its switches are put back before the assertions, because a failed ASSERT leaves
  // the test at once and later tests would inherit them.
  LaunchLog::reset();
  kDebugLaunch = kLaunchLogFile = kIsDebug;
  ASSERT_TRUE(answered) << logged;
  EXPECT_EQ(logged.find(signature), std::string::npos) << logged;
  EXPECT_NE(logged.find("/st?sign=***"), std::string::npos) << logged;
}

TEST_F(LaunchStatistics, SequenceNumbersFollowOnAndWrapAfterTheLargest) {
  // The store holds the last number used. After 99999999 the two events take 0 and 1, and 1 is
  // what remains stored.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kLuanchStnumber, 99999999);
  st().stRegengAlertStatusChange(true, 2);
  st().stUpdateCheck(CheckUpdateType::MANUAL, std::nullopt, false, true, false);
  const auto sent = awaitMessages(2);
  ASSERT_EQ(sent.size(), 2u) << "two events, two messages";
  std::vector<std::int64_t> seqs;
  std::vector<std::string> labels;
  for (const auto& e : sent) {
    const pf::Table event = decode(e).record["events"][0];
    seqs.push_back(event["seq"].get<std::int64_t>());
    labels.push_back(event["label"].get<std::string>());
  }
  // The two posts may arrive in either order, so numbers and labels are sorted before they are
  // compared. After the common "-1;" the digit 2 sorts before the letter U, which puts the update
  // check first.
  std::sort(seqs.begin(), seqs.end());
  EXPECT_EQ(seqs, (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchStnumber), 1);
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels[0], "-1;2;UNKNOWN;nil;WiFi;false;true;false") << "no scene runs; a failed check is nil";
  EXPECT_EQ(labels[1], "-1;UNKNOWN;true;2");
}

TEST_F(LaunchStatistics, TheActivationDateIsKeptAcrossLaunches) {
  st().stClientActivate();
  const std::string first = fields(decode(awaitMessages(1)[0]).record["events"][0]["label"])[1];
  const pf::Table stored = gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchClientActivateTime);
  ASSERT_GT(stored.get<std::int64_t>(), 0);
  EXPECT_EQ(first, LaunchUtils::dateString(stored.get<std::int64_t>()));
  run(0.2f);  // the store is saved

  // Dropping the managers forces the next read to come from the saved file, which is why the save
  // is waited for first.
  resetLaunchMgr();  // the next launch
  EXPECT_EQ(gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchClientActivateTime), stored);
  st().stClientActivate();
  // The server still holds the message of the first launch, so the second launch's message is at
  // index 1 of two.
  const std::string second = fields(decode(awaitMessages(2)[1]).record["events"][0]["label"])[1];
  EXPECT_EQ(second, first);
}

TEST_F(LaunchStatistics, TheChannelRefusesWhatItCannotSendAndAFailedAnswerIsCodeZero) {
  LaunchHttpManager& channel = gLaunchMgr().getHttpManager();
  auto request = [](std::string name, pf::Table data) {
    return std::make_shared<LaunchRequestBase>(std::move(data), nullptr, std::move(name));
  };
  const pf::Table event = {{"uid", 1}, {"events", pf::Table::array()}};
  struct Case {
    const char* what;
    std::string host;
    int port;
    std::string path;
    std::shared_ptr<LaunchRequestBase> request;
    const char* error;
  };
  // Each request lacks one thing and is otherwise complete, so the error can only come from that
  // one. Host, port and path share one error text, name and data the other.
  const Case cases[] = {
      {"no host", "", server->port(), "st", request("launch_client_event", event), "IP错误"},
      {"no port", "127.0.0.1", 0, "st", request("launch_client_event", event), "IP错误"},
      {"no path", "127.0.0.1", server->port(), "", request("launch_client_event", event), "IP错误"},
      {"no name", "127.0.0.1", server->port(), "st", request("", event), "请求的数据是nil类型"},
      {"no data", "127.0.0.1", server->port(), "st", request("launch_client_event", nullptr), "请求的数据是nil类型"},
  };
  for (const Case& c : cases) {
    const auto sent = channel.send_proto_request(c.request, c.host, c.port, c.path);
    ASSERT_FALSE(sent) << c.what;
    EXPECT_EQ(sent.error(), c.error) << c.what;
  }
  // The same refusal must reach a caller of STManager when the address comes from the settings.
  launchSettings().kLaunchHttpEventIp.clear();
  EXPECT_EQ(st().stClientActivate().error(), "IP错误");
  run(0.1f);
  // The refusals are returned to the caller directly, and the run before this check shows that
  // nothing was posted afterwards either.
  EXPECT_TRUE(server->exchanges().empty());

  launchSettings().kLaunchHttpEventIp = "127.0.0.1";
  std::vector<int> codes;
  auto send = [&] {
    auto r = std::make_shared<LaunchRequestBase>(
        event, [&](const std::shared_ptr<LaunchRequestBase>& done) { codes.push_back(done->getCode()); },
        "launch_client_event");
    // A failed ASSERT in a lambda leaves only the lambda, so the test itself would go on to the
    // waits below.
    ASSERT_TRUE(channel.sendLogServer(r));
  };
  send();
  const auto first = awaitMessages(1);
  server->answer(first[0].id, 500, "");
  ASSERT_TRUE(stepUntil([&] { return codes.size() == 1; }));
  EXPECT_EQ(codes[0], 0) << "a non-200 answer";

  send();
  const auto second = awaitMessages(2);
  const pf::SprotoMessage message = decode(second[1]);
  // The reply is packed for the protocol and session of the received request. Its record carries a
  // code of its own, and that is what the callback reports, apart from the HTTP status given to
  // the server.
  auto answer = serverHost->response(*message.protocol, *message.session, {{"code", 200}});
  ASSERT_TRUE(answer) << answer.error();
  server->answer(second[1].id, 200, answer.value());
  ASSERT_TRUE(stepUntil([&] { return codes.size() == 2; }));
  EXPECT_EQ(codes[1], 200) << "a good answer decodes to its code";
}

}  // namespace
}  // namespace mj::launch::test
