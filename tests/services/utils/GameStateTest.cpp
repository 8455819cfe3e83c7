#include "services/utils/GameState.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "services/utils/Crypto.h"
#include "services/utils/Md5.h"
#include "ServicesFixture.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kSecret = "test-secret";

// The clear text a state file holds: the marker, then the envelope {h, s}.
std::string signedClearText(const std::string& s, const std::string& secret = kSecret) {
  return "vk_sign" + pf::Table{{"h", md5(s + secret)}, {"s", s}}.dump();
}

std::string enciphered(const std::string& clear, const std::string& key = kKey) {
  return *Crypto::encryptXXTEA(clear, key);
}

class GameStateTest : public fixture::ServicesFixture {
 protected:
  std::string file() const { return path("state.dat"); }
  std::shared_ptr<GameState> make() { return GameState::create(kKey, file(), kSecret); }

  // A state whose listener shows every event to `seen`, then answers as the one of create does.
  std::shared_ptr<GameState> observed(std::function<void(const GameState::Event&)> seen) {
    return std::make_shared<GameState>(
        [seen](const GameState::Event& e) -> std::optional<std::string> {
          seen(e);
          if (e.name == "save" && e.values) return Crypto::encryptXXTEA(*e.values, kKey);
          if (e.name == "load" && e.values) return Crypto::decryptXXTEA(*e.values, kKey);
          return std::nullopt;
        },
        file(), kSecret);
  }
  // A state whose listener counts the writes it is asked for.
  std::shared_ptr<GameState> counting(int& saves) {
    return observed([&saves](const GameState::Event& e) { saves += e.name == "save"; });
  }
  // A state whose listener collects the error codes it is told.
  std::shared_ptr<GameState> recording(std::vector<int>& errors) {
    return observed([&errors](const GameState::Event& e) {
      if (e.errorCode) errors.push_back(*e.errorCode);
    });
  }

  void clearFolder() {
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
  }

  // The application log goes into a folder of its own, started afresh.
  void openAppLog() {
    Log::reset();
    std::filesystem::remove_all(logDir_.path());
    std::filesystem::create_directories(logDir_.path());
    Log::load().setUserDataPathProvider([this] { return logDir_.str(); });
  }
  static std::string appLog() {
    if (!Log::get()) return "";
    Log::get()->flush();  // the buffered lines, on disk
    return readFile(Log::get()->getFilePath());
  }

  // What a file is, for comparing a file with the copy of it kept aside: its type, and the bytes
  // of a small regular file or the size of a large one.
  static std::string snapshot(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::file_status status = fs::symlink_status(path);
    std::string text = std::to_string(static_cast<int>(status.type()));
    if (!fs::is_regular_file(status)) return text;
    const auto size = fs::file_size(path);
    return text + ":" + (size < 4096 ? readFile(path) : std::to_string(size));
  }

  testsupport::TempDir logDir_;
};

TEST_F(GameStateTest, SavedValuesRoundTripInTheSignedEncipheredForm) {
  ASSERT_TRUE(make()->save({{"a", 1}}));
  const std::string bytes = readFile(file());
  EXPECT_NE(bytes.substr(0, 7), "vk_sign") << "the marker must not stand in clear";

  // The clear text is exactly the marker and the signed envelope of the values' JSON.
  const std::optional<std::string> clear = Crypto::decryptXXTEA(bytes, kKey);
  ASSERT_TRUE(clear);
  const pf::Table envelope = pf::Table::parse(clear->substr(7));
  EXPECT_EQ(clear->substr(0, 7), "vk_sign");
  EXPECT_EQ(envelope["s"], R"({"a":1})");
  EXPECT_EQ(envelope["h"], md5(std::string(R"({"a":1})") + kSecret));

  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}}));
  EXPECT_FALSE(exists(file() + ".tmp"));
}

TEST_F(GameStateTest, ReadsFilesWrittenByOtherHoldersOfTheFormat) {
  // A file put together by hand, as the launcher or an earlier build writes it.
  writeFile(file(), enciphered(signedClearText(R"({"uid":7,"name":"东"})")));
  EXPECT_EQ(make()->load(), (pf::Table{{"uid", 7}, {"name", "东"}}));

  // The unsigned form holds the bare JSON.
  writeFile(file(), enciphered(R"({"b":2})"));
  EXPECT_EQ(GameState::create(kKey, file(), std::nullopt)->load(), (pf::Table{{"b", 2}}));
}

TEST_F(GameStateTest, DamagedFilesLoadAsTheirErrorCodeAndAreKeptAsideBeforeTheNextSave) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> codes;  // accepted error codes; empty: no error code at all
  };
  const std::string good = signedClearText(R"({"a":1})");
  std::string tampered = good;
  tampered[tampered.find("\\\"a\\\"") + 2] = 'b';  // one character of s changes
  const std::string sound = enciphered(good);
  const Case cases[] = {
      {"empty file", "", {GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"tampered body", enciphered(tampered), {GameState::ERROR_HASH_MISS_MATCH}},
      {"another cipher key", enciphered(good, "another-key-0000"),
       {GameState::ERROR_HASH_MISS_MATCH, GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"truncated", sound.substr(0, sound.size() - 5),
       {GameState::ERROR_HASH_MISS_MATCH, GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"no marker", enciphered(R"({"a":1})"), {GameState::ERROR_HASH_MISS_MATCH}},
      {"envelope is not JSON", enciphered("vk_sign{\"h\":"), {GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"envelope is a list", enciphered("vk_sign[1,2]"), {GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"envelope without s", enciphered("vk_sign{\"h\":\"00\"}"),
       {GameState::ERROR_INVALID_FILE_CONTENTS}},
      {"signed with another secret", enciphered(signedClearText(R"({"a":1})", "other")),
       {GameState::ERROR_HASH_MISS_MATCH}},
      {"payload is a number", enciphered(signedClearText("5")), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    writeFile(file(), c.bytes);

    auto state = make();
    EXPECT_EQ(state->load(), std::nullopt);
    const std::optional<int> code = state->getLastLoadError();
    if (c.codes.empty()) {
      EXPECT_EQ(code, std::nullopt);
    } else {
      ASSERT_TRUE(code);
      EXPECT_NE(std::find(c.codes.begin(), c.codes.end(), *code), c.codes.end()) << *code;
    }
    EXPECT_EQ(readFile(file()), c.bytes) << "a failed load leaves the file as it was";

    ASSERT_TRUE(state->save({{"fresh", true}}));
    EXPECT_EQ(readFile(file() + ".damaged"), c.bytes) << "the damaged file is kept aside";
    EXPECT_EQ(make()->load(), (pf::Table{{"fresh", true}}));
  }
}

TEST_F(GameStateTest, ADamagedFileLoadsTheLastGoodCopyAndIsKeptAsideWhileTheBackupStays) {
  const std::string account = signedClearText(R"({"uid":7,"token":"t","password":"p"})");
  const pf::Table accountValues = {{"uid", 7}, {"token", "t"}, {"password", "p"}};
  std::string tampered = account;
  tampered[tampered.find("\\\"uid\\\"") + 2] = 'x';
  const std::string sound = enciphered(account);
  struct Damage {
    const char* name;
    std::function<void(const std::string&)> make;
    bool hasCode;  // the load reports an error code
  };
  const Damage damages[] = {
      {"empty file", [](const std::string& f) { writeFile(f, ""); }, true},
      {"tampered body", [&](const std::string& f) { writeFile(f, enciphered(tampered)); }, true},
      {"truncated", [&](const std::string& f) { writeFile(f, sound.substr(0, sound.size() - 5)); }, true},
      {"payload is a number", [](const std::string& f) { writeFile(f, enciphered(signedClearText("5"))); }, false},
      {"pipe", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, true},
      {"link to /dev/zero", [](const std::string& f) { std::filesystem::create_symlink("/dev/zero", f); }, true},
      {"folder", [](const std::string& f) { std::filesystem::create_directories(f + "/inside"); }, true},
      {"over the size bound",
       [&](const std::string& f) {
         writeFile(f, sound);
         std::filesystem::resize_file(f, GameState::kMaxFileSize + 1);
       },
       true},
  };
  enum class Backup { Absent, Good, Damaged };
  for (const Damage& damage : damages) {
    for (const Backup backup : {Backup::Absent, Backup::Good, Backup::Damaged}) {
      SCOPED_TRACE(std::string(damage.name) + ", backup " + std::to_string(static_cast<int>(backup)));
      clearFolder();
      openAppLog();
      const std::string bak = GameState::backupName(file());
      if (backup == Backup::Good) writeFile(bak, sound);
      if (backup == Backup::Damaged) writeFile(bak, enciphered(tampered));
      const std::string bakBefore = snapshot(bak);
      damage.make(file());
      const std::string damagedBefore = snapshot(file());

      std::vector<int> errors;
      auto state = recording(errors);
      const std::optional<pf::Table> loaded = state->load();
      EXPECT_EQ(errors.size(), damage.hasCode ? 1u : 0u) << "the damaged file is reported as before";
      const bool recovered = appLog().find("is damaged, loaded its last good copy") != std::string::npos;
      if (backup == Backup::Good) {
        EXPECT_EQ(loaded, accountValues);
        EXPECT_EQ(state->getLastLoadError(), std::nullopt);
        EXPECT_TRUE(recovered);
      } else {
        EXPECT_EQ(loaded, std::nullopt);
        EXPECT_EQ(state->getLastLoadError().has_value(), damage.hasCode);
        EXPECT_FALSE(recovered);
      }

      // The save keeps the damaged file aside as it was, and it never becomes the backup.
      ASSERT_TRUE(state->save({{"fresh", true}}));
      EXPECT_EQ(snapshot(GameState::damagedCopyName(file(), 0)), damagedBefore);
      EXPECT_EQ(snapshot(bak), bakBefore);
      EXPECT_EQ(make()->load(), (pf::Table{{"fresh", true}}));

      // The next save backs up the good file it replaces.
      ASSERT_TRUE(state->save({{"fresh", 2}}));
      EXPECT_EQ(GameState::create(kKey, bak, kSecret)->load(), (pf::Table{{"fresh", true}}));
    }
  }
}

TEST_F(GameStateTest, TwoWritersSavingInALoopNeverLeaveATornFile) {
  // One writer's n-th map: its name, n and a pad whose letter and length follow from both.
  auto valuesOf = [](char writer, int n) {
    return pf::Table{{"writer", std::string(1, writer)}, {"n", n}, {"pad", std::string(3000 + 17 * n, writer)}};
  };
  ASSERT_TRUE(make()->save(valuesOf('A', 0)));
  constexpr int kSaves = 150;
  constexpr int kLoads = 300;
  std::atomic<int> failedSaves{0};
  auto writer = [&](char name) {
    auto state = make();
    for (int n = 0; n < kSaves; ++n) failedSaves += state->save(valuesOf(name, n)) ? 0 : 1;
  };
  std::vector<int> errors;
  std::vector<std::string> torn;
  {
    std::thread a(writer, 'A');
    std::thread b(writer, 'B');
    auto reader = recording(errors);
    for (int i = 0; i < kLoads; ++i) {
      const std::optional<pf::Table> values = reader->load();
      const std::string name = values ? values->value("writer", "") : "";
      if (name.size() != 1 || *values != valuesOf(name[0], values->value("n", -1))) {
        torn.push_back(values ? values->dump().substr(0, 60) : "nothing");
      }
    }
    a.join();
    b.join();
  }
  EXPECT_EQ(failedSaves, 0);
  EXPECT_TRUE(errors.empty()) << errors.size() << " loads met a damaged file";
  EXPECT_TRUE(torn.empty()) << torn.size() << " loads were not one writer's whole file: " << torn.front();
  const std::optional<pf::Table> backup = GameState::create(kKey, GameState::backupName(file()), kSecret)->load();
  ASSERT_TRUE(backup);
  EXPECT_EQ(*backup, valuesOf(backup->value("writer", "?")[0], backup->value("n", -1)));
  // Every temporary file was renamed into place.
  std::vector<std::string> names;
  if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"state.dat", "state.dat.bak"}));
}

// Between two saves of one state the file may be left alone, replaced by another writer or
// damaged; only the untouched file may skip the deciphering check.
TEST_F(GameStateTest, TheFileBetweenTwoSavesIsBackedUpOnlyWhenStillGood) {
  const pf::Table first = {{"a", 1}};
  const pf::Table other = {{"other", "writer"}};
  struct Case {
    const char* name;
    std::function<void()> meddle;
    std::optional<pf::Table> backup;  // none: the file in place is kept aside as damaged
    int decipherings;                 // the listener's "load" events during the second save
  };
  const Case cases[] = {
      {"untouched", [] {}, first, 0},
      {"another writer saved", [&] { ASSERT_TRUE(make()->save(other)); }, other, 1},
      {"truncated",
       [&] {
         const std::string bytes = readFile(file());
         writeFile(file(), bytes.substr(0, bytes.size() - 4));
       },
       std::nullopt, 1},
      {"one byte flipped, same size",
       [&] {
         std::string bytes = readFile(file());
         bytes[bytes.size() / 2] ^= 0x20;
         writeFile(file(), bytes);
       },
       std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearFolder();
    int decipherings = 0;
    auto state = observed([&decipherings](const GameState::Event& e) { decipherings += e.name == "load" && e.values; });
    ASSERT_TRUE(state->save(first));
    const std::string meddled = (c.meddle(), readFile(file()));
    decipherings = 0;

    ASSERT_TRUE(state->save({{"second", true}}));
    EXPECT_EQ(decipherings, c.decipherings);
    EXPECT_EQ(make()->load(), (pf::Table{{"second", true}}));
    if (c.backup) {
      EXPECT_EQ(GameState::create(kKey, GameState::backupName(file()), kSecret)->load(), c.backup);
      EXPECT_FALSE(exists(GameState::damagedCopyName(file(), 0)));
    } else {
      EXPECT_EQ(readFile(GameState::damagedCopyName(file(), 0)), meddled);
      EXPECT_FALSE(exists(GameState::backupName(file()))) << "a damaged file never becomes the backup";
    }
  }

  // A loaded file counts as known good too; a third save backs up the second one without a check.
  clearFolder();
  ASSERT_TRUE(make()->save(first));
  int decipherings = 0;
  auto state = observed([&decipherings](const GameState::Event& e) { decipherings += e.name == "load" && e.values; });
  ASSERT_TRUE(state->load());
  ASSERT_TRUE(state->save(other));
  ASSERT_TRUE(state->save({{"third", 3}}));
  EXPECT_EQ(decipherings, 1) << "only the load deciphers";
  EXPECT_EQ(GameState::create(kKey, GameState::backupName(file()), kSecret)->load(), other);
}

TEST_F(GameStateTest, AtMostAFewDamagedCopiesAreKeptTheNewestFirst) {
  struct Case {
    const char* name;
    int earlierCopies;  // copies of ages 0 .. n-1, as an earlier numbering left them
  };
  const Case cases[] = {{"none before", 0}, {"a pile of earlier copies", 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearFolder();
    for (int age = 0; age < c.earlierCopies; ++age) writeFile(GameState::damagedCopyName(file(), age), "earlier");
    writeFile(path("other.dat.damaged.5"), "another file's");
    writeFile(file() + ".damaged.notes", "not a copy");
    auto state = make();
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(k);
      writeFile(file(), "damaged " + std::to_string(k));
      ASSERT_TRUE(state->save({{"k", k}}));
      std::vector<std::string> kept;
      for (int age = 0; age < 20; ++age) {
        if (exists(GameState::damagedCopyName(file(), age))) kept.push_back(readFile(GameState::damagedCopyName(file(), age)));
      }
      std::vector<std::string> expected;
      for (int age = 0; age < GameState::kKeptDamagedCopies; ++age) {
        if (k - age >= 1) expected.push_back("damaged " + std::to_string(k - age));
        else if (age < k + c.earlierCopies) expected.push_back("earlier");
      }
      EXPECT_EQ(kept, expected);
    }
    EXPECT_EQ(readFile(path("other.dat.damaged.5")), "another file's");
    EXPECT_EQ(readFile(file() + ".damaged.notes"), "not a copy");
  }
}

TEST_F(GameStateTest, AFailedSaveIsLoggedAsAFailureAndAnswersFalse) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<GameState>()> state;
    bool written;
  };
  const Case cases[] = {
      {"written", [&] { return make(); }, true},
      {"missing folder", [&] { return GameState::create(kKey, path("no/such/state.dat"), kSecret); }, false},
      {"failed rename",
       [&] {
         auto state = make();
         state->setRenamer([](const std::string&, const std::string&) { return false; });
         return state;
       },
       false},
      {"listener gives no bytes",
       [&] {
         return std::make_shared<GameState>([](const GameState::Event&) { return std::optional<std::string>(); },
                                            file(), kSecret);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openAppLog();
    EXPECT_EQ(c.state()->save({{"a", 1}}), c.written);
    const std::string log = appLog();
    EXPECT_EQ(log.find("GameState.save() - update file") != std::string::npos, c.written) << log;
    EXPECT_EQ(log.find("GameState.save() - failed to write file") != std::string::npos, !c.written) << log;
  }
}

TEST_F(GameStateTest, MissingFileIsNotFoundAndListsLoadAsLists) {
  auto state = make();
  EXPECT_EQ(state->load(), std::nullopt);
  EXPECT_EQ(state->getLastLoadError(), GameState::ERROR_STATE_FILE_NOT_FOUND);

  writeFile(file(), enciphered(signedClearText("[1,2]")));
  EXPECT_EQ(make()->load(), pf::Table::array({1, 2}));
}

TEST_F(GameStateTest, OnlyMapsAndListsAreSavedAndAFailedSaveLeavesTheOldFile) {
  ASSERT_TRUE(make()->save({{"a", 1}}));
  const std::string before = readFile(file());
  const pf::Table refused[] = {5, "text", true, nullptr};
  for (const pf::Table& values : refused) {
    EXPECT_FALSE(make()->save(values)) << values.type_name();
    EXPECT_EQ(readFile(file()), before);
  }
}

// Whatever a save writes loads again: a text that is not UTF-8 is written with its bad bytes
// replaced, and values whose file would be refused at load are not written at all.
TEST_F(GameStateTest, ASaveWritesOnlyWhatLoadsAgain) {
  const std::string big((GameState::kMaxFileSize * 3) / 4, 'x');  // past the limit once escaped and enciphered
  struct Case {
    const char* name;
    bool signedForm;
    pf::Table values;
    std::optional<pf::Table> loaded;  // none: refused, the older file stays
  };
  const Case cases[] = {
      {"bad bytes in a text", true, {{"name", std::string("a\xff\xfe")}}, pf::Table{{"name", "a\uFFFD\uFFFD"}}},
      {"bad bytes in a key", true, {{std::string("k\xc3"), 1}}, pf::Table{{"k\uFFFD", 1}}},
      {"a cut character, unsigned form", false, pf::Table::array({std::string("\xe4\xb8")}), pf::Table::array({"\uFFFD"})},
      {"a file past the load limit", true, {{"chat", big + "\"" + big}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openAppLog();
    const std::optional<std::string> secret = c.signedForm ? std::optional<std::string>(kSecret) : std::nullopt;
    ASSERT_TRUE(GameState::create(kKey, file(), secret)->save(pf::Table::array({"older"})));
    EXPECT_EQ(GameState::create(kKey, file(), secret)->save(c.values), c.loaded.has_value());
    EXPECT_EQ(GameState::create(kKey, file(), secret)->load(), c.loaded.value_or(pf::Table::array({"older"})));
    EXPECT_EQ(appLog().find("over the limit") != std::string::npos, !c.loaded) << appLog();
  }
}

// What saves killed midway left beside the file goes at the next load; a save in progress and
// other files stay.
TEST_F(GameStateTest, ALoadRemovesTheTemporariesOfSavesThatDidNotFinish) {
  const std::string own = std::to_string(::getpid());
  struct Case {
    const char* name;
    std::string file;
    bool old;  // last written two hours ago
    bool removed;
  };
  const Case cases[] = {
      {"of a process that is gone", "state.dat.tmp.4194305.0", false, true},
      {"of the backup, by a process that is gone", "state.dat.bak.tmp.4194305.0", false, true},
      {"of the backup, hours old", "state.dat.bak.tmp." + own + ".9", true, true},
      {"of this process, being written", "state.dat.tmp." + own + ".7", false, false},
      {"of this process, hours old", "state.dat.tmp." + own + ".8", true, true},
      {"of another file", "other.dat.tmp.4194305.0", false, false},
      {"named like one but not one", "state.dat.tmp.notes", true, false},
  };
  ASSERT_TRUE(make()->save({{"a", 1}}));
  for (const Case& c : cases) {
    writeFile(path(c.file), "partial");
    if (c.old) {
      std::filesystem::last_write_time(path(c.file), std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
  }
  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}}));
  for (const Case& c : cases) EXPECT_EQ(exists(path(c.file)), !c.removed) << c.name;
}

TEST_F(GameStateTest, AFailedRenameLeavesThePreviousFileLoadable) {
  ASSERT_TRUE(make()->save({{"a", 1}}));
  auto state = make();
  // The process dies after the new contents are written but before they replace the file.
  state->setRenamer([](const std::string&, const std::string&) { return false; });
  EXPECT_FALSE(state->save({{"a", 2}, {"b", 3}}));
  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}}));
  EXPECT_FALSE(exists(file() + ".tmp"));
}

TEST_F(GameStateTest, DelayedSavesGatherABurstIntoOneWrite) {
  int saves = 0;
  auto state = counting(saves);
  auto values = std::make_shared<pf::Table>(pf::Table::object());

  (*values)["a"] = 1;
  state->delaySave(values, 0.1f);
  advance(0.03);
  (*values)["b"] = 2;
  state->delaySave(values, 0.1f);
  advance(0.03);
  (*values)["c"] = 3;
  state->delaySave(values, 0.5f);  // a later call's delay does not count
  EXPECT_FALSE(exists(file()));
  advance(0.05);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}, {"b", 2}, {"c", 3}}));

  // A change after the write starts a new timer.
  (*values)["d"] = 4;
  state->delaySave(values, 0.1f);
  advance(0.11);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(make()->load()->value("d", 0), 4);
}

TEST_F(GameStateTest, ADelayedSaveOfAnotherMapWhilePendingWritesTheFirstOnly) {
  int saves = 0;
  auto state = counting(saves);
  auto first = std::make_shared<pf::Table>(pf::Table{{"map", "A"}});
  auto second = std::make_shared<pf::Table>(pf::Table{{"map", "B"}});
  state->delaySave(first, 0.1f);
  state->delaySave(second, 0.1f);
  advance(0.2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(make()->load(), *first);

  // A direct save while a delayed one is pending writes at once and leaves the timer running.
  state->delaySave(first, 0.1f);
  EXPECT_TRUE(state->save(*second));
  EXPECT_EQ(make()->load(), *second);
  advance(0.2);
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(make()->load(), *first);
}

TEST_F(GameStateTest, APendingSaveOfADestroyedStateDoesNothing) {
  auto values = std::make_shared<pf::Table>(pf::Table{{"a", 1}});
  make()->delaySave(values, 0.1f);  // the state is gone before its timer fires
  advance(0.2);
  EXPECT_FALSE(exists(file()));
}

TEST_F(GameStateTest, ABrokenListenerOrPathMakesAnInertState) {
  GameState noListener(nullptr, file(), kSecret);
  EXPECT_FALSE(noListener.save({{"a", 1}}));
  EXPECT_EQ(noListener.load(), std::nullopt);
  GameState noPath([](const GameState::Event&) { return std::optional<std::string>(); }, "",
                   kSecret);
  EXPECT_FALSE(noPath.save({{"a", 1}}));
  EXPECT_FALSE(exists(file()));
}

}  // namespace
}  // namespace mj
