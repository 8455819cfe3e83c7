/*
 * Checks how the word list is found, split, matched and replaced. The list comes from the first
 * match on the search paths, is built once and then kept until a configuration message asks for it
 * again. A text is refused when it contains a listed word. The message manager and the file
 * utilities are global, so both are reset around each test.
 */
#include "services/models/sensitive/SensitiveWordManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/configs/EventConfig.h"
#include "services/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class SensitiveWords : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMsgManager();
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
  }
  void TearDown() override {
    pf::FileUtils::reset();
    resetMsgManager();
  }

  // A resource update: the same file in a folder searched before the packaged resources.
  void installUpdatedList(const std::string& words) {
    std::filesystem::create_directories(update.path() / "config");
    std::ofstream(update.path() / "config/SensitiveWordConfig.txt") << words;
    // The flag puts the folder in front of the packaged resources, so its file is the one found.
    pf::FileUtils::getInstance().addSearchPath(update.str(), true);
  }

  testsupport::TempDir update;
};

TEST_F(SensitiveWords, TheShippedListIsFoundThroughTheSearchPaths) {
  SensitiveWordManager manager;
  manager.init();
  EXPECT_FALSE(manager.getWordList().empty());
  struct Case {
    const char* text;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"快来买外挂", true},      // a listed word inside a longer text
      {"一起打麻将吧", false},
      {"", false},
      {"I will cheat", true},
      {"I will Cheat", false},  // byte for byte: no case folding
  };
  for (const auto& c : cases) EXPECT_EQ(manager.checkWord(c.text), c.refused) << c.text;
}

TEST_F(SensitiveWords, AResourceUpdateReplacesTheListOnReload) {
  SensitiveWordManager manager;
  manager.init();
  // Shows that the shipped list lacks this word, so the later refusal can come only from the
  // update.
  EXPECT_FALSE(manager.checkWord("杠上开花"));
  installUpdatedList("杠上开花,海底捞月");
  EXPECT_FALSE(manager.checkWord("杠上开花")) << "the list is built once";
  // The message names the configuration that changed; until it is sent, the manager keeps
  // answering from the old list.
  sendMsg(EVENT_UPDATE_CONFIG, pf::Table{{"configName", "SensitiveWordConfig"}});
  EXPECT_TRUE(manager.checkWord("他杠上开花了"));
  EXPECT_FALSE(manager.checkWord("外挂")) << "the whole list was replaced";
}

TEST_F(SensitiveWords, EmptyPiecesNeverMatch) {
  // Splitting keeps the empty pieces, even the one after a trailing comma, so the matching has to
  // deal with them.
  EXPECT_EQ(SensitiveWordManager::splitWords("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SensitiveWordManager::splitWords(""), (std::vector<std::string>{""}));
  SensitiveWordManager manager;
  // An empty string is contained in every text, so unless the empty pieces are skipped, this list
  // would refuse "hello".
  manager.setWordList(SensitiveWordManager::splitWords("坏词,,xy,"));
  struct Case {
    const char* text;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"hello", false}, {"axyz", true}, {"这是坏词吗", true}, {"坏", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(manager.checkWord(c.text), c.refused) << c.text;
  manager.setWordList({});
  EXPECT_FALSE(manager.checkWord("这是坏词吗"));
}

TEST_F(SensitiveWords, AMissingListRefusesNothing) {
  // The only search path left is an empty folder, so the list file cannot be found.
  pf::FileUtils::getInstance().setSearchPaths({update.str()});
  SensitiveWordManager manager;
  // The list is built on first use without init, and a missing file reads as empty text, which
  // splits into one empty piece.
  EXPECT_EQ(manager.getWordList(), (std::vector<std::string>{""}));
  EXPECT_FALSE(manager.checkWord("外挂"));
}

}  // namespace
}  // namespace mj
