// Each device its own player on the loopback game server's accounts, through the client's login:
// devices that start for the first time, start again, lose their local data or carry another
// device's account.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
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
    return socketUid();
  }
  // The accounts of a server started anew, keeping its players in its folder: the ones the file
  // holds, or none.
  enum class World { kKept, kFresh };
  void newWorld(World world = World::kFresh) {
    if (world == World::kFresh) std::filesystem::remove(playersFile());
    const pf::Table gate = {{"sysTime", 1600000000}, {"ip", "127.0.0.1"}, {"port", server->tcpPort()},
                            {"http", server->httpPort()}, {"isGuest", true}, {"registerTime", kRegisterTime}};
    accounts = std::make_unique<testsupport::LoopbackAccounts>(*server, gate, kFirst);
    ASSERT_TRUE(accounts->keepIn(playersFile()).ok());
    accounts->onNewPlayer([this](const testsupport::LoopbackAccounts::Account& a) { welcomed.push_back(a.uid); });
  }
  std::filesystem::path playersFile() const { return hallFolder.path() / testsupport::LoopbackAccountFile::kFileName; }
  // The uid the game socket authenticated as last.
  std::int64_t socketUid() {
    const auto entries = server->receivedNamed(REQUEST_CONNECT_ENTRY);
    return entries.empty() ? 0 : server->uidOf(entries.back().connection).value_or(0);
  }

  testsupport::TempDir hallFolder;  // the server's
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
    std::optional<World> restart;  // the server started anew before the device
    std::int64_t uid;
    std::size_t registrations;  // so far
  };
  const std::vector<Case> cases = {
      {"a new device registers the first player", "a", "mac_a", true, {}, kFirst, 1},
      {"a second device gets the next", "b", "mac_b", true, {}, kFirst + 1, 2},
      {"the first started again logs in with its account", "a", "mac_a", false, {}, kFirst, 2},
      {"the first without its local data registers as its own player", "a", "mac_a", true, {}, kFirst, 3},
      {"a third device on the first one's folder registers a player of its own", "a", "mac_c", false, {}, kFirst + 2, 4},
      {"a server started again keeps its players: the second logs in with its account", "b", "mac_b", false, World::kKept,
       kFirst + 1, 4},
      {"a new device after that restart gets a uid of its own", "d", "mac_d", true, {}, kFirst + 3, 5},
      {"a server with a fresh world refuses the second's login; it registers as that world's first", "b", "mac_b", false,
       World::kFresh, kFirst, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.restart) newWorld(*c.restart);
    EXPECT_EQ(startAndLogIn(c.folder, c.uuid, c.newFolder), c.uid);
    EXPECT_EQ(VKData()[kUid], c.uid) << "the stored account";
    EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), c.registrations);
  }
  // The refused account of the last start is kept aside.
  EXPECT_EQ(VKData()[kRefusedAccounts][0]["uid"], kFirst + 1);
  EXPECT_EQ(welcomed, (std::vector<std::int64_t>{kFirst, kFirst + 1, kFirst + 2, kFirst + 3, kFirst})) << "each new player once";
}

// A password the player changes in his profile is the one his next login takes, also after the
// server started again.
TEST_F(DevicePlayersTest, APasswordChangedInTheProfileIsTheOneTheNextLoginTakes) {
  testsupport::LoopbackProfile profile(*server);
  profile.keepPasswordsIn(accounts->passwordBook());
  ASSERT_EQ(startAndLogIn("a", "mac_a", true), kFirst);
  const std::string first = VKData()[kPassword].get<std::string>();
  std::vector<int> codes;
  regMsg(this, [&](const std::string&, const BusPayload& p) { codes.push_back(p.data.value("code", 0)); }, "responseSetPassword");
  ASSERT_TRUE(user().requestSetPassword(kFirst, std::string("wrong-old"), "nope").ok);
  ASSERT_TRUE(user().requestSetPassword(kFirst, std::string("neu-8812"), first).ok);
  ASSERT_TRUE(stepUntil([&] { return codes.size() == 2; }));
  unregAllMsg(this);
  EXPECT_EQ(codes, (std::vector<int>{testsupport::LoopbackProfile::kPasswordError, 200}));
  step(0.2f);  // the local data is saved
  for (const std::optional<World> restart : {std::optional<World>(), std::optional<World>(World::kKept)}) {
    SCOPED_TRACE(restart ? "the server started again" : "the same server");
    if (restart) {
      newWorld(*restart);
      profile.keepPasswordsIn(accounts->passwordBook());
    }
    EXPECT_EQ(startAndLogIn("a", "mac_a", false), kFirst);
    EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), 1u) << "the login took the new password";
    EXPECT_EQ(VKData()[kPassword], "neu-8812");
  }
}

// The players' file holds what a server needs to know them again and no password or token: the
// digests of the last ones given.
TEST_F(DevicePlayersTest, TheKeptPlayersFileHoldsDigestsNotThePasswordsAndTokens) {
  ASSERT_EQ(startAndLogIn("a", "mac_a", true), kFirst);
  std::ifstream in(playersFile());
  std::stringstream kept;
  kept << in.rdbuf();
  const std::string password = VKData()[kPassword].get<std::string>();
  const std::string token = VKData()[kToken].get<std::string>();
  EXPECT_EQ(kept.str().find(password), std::string::npos) << kept.str();
  EXPECT_EQ(kept.str().find(token), std::string::npos) << kept.str();
  EXPECT_NE(kept.str().find(testsupport::LoopbackAccountFile::digestOf(password)), std::string::npos) << kept.str();
  EXPECT_NE(kept.str().find(testsupport::LoopbackAccountFile::digestOf(token)), std::string::npos) << kept.str();
  EXPECT_NE(kept.str().find("mac_a"), std::string::npos);
}

// The server ends and starts again on its ports while a device is logged in; the device comes back
// with the token it was given. A server that kept its players takes it as the same player; one with
// a fresh world closes the connection, and the device logs in again and registers. Either way the
// next new device gets a uid of its own: never two devices with one uid.
TEST_F(DevicePlayersTest, AfterARestartTheGateTakesOnlyATokenItGaveAndANewDeviceGetsAUidOfItsOwn) {
  struct Case {
    const char* what;
    World world;
    std::size_t registrations;  // of the first device, its first one included
  };
  const Case cases[] = {
      {"players kept", World::kKept, 1},
      {"a fresh world", World::kFresh, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newWorld();
    const std::size_t before = sent(REQUEST_USER_REGISER).size();
    ASSERT_EQ(startAndLogIn("a", "mac_a", true), kFirst);
    server->stop();
    ASSERT_TRUE(stepUntil([&] { return !login().getIsLogin(); }, 0.25f, 20));
    newWorld(c.world);
    server->restart();
    for (int i = 0; i < 3; ++i) step(0.5f);  // past the channel's guard against quick reconnects
    ASSERT_TRUE(login().loginAgain(true));
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(socketUid(), kFirst) << "the device is the first player again";
    EXPECT_EQ(sent(REQUEST_USER_REGISER).size() - before, c.registrations);
    EXPECT_EQ(startAndLogIn("b", "mac_b", true), kFirst + 1) << "the next device";
  }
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
