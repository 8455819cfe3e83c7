/*
 * Tests the registry that creates managers on demand, shares them and tells them about application
 * events. Each test starts with an empty registry and a fresh message bus, registers or requests
 * small manager types, then sends messages or calls the registry and reads the counters those
 * managers keep. Listener counts on the bus show whether cleared or failed managers really let go.
 * The tear-down restores the client's own composition for whatever runs next.
 */
#include "services/ManagerRegistry.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/MsgManager.h"
#include "support/ClientComposition.h"

namespace mj {
namespace {

// A feature manager as the features write them: counts its hooks.
class CountingManager : public ManagerBase {
 public:
  void init() override {
    ManagerBase::init();
    ++inits;
  }
  void didDisconnectedSocket() override { ++socketLosses; }
  void didDisconnectedHttp() override { ++httpLosses; }
  void reloadConfig() override { ++reloads; }
  void didChangeDay() override { ++dayChanges; }

  int inits = 0;
  int socketLosses = 0;
  int httpLosses = 0;
  int reloads = 0;
  int dayChanges = 0;
  // A test changes this value to tell the manager it altered from a newly created one.
  int field = 42;
};

class OwnConfigManager : public CountingManager {
 public:
  // Records the name without calling the base hook, so a configuration message does not lead to a
  // reload here.
  void didUpdateConfig(const std::string& name) override { updatedName = name; }
  std::string updatedName;
};

// A push object: one bus listener for its message name.
class TestPush : public PushListenerBase {
 public:
  TestPush(const std::string& name, int* hits) : name_(name) {
    // The counter is borrowed and must outlive the push. The push itself is the listener key,
    // which lets the destructor remove it.
    regMsg(this, [hits](const std::string&, const BusPayload&) { ++*hits; }, name_);
  }
  ~TestPush() override { unregAllMsg(this); }
  void clearEventListener() override { unregAllMsg(this); }

 private:
  std::string name_;
};

class PushingManager : public CountingManager {
 public:
  void initPublishListener() override {
    // Clearing first keeps a repeated call from adding a second push, which would count each
    // message twice.
    clearPublishListener();
    publisherArr_.push_back(std::make_shared<TestPush>("onPublishPackage", &pushes));
  }
  int pushes = 0;
};

// Has an init but no manager base, so it receives no application hooks.
struct PlainStore {
  void init() { ++inits; }
  int inits = 0;
};

// The registry alone, without the client's managers: each test registers its own.
class ManagerRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The composition goes first, because a reset applies it again and would bring its factories
    // back.
    ManagerRegistry::setComposition(nullptr);
    resetManagerRegistry();
    resetMsgManager();
    ErrorTrace::reset();
    // The bus was just reset and must be loaded before a manager registers its listeners.
    loadMsgManager();
  }
  void TearDown() override {
    resetManagerRegistry();
    resetMsgManager();
    testsupport::composeClient();
  }
};

TEST_F(ManagerRegistryTest, AResetRegistryComesBackWithItsComposition) {
  ManagerRegistry::setComposition([](ManagerRegistry& registry) {
    registry.registerFactory<CountingManager>(kSeatManagerPath);
  });
  // The new registry gets its factories from the composition set above, without any manager being
  // built.
  resetManagerRegistry();
  EXPECT_TRUE(gMgr().hasFactory(kSeatManagerPath));
  EXPECT_FALSE(gMgr().hasManager(kSeatManagerPath)) << "composing creates no manager";
  EXPECT_FALSE(gMgr().hasFactory(kBagManagerPath));
}

TEST_F(ManagerRegistryTest, GettersShareOneManagerUntilItIsCleared) {
  auto first = gMgr().getSeatManager<CountingManager>();
  auto second = gMgr().getSeatManager<CountingManager>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->inits, 1);

  first->field = 7;
  gMgr().clearManager(kSeatManagerPath);
  EXPECT_EQ(getMsgManager()->getListenerCount(EVENT_SOCKET_CLOSE), 0u);  // clear dropped them
  auto fresh = gMgr().getSeatManager<CountingManager>();
  // The old manager is still held here, so a new one cannot share its address.
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->field, 42);
  EXPECT_EQ(fresh->inits, 1);
  EXPECT_EQ(getMsgManager()->getListenerCount(EVENT_SOCKET_CLOSE), 1u);

  gMgr().clearManager("app.models.never.Created");  // ignored
}

// A test's stand-in for a manager: a subclass whose manager part does not start its object.
struct Recorder {
  virtual ~Recorder() = default;
  int recorded = 5;
};
// The manager is the second base, so its address within the object may differ from that of the
// whole object, and casts must adjust the pointer.
class RecordingCountingManager : public Recorder, public CountingManager {
 public:
  void init() override {
    CountingManager::init();
    ++ownInits;
  }
  int ownInits = 0;
};

TEST_F(ManagerRegistryTest, ASubclassRegisteredAsItsManagerIsWhatTheGetterGives) {
  gMgr().registerFactory<RecordingCountingManager, CountingManager>(kSeatManagerPath);
  auto seat = gMgr().getSeatManager<CountingManager>();
  // The getter returns the manager type; the cast proves the object behind it is the registered
  // subclass.
  auto* recording = dynamic_cast<RecordingCountingManager*>(seat.get());
  ASSERT_NE(recording, nullptr);
  EXPECT_EQ(seat->field, 42);
  EXPECT_EQ(seat->inits, 1);
  EXPECT_EQ(recording->ownInits, 1);
  EXPECT_EQ(recording->recorded, 5);
  EXPECT_EQ(gMgr().getManagerBase(kSeatManagerPath), static_cast<ManagerBase*>(seat.get()));
  // The getter must ask for the type the factory was registered as, CountingManager, even though
  // the object is the subclass.
  EXPECT_THROW(gMgr().getSeatManager<RecordingCountingManager>(), std::logic_error);
}

TEST_F(ManagerRegistryTest, BaseHooksFollowTheApplicationEvents) {
  auto seat = gMgr().getSeatManager<CountingManager>();
  auto bag = gMgr().getBagManager<CountingManager>();
  struct Case {
    const char* event;
    pf::Table payload;
    int socket;
    int http;
  };
  // Either socket event counts whatever isLogin says. An HTTP failure counts only when
  // needDisconnect is the boolean true; a missing field, an empty payload or the text "true" does
  // not.
  const Case cases[] = {
      {EVENT_SOCKET_CLOSE, pf::Table{{"isLogin", true}}, 1, 0},
      {EVENT_SOCKET_CONNECT_FAIL, pf::Table{{"isLogin", false}}, 1, 0},
      {EVENT_HTTP_REQUEST_FAIL, pf::Table{{"code", 0}, {"needDisconnect", true}}, 0, 1},
      {EVENT_HTTP_REQUEST_FAIL, pf::Table{{"code", 0}, {"needDisconnect", false}}, 0, 0},
      {EVENT_HTTP_REQUEST_FAIL, pf::Table{{"code", 0}}, 0, 0},
      {EVENT_HTTP_REQUEST_FAIL, pf::Table(), 0, 0},
      {EVENT_HTTP_REQUEST_FAIL, pf::Table{{"needDisconnect", "true"}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.payload.dump());
    // Both managers start each case at zero, so the expected numbers are per event and not running
    // totals.
    for (auto* m : {seat.get(), bag.get()}) m->socketLosses = m->httpLosses = 0;
    sendMsg(c.event, c.payload);
    for (auto* m : {seat.get(), bag.get()}) {
      EXPECT_EQ(m->socketLosses, c.socket);
      EXPECT_EQ(m->httpLosses, c.http);
    }
  }
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_EQ(seat->dayChanges, 1);
}

TEST_F(ManagerRegistryTest, ConfigurationUpdatesReloadUnlessTheManagerHandlesThem) {
  auto plain = gMgr().getBagManager<CountingManager>();
  auto own = gMgr().getItemManager<OwnConfigManager>();
  sendMsg(EVENT_UPDATE_CONFIG, pf::Table{{"configName", "ItemConfig"}});
  EXPECT_EQ(plain->reloads, 1);
  EXPECT_EQ(own->reloads, 0);
  EXPECT_EQ(own->updatedName, "ItemConfig");

  auto store = gMgr().getTodayManager<PlainStore>();  // plain stores take no part
  gMgr().reloadConfig();
  EXPECT_EQ(plain->reloads, 2);
  // A direct reload reaches every manager, including the one that handles configuration messages
  // itself, so its count goes from 0 to 1.
  EXPECT_EQ(own->reloads, 1);
  EXPECT_EQ(store->inits, 1);
  gMgr().clearManager(kTodayManagerPath);
  // Clearing works for plain stores too, and the next request builds a new one.
  EXPECT_NE(gMgr().getTodayManager<PlainStore>(), store);
}

TEST_F(ManagerRegistryTest, APushListedTwiceReachesItsManagerOnce) {
  gMgr().registerFactory<PushingManager>(kPackageManagerPath);
  // The package path appears twice in the push list, so its listener set-up runs twice; the
  // manager must still be created once and hear each message once.
  gMgr().initPublishListener();
  auto package = gMgr().getPackageManager<PushingManager>();
  sendMsg("onPublishPackage");
  EXPECT_EQ(package->pushes, 1);
  EXPECT_EQ(package->inits, 1);

  gMgr().clearPublishListener();
  // With the pushes cleared, the message finds no listener and the count stays at 1.
  sendMsg("onPublishPackage");
  EXPECT_EQ(package->pushes, 1);
}

TEST_F(ManagerRegistryTest, FailedCreationsAreNotStored) {
  EXPECT_THROW(gMgr().getManager("app.models.missing.MissingManager"), std::runtime_error);

  struct FailingOnce : ManagerBase {
    void init() override {
      // The base part runs before the failure, so the test can check that nothing it registered
      // stays on the bus.
      ManagerBase::init();
      if (attempts()++ == 0) throw std::runtime_error("init failed");
    }
    // A local class cannot have a static data member, so the count lives in a static function.
    static int& attempts() {
      static int n = 0;
      return n;
    }
  };
  // The count outlives a single run of the test, so it is set back before the first attempt.
  FailingOnce::attempts() = 0;
  EXPECT_THROW(gMgr().getRankManager<FailingOnce>(), std::runtime_error);
  EXPECT_FALSE(gMgr().hasManager(kRankManagerPath));
  EXPECT_EQ(getMsgManager()->getListenerCount(EVENT_SOCKET_CLOSE), 0u);  // the failed one is gone
  // The failure left nothing stored, so this request runs init again, and the second attempt
  // succeeds.
  EXPECT_NE(gMgr().getRankManager<FailingOnce>(), nullptr);
  EXPECT_EQ(FailingOnce::attempts(), 2);
}

TEST_F(ManagerRegistryTest, AGetterInsideAnotherInitCreatesThatManagerThen) {
  struct Outer : ManagerBase {
    void init() override {
      ManagerBase::init();
      inner = gMgr().getVipManager<CountingManager>();
    }
    std::shared_ptr<CountingManager> inner;
  };
  auto outer = gMgr().getTaskManager<Outer>();
  // The manager created during the outer init is the shared one, not a private copy.
  EXPECT_EQ(outer->inner, gMgr().getVipManager<CountingManager>());

  struct SelfAsking : ManagerBase {
    // Requests itself before its own creation has finished; the registry must refuse with a logic
    // error instead of recursing.
    void init() override { gMgr().getTitleManager<SelfAsking>(); }
  };
  EXPECT_THROW(gMgr().getTitleManager<SelfAsking>(), std::logic_error);
}

TEST_F(ManagerRegistryTest, ThePushListenerListHasTwentyFourEntries) {
  const auto& paths = ManagerRegistry::getPublishManagerPaths();
  // Checked with an assertion, because index 23 is read below.
  ASSERT_EQ(paths.size(), 24u);
  EXPECT_EQ(paths[2], kPackageManagerPath);
  EXPECT_EQ(paths[23], kPackageManagerPath);
  EXPECT_EQ(std::string(kRuleManagerPath), "app.models.gameRules.RuleManager");
  EXPECT_EQ(std::string(kSeatManagerPath), "app.models.seat.SeatManager");
  EXPECT_EQ(std::string(kHongBaoManagerPath), "app.models.hongbao.HongBaoManager");
}

}  // namespace
}  // namespace mj
