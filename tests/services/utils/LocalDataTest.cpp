/*
 * Runs the stores for lasting settings and for values of the current day against real files in a
 * temporary folder, with a clock the tests move by hand. A changed value first lives in memory and
 * reaches its enciphered file about a tenth of a second later, so tests advance the clock before
 * they read a file or restart. A restart drops the managers and the shared data and lets new
 * managers load the files. Further tests cover damaged files and their backups, the packaged
 * cipher settings, the phone's mute switch and the change of day.
 */
#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "app/GameApp.h"
#include "services/configs/EventConfig.h"
#include "rules/mahjongLogic/RulesLogFile.h"
#include "services/utils/Crypto.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/native/RecordingNativeCall.h"
#include "ServicesFixture.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

using fixture::kMidnight;

class LocalDataTest : public fixture::ServicesFixture {
 protected:
  std::shared_ptr<GameState> stateFile(const char* name) {
    return GameState::create(StateFileConfig::kDataXXTEAKey(), path(name),
                             StateFileConfig::kDataSecretKey());
  }
  std::optional<pf::Table> stored(const char* name) { return stateFile(name)->load(); }

  // Starts the program's stores again, as at the next start.
  void restart() {
    // Both must go before the managers are asked for again; otherwise the old values in memory
    // would answer and the files would not be tested.
    resetManagerRegistry();
    resetVKData();
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
  }
};

TEST_F(LocalDataTest, FirstRunWritesTheFirstRunKeysATenthOfASecondLater) {
  gMgr().getUserDefaultManager();
  EXPECT_EQ(getValue(kUid), 0);
  // The two steps end at 0.09 and 0.11 seconds, on either side of the delay of 0.1.
  advance(0.09);
  EXPECT_FALSE(exists(path(kUserDefaultFileName)));
  advance(0.02);

  const std::optional<pf::Table> file = stored(kUserDefaultFileName);
  ASSERT_TRUE(file);
  const pf::Table expected = {
      {kIp, ""},
      {kPort, 0},
      {kUid, 0},
      {kPassword, ""},
      {kToken, ""},
      {kSoundState, kIsRelease},
      {kClickDiscard, false},
      {kChatState, true},
      {kBgMusicState, kIsRelease},
      {kIsShowFPS, false},
      {kAutoPay, true},
      {kLoginHttpIp, buildConfig().LoginHttpIp},
      {kNickname, "Simulator Mac"},
      {kSex, 0},
      {kTutorialIds, pf::Table::object()},
      {kIsGuideFinish, false},
      {kGuideProgress, pf::Table::object()},
      {kIsPrivateGuideFinish, false},
  };
  // Two key constants with the same text would collapse into one entry, and the count would fall
  // below 18.
  EXPECT_EQ(expected.size(), 18u);
  EXPECT_EQ(*file, expected);
  EXPECT_EQ(&VKData(), VKDataShared().get());
  EXPECT_EQ(VKData(), expected);
}

TEST_F(LocalDataTest, ReadingFallsBackToTheGivenThenTheBuiltInDefault) {
  gMgr().getUserDefaultManager();
  setValue(kIsGuest, false);
  setValue("custom", false);
  struct Case {
    const char* key;
    pf::Table given;
    pf::Table expected;
  };
  const Case cases[] = {
      {"custom", true, false},            // a stored false stays false
      {"missing", 7, 7},                  // the given default
      {"missing", nullptr, nullptr},      // nothing at all
      {kDebugChannelId, nullptr, 0},      // the built-in default
      {kDidPayRmb, 5, 5},                 // the given default before the built-in one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getValue(c.key, c.given), c.expected) << c.key;
  }
}

TEST_F(LocalDataTest, UnchangedPlainValuesScheduleNoSaveButMapsAlwaysDo) {
  gMgr().getUserDefaultManager();
  // The first-run save must be written first, or it would still be pending at the first steps.
  advance(0.2);
  GameState& state = *VKDataState();
  struct Step {
    pf::Table value;
    bool savePending;
  };
  // Each step is compared with the value of the step before, so the order matters: 5.0 equals the
  // stored 5 and schedules nothing, while an equal map or list still does.
  const Step steps[] = {
      {5, true}, {5, false}, {5.0, false}, {6, true},
      {pf::Table::object(), true}, {pf::Table::object(), true},
      {pf::Table::array({1}), true}, {pf::Table::array({1}), true},
  };
  for (const Step& step : steps) {
    setValue("k", step.value);
    EXPECT_EQ(state.isSavePending(), step.savePending) << step.value.dump();
    advance(0.2);
  }
  setValue("k", nullptr);  // storing nothing removes the key
  advance(0.2);
  EXPECT_FALSE(stored(kUserDefaultFileName)->contains("k"));
}

TEST_F(LocalDataTest, StoredSettingsComeBackAndTheMuteSwitchOfThePhoneWins) {
  struct Case {
    int muteStatus;
    bool music;
    bool sound;
  };
  // The stored pair is music on and sound off. Status 1 turns both off, 2 turns both on, and 0 and
  // 7 leave the stored pair as it is.
  const Case cases[] = {{0, true, false}, {1, false, false}, {2, true, true}, {7, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.muteStatus);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    // The settings are written with no phone bound, so its switch cannot alter them before the
    // second start.
    setAppMiddleMgr(nullptr);
    restart();
    setValue(kBgMusicState, true);
    setValue(kSoundState, false);
    setValue(kLoginHttpPort, 9001);
    setValue(kDownloadBaseUrl, "dl.example");
    advance(0.2);

    pf::RecordingNativeCall native;
    native.answer("app_getMuteStatus", c.muteStatus);
    // The bound phone must name the same folder, or the second start would not find the file just
    // written.
    native.answer("device_getUserDataSavePath", dir_.str());
    bindAppMiddleMgr("android", &native);
    // The configuration is cleared so that the port and address checked below must come from the
    // stored file.
    resetBuildConfig();
    restart();
    EXPECT_EQ(getValue(kBgMusicState), c.music);
    EXPECT_EQ(getValue(kSoundState), c.sound);
    EXPECT_EQ(buildConfig().LoginHttpPort, 9001);
    EXPECT_EQ(buildConfig().HeadBaseUrl, "http://dl.example/qymj/res/");
    // native ends with this pass of the loop, so the manager given its address is removed first.
    setAppMiddleMgr(nullptr);
  }
}

TEST_F(LocalDataTest, ADamagedFileCountsAsAFirstRunAndIsKeptAside) {
  gMgr().getUserDefaultManager();
  setValue(kUid, 4321);
  setValue(kNickname, "老王");
  advance(0.2);
  std::string bytes = readFile(path(kUserDefaultFileName));
  // One flipped bit in the middle is enough for the file to be refused. Both values went out in a
  // single save, so there is no backup to fall back on.
  bytes[bytes.size() / 2] ^= 0x20;
  writeFile(path(kUserDefaultFileName), bytes);

  restart();
  EXPECT_EQ(getValue(kUid), 0) << "nothing of a damaged file is applied";
  EXPECT_EQ(getValue(kNickname), "Simulator Mac");
  advance(0.2);
  // The damaged bytes are kept aside unchanged, and the main file is written anew with the
  // first-run values.
  EXPECT_EQ(readFile(path(std::string(kUserDefaultFileName) + ".damaged")), bytes);
  EXPECT_EQ(stored(kUserDefaultFileName)->value(kUid, -1), 0);
}

TEST_F(LocalDataTest, ADamagedFileGivesBackTheAccountOfItsBackupOrIsKeptAside) {
  struct Case {
    const char* name;
    bool list;    // the file is a sound envelope around a list, else its bytes are damaged
    bool backup;  // a second save left the first file as the backup
  };
  const Case cases[] = {
      {"damaged bytes, no backup", false, false},
      {"damaged bytes, backup", false, true},
      {"a list, no backup", true, false},
      {"a list, backup", true, true},
  };
  const std::string file = path(kUserDefaultFileName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetWorld();
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    gMgr().getUserDefaultManager();
    setValue(kUid, 4321);
    setValue(kToken, "tok");
    setValue(kPassword, "pw");
    advance(0.2);
    // The second save turns the file with the account into the backup. The nickname is changed
    // after that file was written, so the backup still holds the default one.
    if (c.backup) {
      setValue(kNickname, "老王");
      advance(0.2);
    }
    ASSERT_EQ(exists(GameState::backupName(file)), c.backup);
    if (c.list) {
      const std::optional<std::string> clear = stateFile(kUserDefaultFileName)->encode__(pf::Table::array({1, 2}));
      // The key is right, so the file deciphers properly and only its content, a list where a map
      // is needed, makes it unusable.
      writeFile(file, *Crypto::encryptXXTEA(*clear, StateFileConfig::kDataXXTEAKey()));
    } else {
      std::string bytes = readFile(file);
      bytes[bytes.size() / 2] ^= 0x20;
      writeFile(file, bytes);
    }
    const std::string damaged = readFile(file);

    restart();
    EXPECT_EQ(getValue(kUid), c.backup ? 4321 : 0);
    EXPECT_EQ(getValue(kToken), c.backup ? "tok" : "");
    EXPECT_EQ(getValue(kPassword), c.backup ? "pw" : "");
    EXPECT_EQ(getValue(kNickname), "Simulator Mac") << "the backup is the file before the last save";
    // This change makes sure a save follows, so the checks see both the damaged copy and the
    // rewritten main file.
    setValue(kSex, 1);
    advance(0.2);
    EXPECT_EQ(readFile(GameState::damagedCopyName(file, 0)), damaged);
    EXPECT_EQ(stored(kUserDefaultFileName)->value(kUid, -1), c.backup ? 4321 : 0);
  }
}

TEST_F(LocalDataTest, CredentialsAreStoredOnlyEncipheredAndNeverLogged) {
  Log& log = Log::load();
  // The log goes into the folder of the stores, so the search below covers it too.
  log.setUserDataPathProvider([this] { return dir_.str(); });
  gMgr().getUserDefaultManager();
  const std::string password = "pw-Zq81x";
  const std::string token = "tk-93hfa0c";
  setValue(kPassword, password);
  setValue(kToken, token);
  advance(0.2);
  restart();
  EXPECT_EQ(getValue(kPassword), password);
  advance(0.2);

  int files = 0;
  if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    ++files;
    const std::string text = readFile(entry.path().string());
    EXPECT_EQ(text.find(password), std::string::npos) << entry.path();
    EXPECT_EQ(text.find(token), std::string::npos) << entry.path();
  }
  // Without this count an empty folder would pass the search unnoticed.
  EXPECT_GE(files, 3);  // the two stores and the log
  EXPECT_FALSE(log.getFilePath().empty() && !kIsRelease);
}

TEST_F(LocalDataTest, TheCipherKeyAndSecretAreSettingsOfThePackage) {
  const char* settings = R"({"dataXXTEAKey":"build-key-000001","dataSecretKey":"build-secret"})";
  testsupport::TempDir package;
  std::filesystem::create_directories(package.path() / "config");
  writeFile(package.str() + StateFileConfig::kSettingsFileName, settings);
  pf::FileUtils::getInstance().addSearchPath(package.str());
  EXPECT_EQ(StateFileConfig::kDataXXTEAKey(), "build-key-000001");
  EXPECT_EQ(StateFileConfig::kDataSecretKey(), "build-secret");

  gMgr().getUserDefaultManager();
  setValue(kUid, 99);
  advance(0.2);
  const std::string bytes = readFile(path(kUserDefaultFileName));
  // Deciphering with the literal key shows that the store used the packaged one; the clear text
  // opens with the envelope's mark.
  const std::optional<std::string> clear = Crypto::decryptXXTEA(bytes, "build-key-000001");
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->substr(0, 7), "vk_sign");

  // Without the packaged file the built-in pair is used, which does not open this file; a copy in
  // the writable folder (where downloads land) does not count.
  StateFileConfig::reset();
  std::filesystem::create_directories(dir_.path() / "config");
  writeFile(path(StateFileConfig::kSettingsFileName), settings);
  // This replaces the whole list, so the package folder is no longer searched and only the
  // writable copy is left.
  pf::FileUtils::getInstance().setSearchPaths({dir_.str()});
  EXPECT_NE(StateFileConfig::kDataXXTEAKey(), "build-key-000001");
  restart();
  // The built-in key cannot open the file holding 99, so the start counts as a first run.
  EXPECT_EQ(getValue(kUid), 0);
}

TEST_F(LocalDataTest, SettingsOfTheWrongTypeAreRefusedWithTheFieldNamed) {
  StateFileConfig::reset();
  const std::string builtInKey = StateFileConfig::kDataXXTEAKey();  // no packaged file here
  const std::string builtInSecret = StateFileConfig::kDataSecretKey();
  struct Case {
    const char* text;
    const char* problem;
  };
  // In the second case the key itself is well formed, but the wrong secret gets it refused as
  // well.
  const Case cases[] = {
      {R"({"dataXXTEAKey":5,"dataSecretKey":"s"})", "column \"dataXXTEAKey\" must be a text, found 5"},
      {R"({"dataXXTEAKey":"k","dataSecretKey":["s"]})", "column \"dataSecretKey\" must be a text, found a list of 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::TempDir package;
    const std::string file = package.str() + "/state_files.json";
    writeFile(file, c.text);
    // The log must be in place before the settings are loaded, since the refusal is written during
    // that call.
    mj::testing::RulesLogFile log;
    StateFileConfig::reset();
    StateFileConfig::loadSettings(file);
    EXPECT_EQ(StateFileConfig::kDataXXTEAKey(), builtInKey) << "the whole file is refused";
    EXPECT_EQ(StateFileConfig::kDataSecretKey(), builtInSecret);
    bool named = false;
    for (const std::string& line : log.lines()) named = named || line.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << c.problem;
  }
  StateFileConfig::reset();
}

class TodayValuesTest : public LocalDataTest {
 protected:
  void SetUp() override {
    LocalDataTest::SetUp();
    setDeviceTime(kMidnight - 1);  // 23:59:59 in UTC+8
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
  }
};

TEST_F(TodayValuesTest, ValuesOfTheDayBeforeReadAsTheGivenDefault) {
  setTodayValue(kIsTodayDidShared, true);
  setTodayValue(kDidPayRmb, 30);  // a key with a built-in default
  EXPECT_EQ(getTodayValue(kIsTodayDidShared), true);

  advance(1.0);  // 00:00:00
  EXPECT_EQ(VKTime::GetCurrentTime(), kMidnight);
  EXPECT_EQ(getTodayValue(kIsTodayDidShared, false), false);
  EXPECT_EQ(getTodayValue(kIsTodayDidShared), nullptr);
  EXPECT_EQ(getTodayValue(kDidPayRmb), nullptr) << "the built-in default is not read on a new day";

  // The first write of the new day drops every value of the day before.
  setTodayValue(kTodayDidPay, 1);
  EXPECT_EQ(getTodayValue(kTodayDidPay), 1);
  advance(0.2);
  const pf::Table file = *stored(kTodayDataFileName);
  // The file holds the time of the last write beside the one new value; both values of the day
  // before are gone.
  EXPECT_EQ(file, (pf::Table{{kTodayLastTime, kMidnight}, {kTodayDidPay, 1}}));
}

TEST_F(TodayValuesTest, AnUnchangedValueDoesNotMoveTheLastWrite) {
  setTodayValue(kTodayDidPay, 1);
  advance(0.5);
  setTodayValue(kTodayDidPay, 1);
  advance(0.6);  // past midnight
  EXPECT_EQ(getTodayValue(kTodayDidPay), nullptr);
}

TEST_F(TodayValuesTest, ValuesSurviveARestartOnTheSameDayAndTestClearExpiresThem) {
  setTodayValue(kTodayDidShowNotice, true);
  advance(0.2);
  restart();
  EXPECT_EQ(getTodayValue(kTodayDidShowNotice), true);
  gTodayMgr()->testClear();
  EXPECT_EQ(getTodayValue(kTodayDidShowNotice, false), false);
}

// The application object's day check on the real server clock.
TEST_F(TodayValuesTest, TheDayChangeEventFiresOnceForACheckJustAfterMidnight) {
  struct ClockServices : AppServices {
    bool hasUserData() override { return true; }
    bool checkIsSameDay() override { return VKTime::CheckIsSameDay(); }
  };
  setAppServices(std::make_shared<ClockServices>());
  auto application = GameApp::create();
  auto& changes = listen(EVENT_CHANGE_DAY);

  setDeviceTime(kMidnight - 2);  // 23:59:58
  // This takes the day of 23:59:58 as the one to compare with, so the check after midnight finds a
  // new one.
  VKTime::InitCheckIsSameDay();
  std::vector<std::size_t> seen;
  for (double step : {0.0, 5.0, 600.0}) {  // checks at 23:59:58, 00:00:03 and 00:10:03
    advance(step, 0.5);
    application->checkIsSameDay();
    seen.push_back(changes.size());
  }
  // Counts after each check: none on the same day, one after midnight, and no second one ten
  // minutes later.
  EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 1}));
  application.reset();
  resetApp();
  setAppServices(nullptr);
}

}  // namespace
}  // namespace mj
