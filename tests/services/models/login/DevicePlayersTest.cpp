// Each device its own player on the loopback game server's accounts, through the client's login:
// devices that start for the first time, start again, lose their local data or carry another
// device's account.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/models/login/LoginFixture.h"
#include "services/network/NetCode.h"
#include "support/hall/LoopbackAccounts.h"

namespace mj {
namespace {

constexpr std::int64_t kFirst = 1000001;

class DevicePlayersTest : public fixture::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    newWorld();
  }
  void TearDown() override {
    accounts.reset();
    LoginFixture::TearDown();
  }

  // Starts the device `uuid` on the data folder of that name (a new one when told) and logs it in;
  // the uid the socket authenticated with.
  std::int64_t startAndLogIn(const std::string& folder, const std::string& uuid, bool newFolder) {
    stopDevice();
    if (!current.empty()) folders[current] = std::move(dir);
    dir = newFolder || !folders[folder] ? std::make_unique<testsupport::TempDir>() : std::move(folders[folder]);
    current = folder;
    startDevice();
    bridge->uuid = uuid;
    if (!login().quickLoginRegister().ok || !loggedIn()) return 0;
    step(0.2f);  // the local data is saved
    const auto connection = server->receivedNamed(REQUEST_CONNECT_ENTRY).back().connection;
    return server->uidOf(connection).value_or(0);
  }
  void newWorld() {
    const pf::Table gate = {{"sysTime", 1600000000}, {"ip", "127.0.0.1"}, {"port", server->tcpPort()},
                            {"http", server->httpPort()}, {"isGuest", true}, {"registerTime", kRegisterTime}};
    accounts = std::make_unique<testsupport::LoopbackAccounts>(*server, gate, kFirst);
    accounts->onNewPlayer([this](const testsupport::LoopbackAccounts::Account& a) { welcomed.push_back(a.uid); });
  }

  std::map<std::string, std::unique_ptr<testsupport::TempDir>> folders;  // the parked ones
  std::string current;
  std::unique_ptr<testsupport::LoopbackAccounts> accounts;
  std::vector<std::int64_t> welcomed;
};

TEST_F(DevicePlayersTest, EveryDeviceLogsInAsAPlayerOfItsOwnAndAKnownOneAsItsOwnAgain) {
  struct Case {
    const char* what;
    const char* folder;
    std::string uuid;
    bool newFolder;
    bool newWorld;  // the server restarted with a fresh world
    std::int64_t uid;
    std::size_t registrations;  // so far
  };
  const std::vector<Case> cases = {
      {"a new device registers the first player", "a", "mac_a", true, false, kFirst, 1},
      {"a second device gets the next", "b", "mac_b", true, false, kFirst + 1, 2},
      {"the first started again logs in with its account", "a", "mac_a", false, false, kFirst, 2},
      {"the first without its local data registers as its own player", "a", "mac_a", true, false, kFirst, 3},
      {"a third device on the first one's folder registers a player of its own", "a", "mac_c", false, false, kFirst + 2, 4},
      {"a server with a fresh world refuses the second's login; it registers as that world's first", "b", "mac_b", false,
       true, kFirst, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.newWorld) newWorld();
    EXPECT_EQ(startAndLogIn(c.folder, c.uuid, c.newFolder), c.uid);
    EXPECT_EQ(VKData()[kUid], c.uid) << "the stored account";
    EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), c.registrations);
  }
  // The refused account of the last start is kept aside.
  EXPECT_EQ(VKData()[kRefusedAccounts][0]["uid"], kFirst + 1);
  EXPECT_EQ(welcomed, (std::vector<std::int64_t>{kFirst, kFirst + 1, kFirst + 2, kFirst})) << "each new player once";
}

TEST_F(DevicePlayersTest, ARegistrationWithoutADeviceIdAndALoginWithAWrongPasswordAreRefused) {
  ASSERT_EQ(startAndLogIn("a", "mac_a", true), kFirst);
  struct Case {
    const char* what;
    const char* name;
    pf::Table record;
    int code;
  };
  const std::vector<Case> cases = {
      {"no device", REQUEST_USER_REGISER, {{"version", "1"}}, 400},
      {"a wrong password", REQUEST_USER_LOGIN, {{"uid", kFirst}, {"password", "pw"}}, NetCode::USR::LOGIN_PASSWORD_ERROR},
      {"an unknown uid", REQUEST_USER_LOGIN, {{"uid", kFirst + 9}, {"password", "pw-1000010"}}, NetCode::USR::LOGIN_PASSWORD_ERROR},
      {"the right password", REQUEST_USER_LOGIN, {{"uid", kFirst}, {"password", accounts->accountOf(kFirst)->password}}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::LoopbackGameServer::Received request;
    request.name = c.name;
    request.session = 1;
    request.record = c.record;
    EXPECT_EQ(server->answererOf(c.name)(request)["code"], c.code);
  }
  EXPECT_EQ(accounts->uids().size(), 1u) << "a refused registration makes no player";
}

}  // namespace
}  // namespace mj
