/*
 * Checks the launcher's key-value store, which is kept in a file under a cipher key and a signing
 * secret, and the launcher's event bus. The store gathers writes for a tenth of a second, and the
 * tests count its saves through the file rename that finishes each one. They then drop the
 * managers and read the file afresh, as a later launch would. Files written with other keys and
 * settings with unusable file names must still leave a store that saves and reopens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/LogCapture.h"
#include "services/utils/GameState.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

class LaunchStore : public LaunchFixture {
 protected:
  void SetUp() override {
    LaunchFixture::SetUp();
    LaunchSettings& s = launchSettings();
    s.kLaunchUserDefaultFileName = "launch_store.dat";
    s.kLaunchDataXXTEAKey = "store-key";
    s.kLaunchDataSecretKey = "store-secret";
  }
  // No separator is added between the two parts, so dir.str() has to end with one.
  std::string path() const { return dir.str() + "launch_store.dat"; }
  // Opens the store as a new launch does and counts the files it writes from then on.
  LaunchUserDefaultManager& open() {
    LaunchUserDefaultManager& store = gLaunchMgr().getUserDefaultManager();
    // The rename is counted and still carried out, since without it the saved data would never
    // reach the store's real name. The count goes up even when the rename fails.
    store.getGameState().setRenamer([this](const std::string& from, const std::string& to) {
      ++saves;
      std::error_code ec;
      std::filesystem::rename(from, to, ec);
      return !ec;
    });
    return store;
  }
  // What a later launch finds in the file.
  static std::optional<pf::Table> reopen() {
    // The reset lets go of the launcher's own store, so the result comes from the file alone. A
    // reference taken from open() is not to be used after this.
    resetLaunchMgr();
    const LaunchSettings& s = launchSettings();
    return GameState::create(s.kLaunchDataXXTEAKey, pf::FileUtils::getInstance().getWritablePath() +
                             s.kLaunchUserDefaultFileName, s.kLaunchDataSecretKey)->load();
  }
  int saves = 0;
};

TEST_F(LaunchStore, WritesWithinOneTenthOfASecondGoOutInOneSave) {
  LaunchUserDefaultManager& store = open();
  run(0.2f);  // the first run's empty store
  saves = 0;
  store.setValueForKey(kLuanchUid, 1001);
  run(0.05f);
  store.setValueForKey(kLuanchUuid, "u-1001");
  // The first write is now 0.09 s old and nothing is saved. At 0.14 s one save has gone out,
  // although the second write is then only 0.09 s old, so a later write joins the pending save and
  // does not restart the delay.
  run(0.04f);
  EXPECT_EQ(saves, 0);
  run(0.05f);
  EXPECT_EQ(saves, 1);
  const auto saved = reopen();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value(kLuanchUid, 0), 1001);
  EXPECT_EQ(saved->value(kLuanchUuid, ""), "u-1001");
}

TEST_F(LaunchStore, AnEqualValueIsNotSavedButATableAlwaysIs) {
  LaunchUserDefaultManager& store = open();
  store.setValueForKey(kLuanchStnumber, 5);
  store.setValueForKey("list", pf::Table::array({1}));
  // Lets the save of the starting values pass, so that the cases count only their own.
  run(0.2f);
  struct Case {
    const char* what;
    const char* key;
    pf::Table value;
    int saves;
  };
  // The cases build on one store in this order: 5 equals the stored number, 6 differs from it, and
  // the list is saved again although its content is the same.
  const Case cases[] = {
      {"the same number", kLuanchStnumber, 5, 0},
      {"another number", kLuanchStnumber, 6, 1},
      {"the same table", "list", pf::Table::array({1}), 1},
  };
  for (const Case& c : cases) {
    saves = 0;
    store.setValueForKey(c.key, c.value);
    run(0.2f);
    EXPECT_EQ(saves, c.saves) << c.what;
  }
}

TEST_F(LaunchStore, ValuesFallBackToTheCallersDefaultThenToTheBuiltInOne) {
  LaunchUserDefaultManager& store = open();
  // No default is passed here, so the built-in 0 answers. For the next key the caller's 7 comes
  // first, until a stored 3 replaces both, and a key with no value from any of these gives null.
  EXPECT_EQ(store.getValueForKey(kLuanchClientActivateTime), 0) << "not activated yet";
  EXPECT_EQ(store.getValueForKey(kLuanchStnumber, 7), 7);
  store.setValueForKey(kLuanchStnumber, 3);
  EXPECT_EQ(store.getValueForKey(kLuanchStnumber, 7), 3);
  EXPECT_TRUE(store.getValueForKey("unknown").is_null());
}

TEST_F(LaunchStore, AFileOfAnotherKeyOrSecretGivesAnEmptyStoreSavedSoonAfter) {
  struct Case {
    const char* what;
    std::string key, secret;
  };
  const Case cases[] = {{"another cipher key", "other-key", "store-secret"},
                        {"another signing secret", "store-key", "other-secret"}};
  for (const Case& c : cases) {
    std::filesystem::remove(path());
    // The file is sound in itself, but it is written with one part changed, the key or the secret,
    // so the launcher's own pair cannot open it.
    ASSERT_TRUE(GameState::create(c.key, path(), c.secret)->save(pf::Table{{kLuanchUid, 42}})) << c.what;
    LaunchUserDefaultManager& store = open();
    EXPECT_EQ(store.getValueForKey(kLuanchUid), 0) << c.what;
    // The empty replacement waits like an ordinary write: there is no save at 0.09 s and one at
    // 0.11 s.
    run(0.09f);
    EXPECT_EQ(saves, 0) << c.what;
    run(0.02f);
    EXPECT_EQ(saves, 1) << c.what;
    const auto saved = reopen();
    ASSERT_TRUE(saved) << c.what << ": the replacement opens under the launcher's own key";
    EXPECT_TRUE(saved->empty()) << c.what;
    saves = 0;
  }
}

// The store is read before the app's log exists: what its file does is told in the launcher's log.
TEST_F(LaunchStore, WhatTheStoresFileDoesIsToldInTheLaunchersLog) {
  const bool saved = kDebugLaunch;
  kDebugLaunch = true;
  // The key matches and only the secret differs, so reading fails at the hash check, which the
  // first expected line names.
  ASSERT_TRUE(GameState::create("store-key", path(), "other-secret")->save(pf::Table{{kLuanchUid, 42}}));
  ::testing::internal::CaptureStdout();
  // Opening the store reads the file, so the capture must already be running. The run after it
  // brings the line about the replacement's save.
  open();
  run(0.2f);
  const std::string log = ::testing::internal::GetCapturedStdout();
  kDebugLaunch = saved;
  for (const char* line : {"GameState.decode__() - invalid hash miss match", "errorCode-2",
                           "GameState.save() - update file"}) {
    // The prefix is part of the search, because the words alone would not show which log they came
    // from.
    EXPECT_NE(log.find(std::string("LAUNCH] ") + line), std::string::npos) << line << "\n" << log;
  }
}

// Settings that name no plain store file (a file without the field, an empty name, a name with a
// folder) once put the store at the user-data folder's own path: every save failed and each launch
// lost the launcher's ids. The store now lies under the packaged name, in the user-data folder.
TEST_F(LaunchStore, SettingsWithoutAPlainFileNameKeepTheStoreUnderTheDefaultName) {
  struct Case {
    const char* what;
    pf::Table settings;
  };
  const pf::Table keys{{"dataXXTEAKey", "store-key"}, {"dataSecretKey", "store-secret"}};
  auto with = [&keys](const std::string& name) {
    // Works on a copy, so the shared keys stay without a file name for the first case.
    pf::Table t = keys;
    t["userDefaultFileName"] = name;
    return t;
  };
  // The last name points to a file beside the temporary folder and contains that folder's own
  // name, so the check for an outside file looks at a path belonging to this run.
  const Case cases[] = {
      {"no file name", keys},
      {"an empty file name", with("")},
      {"a name with a folder", with("../" + dir.path().filename().string() + "-outside.dat")},
  };
  const std::string stored = dir.str() + LaunchUserDefaultManager::kDefaultFileName;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old manager goes first and the settings are loaded next, so that the store opened below
    // is created from this case's settings.
    resetLaunchMgr();
    resetLaunchSettings();
    launchSettings().load(c.settings);
    std::filesystem::remove(stored);
    testsupport::LogCapture log;
    LaunchUserDefaultManager& store = open();
    store.setValueForKey(kLuanchUid, 1001);
    run(0.2f);
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("cannot write"), std::string::npos) << line;
    EXPECT_GE(saves, 1);
    // The file is read twice: directly under the default name, which proves where it lies, and
    // then by a new manager, which proves that the launcher finds it again.
    resetLaunchMgr();
    const auto saved = GameState::create("store-key", stored, "store-secret")->load();
    ASSERT_TRUE(saved) << "the store is not in the user-data folder under the default name";
    EXPECT_EQ(saved->value(kLuanchUid, 0), 1001);
    EXPECT_EQ(gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchUid), 1001) << "the next launch reads it";
    const std::filesystem::path outside = dir.path().string() + "-outside.dat";
    EXPECT_FALSE(std::filesystem::exists(outside)) << "written outside the user-data folder";
    std::filesystem::remove(outside);
    saves = 0;
  }
}

TEST_F(LaunchFixture, TheLauncherBusMatchesNamesInAnyCaseAndStaysApartFromTheGames) {
  std::vector<std::string> launcherHeard, gameHeard;
  int owner = 0;
  // The same owner and event name are registered on both buses, so only the separation of the
  // buses can keep the two lists apart.
  regLaunchMsg(&owner, [&](const std::string& name, const BusPayload&) { launcherHeard.push_back(name); },
               "e_response_version");
  regMsg(&owner, [&](const std::string& name, const BusPayload&) { gameHeard.push_back(name); }, "e_response_version");

  sendLaunchMsg("E_RESPONSE_VERSION");
  // The listener registered in lower case receives the name as it was sent, in capitals.
  EXPECT_EQ(launcherHeard, std::vector<std::string>{"E_RESPONSE_VERSION"});
  EXPECT_TRUE(gameHeard.empty()) << "the game's bus never hears a launcher event";

  sendMsg("e_response_version");
  EXPECT_EQ(launcherHeard.size(), 1u) << "nor the launcher's a game event";
  EXPECT_EQ(gameHeard.size(), 1u);

  // This clears the owner from the launcher's bus only. The game's bus needs its own call below,
  // before the vectors that the listeners write to are gone.
  unregAllLaunchMsg(&owner);
  sendLaunchMsg("e_response_version");
  EXPECT_EQ(launcherHeard.size(), 1u);
  unregAllMsg(&owner);
}

}  // namespace
}  // namespace mj::launch::test
