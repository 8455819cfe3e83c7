/*
 * Drives the event queue of STManager against a loopback HTTP server, with the clock moved by
 * hand. Events go out at once until startSendEventScheduler is called; after that they wait for
 * ticks, where the length of the queue and the time since the last sending decide when they leave.
 * The fixture points the build configuration at the server. Its sent() runs both ends until no
 * request is waiting and returns the whole history, so tests compare its size with an earlier one.
 */
#include "services/models/st/STManager.h"

#include <gtest/gtest.h>

#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STContext.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/net/HttpService.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/PollUntil.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The player's gold as the user manager would give it; none before the profile is known.
class PlayerContext : public STContext {
 public:
  std::optional<std::int64_t> gold;
  std::optional<std::int64_t> getGold() const override { return gold; }
};

// One request as the resource server received it.
struct Sent {
  std::string name;
  pf::Table data;
};

// Each SetUp starts a server and writes its port into the configuration, so the fixture can be
// torn down and set up again inside one test.
class Statistics : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    setDeviceTime(1700000000);
    gMgr().getUserDefaultManager();
    setValue(kUid, 1234);
    testsupport::useSourceResources();
    server = std::make_unique<testsupport::LoopbackGameServer>(std::vector<std::string>{"127.0.0.1"},
                                                               buildConfig().SignSalt);
    buildConfig().ResourceHttpIp = "127.0.0.1";
    buildConfig().ResourceHttpPort = server->httpPort();
    bindSTContext(context);
    st = gMgr().getSTManager().get();
  }
  void TearDown() override {
    // The server and the client state go before the base fixture, so that no request or address
    // carries over into the next test.
    server.reset();
    HttpClient::reset();
    pf::HttpService::reset();
    resetBuildConfig();
    resetProto();
    bindSTContext(nullptr);
    ServicesFixture::TearDown();
  }

  // Everything the resource server has received so far, after letting the exchanges finish.
  std::vector<Sent> sent() {
    testsupport::pollUntil([] { return gHttpClient().getWaitingCount() == 0; },
                           [this] {
                             server->poll(1);
                             pf::HttpService::getInstance().poll();
                           });
    std::vector<Sent> out;
    for (const auto& r : server->received()) {
      EXPECT_TRUE(r.signOk);
      out.push_back({r.name, r.record});
    }
    return out;
  }

  void queue(int count, int id = kLEGuideShowed) {
    for (int i = 0; i < count; ++i) st->addEvent(id, "e" + std::to_string(i));
  }

  // Starts the sender and lets its first tick carry away the events queued before.
  void startWithAFirstSending() {
    // sent() is cumulative, so its size is the baseline. One event is enough here: with no sending
    // behind it, the first tick at 5 s already takes it along.
    const std::size_t before = sent().size();
    st->startSendEventScheduler();
    queue(1);
    advance(5);
    ASSERT_EQ(sent().size(), before + 1);
  }

  std::shared_ptr<PlayerContext> context = std::make_shared<PlayerContext>();
  std::unique_ptr<testsupport::LoopbackGameServer> server;
  STManager* st = nullptr;
};

TEST_F(Statistics, BeforeTheSenderStartsEveryEventGoesOutAlone) {
  EXPECT_EQ(gVKSTMgr(), st);
  queue(3);
  const auto requests = sent();
  ASSERT_EQ(requests.size(), 3u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.name, REQUEST_EVENT);
    EXPECT_EQ(r.data["events"].size(), 1u);
    EXPECT_EQ(r.data["uid"], 1234);
    EXPECT_EQ(r.data["uuid"], gAppMiddleMgr().device_getUDID());
  }
  EXPECT_TRUE(st->getAllEvent().empty());
}

TEST_F(Statistics, TicksSendByCountAndByTime) {
  struct Case {
    const char* what;
    double queuedAfter;  // seconds after the last sending
    int events;
    double sentAfter;    // seconds after the last sending; 0: not within 60 s
  };
  // Sendings fall on ticks 5 s apart. In these cases 11 events leave at the next tick, 5 leave
  // once 15 s have passed, and fewer wait for 30 s: 4 events at 20 s meet neither of the first two
  // conditions.
  const std::vector<Case> cases = {
      {"11 events go out at the next tick", 1, 11, 5},
      {"10 events 20 s after the last sending go out at the next tick", 20, 10, 20},
      {"4 events 20 s after the last sending wait until 30 s have passed", 20, 4, 30},
      {"1 event waits until 30 s have passed", 2, 1, 30},
      {"5 events 15 s after go out then", 14, 5, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest calls SetUp once per test, so each case rebuilds the fixture by hand to start with an
    // empty queue and a new server.
    TearDown();
    SetUp();
    startWithAFirstSending();  // the last sending happened at this tick
    const std::size_t before = sent().size();
    // The events are queued half a second before the moment the case names. For 14 s that is 13.5
    // s, and the steps from 14 s then find the sending at 15 s. Quarters add up without rounding,
    // so the exact comparison holds.
    advance(c.queuedAfter - 0.5);
    queue(c.events);
    advance(0.5);
    double at = c.queuedAfter;
    while (sent().size() == before && at < 60) {
      advance(0.25);
      at += 0.25;
    }
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back().data["events"].size(), static_cast<std::size_t>(c.events));
    EXPECT_DOUBLE_EQ(at, c.sentAfter);
  }
}

TEST_F(Statistics, OneHundredWaitingEventsGoOutOneByOneAndMoreAreCounted) {
  st->startSendEventScheduler();
  queue(100);
  advance(5);
  auto requests = sent();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].name, REQUEST_EVENT);
  EXPECT_EQ(requests[0].data["events"].size(), 100u);

  // 60 + 41 = 101 events are waiting, one more than the 100 that still went out individually, so
  // this request carries one group with a count for each id.
  queue(60, kLEGuideShowed);
  queue(41, kLEClientError);
  advance(5);
  requests = sent();
  ASSERT_EQ(requests.size(), 2u);
  const pf::Table& counted = requests[1].data;
  EXPECT_EQ(requests[1].name, REQUEST_EVENT_COUNT);
  EXPECT_FALSE(counted.contains("uuid"));
  ASSERT_EQ(counted["events"].size(), 2u);
  std::map<int, pf::Table> byId;
  for (const auto& group : counted["events"]) byId[group["id"]] = group;
  EXPECT_EQ(byId[kLEGuideShowed]["count"], 60);
  EXPECT_EQ(byId[kLEClientError]["count"], 41);
  EXPECT_FALSE(byId[kLEGuideShowed].contains("label")) << "the aggregated form carries no labels";
  EXPECT_FALSE(byId[kLEGuideShowed].contains("seq"));
  EXPECT_LE(byId[kLEGuideShowed]["beginTime"], byId[kLEGuideShowed]["endTime"]);
}

TEST_F(Statistics, AnAggregatedSendingDoesNotResetTheTimeOfTheLastSending) {
  startWithAFirstSending();  // individual sending at 5 s
  advance(5);
  queue(101);
  advance(5);  // 10 s after the individual one: 101 go out counted
  ASSERT_EQ(sent().size(), 2u);
  // Had the counted sending moved the time of the last one, just 5 s would have passed at the next
  // tick and 5 events would have to wait. They leave because the 15 s run from the individual
  // sending.
  queue(5);
  advance(5);  // 15 s after the individual sending, 5 waiting: they go
  ASSERT_EQ(sent().size(), 3u);
  EXPECT_EQ(sent().back().data["events"].size(), 5u);
}

TEST_F(Statistics, SequenceNumbersCountOnFromTheLocalData) {
  st->startSendEventScheduler();
  VKData().erase(kStnumber);  // a fresh installation
  st->addEvent(kLEGuideShowed, "a");
  // With no stored counter the first event gets number 2.
  EXPECT_EQ(st->getAllEvent().back().seq, 2);
  // From 9998 the next numbers are 9999 and then 0, and the stored counter follows. No tick falls
  // in between, so all three events are still queued and can be read by index.
  VKData()[kStnumber] = 9998;
  st->addEvent(kLEGuideShowed, "b");
  st->addEvent(kLEGuideShowed, "c");
  EXPECT_EQ(st->getAllEvent()[1].seq, 9999);
  EXPECT_EQ(st->getAllEvent()[2].seq, 0);
  EXPECT_EQ(VKData()[kStnumber], 0);
  advance(1.1);
  EXPECT_FALSE(VKDataState()->isSavePending()) << "the counter is saved within a second";
}

TEST_F(Statistics, LabelsStartWithTheGold) {
  st->startSendEventScheduler();
  st->addEvent(kLEGuideShowed, "x");
  st->addEvent(kLEGuideShowed, std::nullopt);
  context->gold = 5000;
  st->addEvent(std::nullopt, "y");
  const auto& events = st->getAllEvent();
  // Unknown gold is written as -1, and a missing text leaves the part after the semicolon empty. A
  // missing id becomes 0.
  EXPECT_EQ(events[0].label, "-1;x");
  EXPECT_EQ(events[1].label, "-1;");
  EXPECT_EQ(events[2].label, "5000;y");
  EXPECT_EQ(events[2].id, 0);
  EXPECT_EQ(events[2].time, VKTime::GetCurrentTime());
}

TEST_F(Statistics, EntriesNameTheirPlayerOnlyWhenItDiffers) {
  st->startSendEventScheduler();
  setValue(kUid, 77);
  queue(1);
  setValue(kUid, 1234);
  queue(1);
  advance(5);
  const auto requests = sent();
  ASSERT_EQ(requests.size(), 1u);
  const pf::Table& events = requests[0].data["events"];
  // The request carries the player of the moment of sending, 1234, so only the event queued under
  // 77 needs a uid of its own.
  EXPECT_EQ(events[0]["uid"], 77);
  EXPECT_FALSE(events[1].contains("uid"));
  EXPECT_FALSE(events[1].contains("ver"));
  EXPECT_FALSE(events[1].contains("chn"));
  EXPECT_EQ(requests[0].data["ver"], gAppMiddleMgr().getVersion());
}

TEST_F(Statistics, WithoutAPlayerIdTheBatchIsDroppedUnsent) {
  st->startSendEventScheduler();
  queue(3);
  VKData().erase(kUid);
  advance(5);
  EXPECT_TRUE(sent().empty());
  // The batch leaves the queue although nothing was sent, so it is not tried again once a player
  // id is known.
  EXPECT_TRUE(st->getAllEvent().empty());
  std::string message;
  EXPECT_FALSE(st->requestEvent(nullptr, "v", 0, pf::Table::array(), "u", &message));
  EXPECT_EQ(message, "参数错误");
  // With a valid uid the parameter check passes, and the empty address is what fails.
  buildConfig().ResourceHttpIp = "";
  EXPECT_FALSE(st->requestEvent(1, "v", 0, pf::Table::array(), "u", &message));
  EXPECT_EQ(message, "IP错误");
}

}  // namespace
}  // namespace mj
