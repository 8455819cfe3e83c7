/*
 * Checks how one unfinished game is kept in a state file and read back by a later store on the
 * same path. saveWeakGame does not write at once: the write waits on the Director's scheduler, so
 * a test has to advance the clock before it looks at the file. The game sits under the "seat" key,
 * and a file or game that fails the checks yields no game unless a good backup exists. The
 * Director is shared by the whole process, while the directory belongs to a single test.
 */
#include "table/seat/SeatWeakGameStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rules/mahjongLogic/RulesLogFile.h"
#include "services/utils/GameState.h"
#include "services/utils/StateFileConfig.h"
#include "platform/engine/Director.h"
#include "support/TempDir.h"

namespace mj {
namespace {

class SeatWeakGameStoreTest : public ::testing::Test {
 protected:
  // Resetting before and after keeps a write still queued on the scheduler from firing in another
  // test.
  void SetUp() override { pf::Director::reset(); }
  void TearDown() override { pf::Director::reset(); }
  std::string path() const { return dir.str() + "vk_seat_data.dat"; }
  // Writes the values as a well-formed state file.
  void write(const pf::Table& values) {
    // Uses the same keys and path as the store, so the file itself reads as valid and only the
    // values inside decide the outcome.
    auto state = GameState::create(StateFileConfig::kDataXXTEAKey(), path(), StateFileConfig::kDataSecretKey());
    ASSERT_TRUE(state->save(values));
  }
  // A game that passes the load checks: a non-zero id, a room, and one hand for each player. The
  // damage cases each spoil one of these.
  static pf::Table running() {
    return {{"gameId", 42},
            {"room", {{"hall", 202}, {"room", 2021}}},
            {"players", {{{"uid", 1}}, {{"uid", 2}}}},
            {"playerCards", {{{"uid", 1}}, {{"uid", 2}}}}};
  }
  // Matches on the word "discarded" in the log text, so rewording that message breaks the tests
  // that use it.
  static bool loggedDiscard(const testing::RulesLogFile& log) {
    for (const std::string& line : log.lines()) {
      if (line.find("discarded") != std::string::npos) return true;
    }
    return false;
  }
  testsupport::TempDir dir;
};

TEST_F(SeatWeakGameStoreTest, ASavedGameComesBackWhole) {
  {
    // The inner scope destroys this store before the next one is built, so the game can only come
    // back through the file.
    SeatWeakGameStore store(path());
    store.saveWeakGame(running());
    pf::Director::getInstance().getScheduler().update(0.2f);
  }
  SeatWeakGameStore reloaded(path());
  ASSERT_TRUE(reloaded.getWeakGame().has_value());
  EXPECT_EQ(*reloaded.getWeakGame(), running());
}

TEST_F(SeatWeakGameStoreTest, AMissingFileIsWrittenEmptyATenthOfASecondLater) {
  SeatWeakGameStore store(path());
  EXPECT_FALSE(store.getWeakGame());
  auto& scheduler = pf::Director::getInstance().getScheduler();
  scheduler.update(0.05f);
  EXPECT_FALSE(std::filesystem::exists(path()));
  // 0.05 + 0.06 = 0.11 seconds, just past the tenth of a second; the step before stopped short of
  // it.
  scheduler.update(0.06f);
  ASSERT_TRUE(std::filesystem::exists(path()));
  auto state = GameState::create(StateFileConfig::kDataXXTEAKey(), path(), StateFileConfig::kDataSecretKey());
  EXPECT_EQ(state->load(), pf::Table::object());
}

TEST_F(SeatWeakGameStoreTest, DamagedOrIncompleteGamesAreDiscardedWithALogLine) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"bytes that are no state file", [this] { std::ofstream(path(), std::ios::binary) << "\x01\x02garbage"; }},
      {"a seat entry without its room", [this] {
         pf::Table seat = running();
         seat.erase("room");
         write({{"seat", seat}});
       }},
      {"a seat entry with a game id of 0", [this] {
         pf::Table seat = running();
         seat["gameId"] = 0;
         write({{"seat", seat}});
       }},
      {"hands that do not match the players", [this] {
         pf::Table seat = running();
         // Removes the second hand, leaving two players with one hand.
         seat["playerCards"].erase(1);
         write({{"seat", seat}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before the store is built, so that the line logged while loading is captured.
    testing::RulesLogFile log;
    c.prepare();
    SeatWeakGameStore store(path());
    EXPECT_FALSE(store.getWeakGame().has_value());
    EXPECT_TRUE(loggedDiscard(log));
    // The next case has to start without this one's file.
    std::remove(path().c_str());
  }
  // A missing file is simply no stored game, and nothing is logged.
  testing::RulesLogFile log;
  SeatWeakGameStore store(path());
  EXPECT_FALSE(store.getWeakGame().has_value());
  EXPECT_FALSE(loggedDiscard(log));
}


TEST_F(SeatWeakGameStoreTest, AListInAValidFileIsDamageThatIsKeptAsideAndTheLastGoodGameComesBack) {
  const pf::Table list = pf::Table::array({1, 2, 3});
  for (const bool withBackup : {false, true}) {
    SCOPED_TRACE(withBackup ? "with a good backup" : "without a backup");
    if (withBackup) {
      // The good game is written first and copied to the backup name, since the list written next
      // replaces the main file.
      write({{"seat", running()}});
      std::filesystem::copy_file(path(), GameState::backupName(path()),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    write(list);
    {
      SeatWeakGameStore store(path());
      ASSERT_EQ(store.getWeakGame().has_value(), withBackup);
      if (withBackup) {
        EXPECT_EQ(*store.getWeakGame(), running());
      }
      // Saving over a damaged file must work in both runs, and must not cost the damaged contents,
      // which are looked for below.
      store.saveWeakGame(running());
      pf::Director::getInstance().getScheduler().update(0.2f);
    }
    EXPECT_TRUE(std::filesystem::exists(GameState::damagedCopyName(path(), 0))) << "the list is kept aside";
    EXPECT_EQ(*SeatWeakGameStore(path()).getWeakGame(), running());
    // Clears the kept copy too; otherwise the second run would find the first run's copy under
    // index 0 and pass without making its own.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
  }
}

}  // namespace
}  // namespace mj
