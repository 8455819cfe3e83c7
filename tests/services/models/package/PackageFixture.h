#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/base/Json.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayFixture.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "support/hall/LoopbackGameServer.h"

namespace mj::fixture {

// A player with the shipped package tables, a goods table holding the packages' goods and the
// ordinary gold goods they stand for, and, for the tests that talk to it, a loopback game server
// the socket is logged in to. Time is the virtual clock from a midnight on.
class PackageFixture : public PayFixture {
 protected:
  static constexpr std::int64_t kPlayer = 5151;

  void SetUp() override {
    PayFixture::SetUp();
    Log::load().setUserDataPathProvider([this] { return logs_.str(); });
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    VKData()[kUid] = kPlayer;
    pf::Table rows = pf::Table::array();
    for (int id : {204, 205, 206, 207, 208, 209, 401, 402, 403, 404, 414, 500, 501, 502, 503, 504, 505, 506, 507, 600}) {
      rows.push_back(yuanRow(id, id == 404 ? 12 : 6, ItemId::kGold, 10000));
    }
    for (int id : {411, 412, 413}) {
      pf::Table row = yuanRow(id, 2, ItemId::kBean, 20);
      row["items"] = pf::Table::array({{{"id", ItemId::kBean}, {"count", 20}}, {{"id", ItemId::kBean}, {"count", 5}, {"isGift", true}}});
      rows.push_back(row);
    }
    useGoodsRows(rows);
    reloadPackageTables();
  }

  void TearDown() override {
    SocketClient::reset();
    gameServer.reset();
    if (ownTables_) {
      // The shipped tables come back for the tests that follow.
      pf::FileUtils::getInstance().setSearchPaths({});
      testsupport::useSourceResources();
      reloadPackageTables();
    }
    PayFixture::TearDown();
  }

  static void reloadPackageTables() {
    for (DataTableHolder* table : {&TriggerPackageConfig(), &PackageConfig(), &SpecialPackageConfig(),
                                   &SpecialPackageTwoConfig(), &BrokePackageAlertConfig(), &DownRoomPackageAlertConfig(),
                                   &FiveDaysPackageAlertConfig(), &BeanPackageConfig(), &BeanPackageAlertConfig(),
                                   &RechargePackageAlertConfig(), &RechargePackageCondition(), &PrivatePackageAlertConfig()}) {
      table->reload();
    }
  }

  // A package table of these rows in front of the shipped one.
  void usePackageTable(const std::string& file, const pf::Table& rows) {
    std::filesystem::create_directories(path("tables/config"));
    std::ofstream(path("tables/config/" + file)) << pf::dumpJson(rows);
    pf::FileUtils::getInstance().addSearchPath(path("tables/"), true);
    ownTables_ = true;
    reloadPackageTables();
  }
  // The kind table with one trigger rate set.
  void useTriggerRate(int pid, int rate) {
    pf::Table rows = pf::Table(TriggerPackageConfig().get().rows());
    for (pf::Table& row : rows) {
      if (row["id"] == pid) row["triggeRate"] = rate;
    }
    usePackageTable("TriggerPackageConfig.json", rows);
  }

  static PackageManager& packages() { return *gMgr().getPackageManager(); }
  // A new run of the app: the package model starts again from its file and the local data.
  static void restart() { gMgr().clearManager(kPackageManagerPath); }
  std::string packageFile() const { return path(kPackageDataFileName); }

  // The game server on loopback with the socket logged in as the player.
  void connectGameServer() {
    gameServer = std::make_unique<testsupport::LoopbackGameServer>();
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", gameServer->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && gameServer->clientConnected(); }));
    bool answered = false;
    auto auth = std::make_shared<RequestBase>(pf::Table{{"uid", kPlayer}, {"token", "t"}},
                                              [&](RequestBase&) { answered = true; }, REQUEST_CONNECT_ENTRY);
    ASSERT_TRUE(gSocketClient().sendGameServer(auth).ok);
    ASSERT_TRUE(stepUntil([&] { return answered; }));
  }
  void step(float dt = 0) {
    for (int i = 0; i < 3; ++i) {
      if (gameServer) gameServer->poll(1);
      scheduler().update(0);
    }
    scheduler().update(dt);
  }
  // The socket reads on its own tick, so each step moves the clock a little.
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      step(0.01f);
    }
    return done();
  }
  void settleTraffic() {
    for (int i = 0; i < 6; ++i) step(0.01f);
  }
  std::size_t sent(const char* name) const { return gameServer->receivedNamed(name).size(); }

  // What the log holds so far.
  static std::string logText() {
    const Log* log = Log::get();
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    if (!log || log->getFilePath().empty()) return {};
    return readFile(log->getFilePath());
  }

  std::unique_ptr<testsupport::LoopbackGameServer> gameServer;

 private:
  testsupport::TempDir logs_;
  bool ownTables_ = false;
};

}  // namespace mj::fixture
