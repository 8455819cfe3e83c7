#pragma once
#include <map>
#include <memory>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "platform/files/FileUtils.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj::test {

// The bag manager over the real socket, logged in as kOwn to the loopback game server with its bag
// script; the bag file lives in a temp folder. The catalogue knows the items the tests use:
// timed equipment 3001 (hand) and 3101 (ring), fragments 5001 and 5101 and the level pack 7101.
class BagFixture : public testsupport::NetworkFixture {
 public:
  static constexpr int kOwn = 3000001;
  static constexpr int kHand = 3001;
  static constexpr int kRing = 3101;
  static constexpr int kHandFragment = 5001;
  static constexpr int kRingFragment = 5101;

 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    VKData()[kUid] = kOwn;
    gMgr().getTodayManager();  // the per-day store of the three-day notice
    script = std::make_unique<testsupport::LoopbackBagScript>(*server);
    gMgr().getItemManager()->setItemConfig(catalogue());
    gMgr().getLoginManager()->setIsLogin(true);
    startRun();
    connectAs(kOwn);
  }
  void TearDown() override {
    bag.reset();
    resetManagerRegistry();
    script.reset();
    NetworkFixture::TearDown();
  }

  static pf::Table catalogue() {
    auto row = [](int id, int type, bool equip, bool he, bool use, int level = 0) {
      return pf::Table{{"id", id},          {"type", type},     {"name", "物品" + std::to_string(id)},
                       {"level", level},    {"ver", 1},         {"enableEquip", equip},
                       {"enableHe", he},    {"enableUse", use}, {"enableSale", true},
                       {"hasLastDate", equip}};
    };
    return pf::Table::array({row(101, 1, false, false, false), row(201, 2, false, false, false),
                             row(kHand, 30, true, false, false), row(kRing, 31, true, false, false),
                             row(kHandFragment, 50, false, true, false), row(kRingFragment, 51, false, true, false),
                             row(7101, 71, false, false, true, 2)});
  }

  // A new run of the program: the bag manager made afresh, reading the bag file that the last run
  // saved.
  void startRun() {
    if (bag) step(0.2f);  // the last run's delayed saves
    bag.reset();
    gMgr().clearManager(kBagManagerPath);
    bag = gMgr().getBagManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }

  // Asks for the bag and waits for its answer.
  void loadBag() {
    testsupport::BusRecorder answered({"responseBagInfo"});
    bag->requestBagInfo(kOwn);
    ASSERT_TRUE(stepUntil([&] { return !answered.events.empty(); }));
    settleTraffic();
  }
  void loadEquip() {
    testsupport::BusRecorder answered({"responseEquipInfo"});
    bag->requestEquipInfo(kOwn);
    ASSERT_TRUE(stepUntil([&] { return !answered.events.empty(); }));
  }

  // The server closes the connection; the client sees the close.
  void dropConnection() {
    server->closeClient();
    ASSERT_TRUE(stepUntil([] { return !gSocketClient().isConnected(); }));
  }
  // Connects again once the socket's guard time after the last connect has passed.
  void reconnect() {
    step(1.1f);
    connectAs(kOwn);
  }

  // The client's bag as item id to count.
  std::map<int, long long> clientBag() const {
    std::map<int, long long> out;
    for (const auto& item : bag->getAllItemData().value_or(ItemDataArr{})) out[item->getId()] = item->getCount();
    return out;
  }
  std::map<int, int> clientSlots() const {
    std::map<int, int> out;
    for (int partId : BagManager::getAllPartId()) {
      if (const auto id = bag->getEquipIdWithPartId(partId)) out[partId] = *id;
    }
    return out;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::LoopbackBagScript> script;
  std::shared_ptr<BagManager> bag;
};

}  // namespace mj::test
