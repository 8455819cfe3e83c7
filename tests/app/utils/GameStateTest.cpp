/*
 * Checks how a state is saved to and loaded from a file. The values become JSON, an MD5 hash over
 * that JSON and a secret signs it, and the marker with the envelope is enciphered with XXTEA
 * before it is written. Some tests put files together with signedClearText and enciphered, so the
 * reader is checked apart from the writer. Each make() gives a new state on the same path, so a
 * load after a save has to go through the file. Delayed saves fire as a test moves the time with
 * advance.
 */
#include "app/utils/GameState.h"

#include <gtest/gtest.h>

#include "app/utils/Crypto.h"
#include "app/utils/Md5.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

// Sixteen characters, the 128 bits of an XXTEA key.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kSecret = "test-secret";

// The clear text a state file holds: the marker, then the envelope {h, s}.
std::string signedClearText(const std::string& s, const std::string& secret = kSecret) {
  // s is a string that holds JSON, not a nested table, so the hash is taken over exactly the bytes
  // the reader gets back, whatever the order of keys or spacing.
  return "vk_sign" + pf::Table{{"h", md5(s + secret)}, {"s", s}}.dump();
}

std::string enciphered(const std::string& clear, const std::string& key = kKey) {
  return *Crypto::encryptXXTEA(clear, key);
}

class GameStateTest : public fixture::ServicesFixture {
 protected:
  std::string file() const { return path("state.dat"); }
  std::shared_ptr<GameState> make() { return GameState::create(kKey, file(), kSecret); }

  // A state whose listener counts the writes it is asked for.
  std::shared_ptr<GameState> counting(int& saves) {
    // Uses the same key, path and secret as make(), so a state from make() can read what this one
    // wrote.
    return std::make_shared<GameState>(
        [&saves](const GameState::Event& e) -> std::optional<std::string> {
          if (e.name == "save") ++saves;
          if (e.name == "save" && e.values) return Crypto::encryptXXTEA(*e.values, kKey);
          if (e.name == "load" && e.values) return Crypto::decryptXXTEA(*e.values, kKey);
          return std::nullopt;
        },
        file(), kSecret);
  }
};

TEST_F(GameStateTest, SavedValuesRoundTripInTheSignedEncipheredForm) {
  ASSERT_TRUE(make()->save({{"a", 1}}));
  const std::string bytes = readFile(file());
  EXPECT_NE(bytes.substr(0, 7), "vk_sign") << "the marker must not stand in clear";

  // The clear text is exactly the marker and the signed envelope of the values' JSON.
  const std::optional<std::string> clear = Crypto::decryptXXTEA(bytes, kKey);
  ASSERT_TRUE(clear);
  // The marker vk_sign is 7 characters long, so the envelope starts at index 7.
  const pf::Table envelope = pf::Table::parse(clear->substr(7));
  EXPECT_EQ(clear->substr(0, 7), "vk_sign");
  EXPECT_EQ(envelope["s"], R"({"a":1})");
  EXPECT_EQ(envelope["h"], md5(std::string(R"({"a":1})") + kSecret));

  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}}));
  // New contents go to a .tmp file first and then replace the real one, so nothing may be left
  // under that name after a good save.
  EXPECT_FALSE(exists(file() + ".tmp"));
}

TEST_F(GameStateTest, ReadsFilesWrittenByOtherHoldersOfTheFormat) {
  // A file put together by hand, as the launcher or an earlier build writes it.
  writeFile(file(), enciphered(signedClearText(R"({"uid":7,"name":"东"})")));
  EXPECT_EQ(make()->load(), (pf::Table{{"uid", 7}, {"name", "东"}}));

  // The unsigned form holds the bare JSON.
  writeFile(file(), enciphered(R"({"b":2})"));
  // Without a secret the state expects neither the marker nor a hash.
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
  // Inside the envelope the quotes of s are escaped, so the search finds a backslash, a quote and
  // then the a; + 2 lands on that letter. The change is made before enciphering, so the file
  // deciphers well and only the hash tells that it was altered.
  tampered[tampered.find("\\\"a\\\"") + 2] = 'b';  // one character of s changes
  const std::string sound = enciphered(good);
  // With a foreign key or a cut-off file, deciphering may fail outright or give bytes without the
  // marker, so those rows accept either code. The last row is properly signed, but its payload is
  // neither a map nor a list: nothing is loaded and no error code is set.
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
    // Each case starts in an empty folder, so a .damaged file left by the row before cannot
    // satisfy the check below.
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
    // This holds for the numeric payload too: a file that loaded as nothing is kept even when
    // there was no error code.
    EXPECT_EQ(readFile(file() + ".damaged"), c.bytes) << "the damaged file is kept aside";
    EXPECT_EQ(make()->load(), (pf::Table{{"fresh", true}}));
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
  // The first four are bare values, nullptr being JSON's null, and are refused for their kind; the
  // last is a map, refused for its contents.
  const pf::Table refused[] = {5, "text", true, nullptr,
                               // not UTF-8: cannot be written as JSON, and must not become "{}"
                               pf::Table{{"name", std::string("\xff\xfe")}}};
  for (const pf::Table& values : refused) {
    EXPECT_FALSE(make()->save(values)) << values.type_name();
    EXPECT_EQ(readFile(file()), before);
  }
}

TEST_F(GameStateTest, AFailedRenameLeavesThePreviousFileLoadable) {
  ASSERT_TRUE(make()->save({{"a", 1}}));
  auto state = make();
  // The process dies after the new contents are written but before they replace the file.
  state->setRenamer([](const std::string&, const std::string&) { return false; });
  // The failed swap has to be reported, and the .tmp file already written must be cleared away so
  // that just the old contents remain.
  EXPECT_FALSE(state->save({{"a", 2}, {"b", 3}}));
  EXPECT_EQ(make()->load(), (pf::Table{{"a", 1}}));
  EXPECT_FALSE(exists(file() + ".tmp"));
}

TEST_F(GameStateTest, DelayedSavesGatherABurstIntoOneWrite) {
  int saves = 0;
  auto state = counting(saves);
  auto values = std::make_shared<pf::Table>(pf::Table::object());

  (*values)["a"] = 1;
  // The map is shared, not copied: b and c are added after this call and still reach the file,
  // because the values are read when the timer fires.
  state->delaySave(values, 0.1f);
  advance(0.03);
  (*values)["b"] = 2;
  state->delaySave(values, 0.1f);
  advance(0.03);
  (*values)["c"] = 3;
  state->delaySave(values, 0.5f);  // a later call's delay does not count
  EXPECT_FALSE(exists(file()));
  // 0.03 + 0.03 + 0.05 = 0.11 seconds since the first call, just past its 0.1. Had the last call
  // restarted the timer, the write would be due only at 0.06 + 0.5 = 0.56.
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
  // The second map is dropped, not queued: it gets no write of its own when the first one is done.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(make()->load(), *first);

  // A direct save while a delayed one is pending writes at once and leaves the timer running.
  state->delaySave(first, 0.1f);
  EXPECT_TRUE(state->save(*second));
  EXPECT_EQ(make()->load(), *second);
  advance(0.2);
  // One write from the first timer, one direct, and one from the timer that kept running. The last
  // puts the first map back over the directly saved one, so a caller mixing both ways must expect
  // the older request to win.
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(make()->load(), *first);
}

TEST_F(GameStateTest, APendingSaveOfADestroyedStateDoesNothing) {
  auto values = std::make_shared<pf::Table>(pf::Table{{"a", 1}});
  // The temporary returned by make() dies at the end of this statement. A timer that owned the
  // state would keep it alive and write the file, and one that held a bare pointer would reach
  // into freed memory.
  make()->delaySave(values, 0.1f);  // the state is gone before its timer fires
  advance(0.2);
  EXPECT_FALSE(exists(file()));
}

TEST_F(GameStateTest, ABrokenListenerOrPathMakesAnInertState) {
  // Calling an empty std::function would throw, so save and load have to notice the missing
  // listener and answer with their ordinary failure values.
  GameState noListener(nullptr, file(), kSecret);
  EXPECT_FALSE(noListener.save({{"a", 1}}));
  EXPECT_EQ(noListener.load(), std::nullopt);
  // Here the listener can be called and the empty path is what stops the save.
  GameState noPath([](const GameState::Event&) { return std::optional<std::string>(); }, "",
                   kSecret);
  EXPECT_FALSE(noPath.save({{"a", 1}}));
  EXPECT_FALSE(exists(file()));
}

}  // namespace
}  // namespace mj
