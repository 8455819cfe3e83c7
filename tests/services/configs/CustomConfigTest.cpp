/*
 * Checks how the build settings reach kCopyright, kShareUrl and kBankCardUrl, from a table passed
 * in or from config/custom.json on the search paths. The settings and the search paths are global,
 * so the fixture resets both before and after each test. A load either succeeds or returns false
 * and leaves the earlier values standing.
 */
#include "services/configs/CustomConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/FileUtils.h"
#include "services/configs/BankCardPageUrl.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class CustomConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomConfig::reset();
    pf::FileUtils::reset();
  }
  void TearDown() override {
    CustomConfig::reset();
    pf::FileUtils::reset();
  }
};

TEST_F(CustomConfigTest, TheBuildSettingsAreTakenOnlyWhenBothTextsArePresent) {
  ASSERT_TRUE(CustomConfig::load(pf::Table{{"copyright", "© 雀悦游戏"}, {"shareUrl", "http://a.example/s"}}));
  struct Case {
    const char* what;
    pf::Table settings;
  };
  const Case cases[] = {
      {"not a table", pf::Table::array()},
      {"no copyright", {{"shareUrl", "http://b.example/s"}}},
      {"empty address", {{"copyright", "other"}, {"shareUrl", ""}}},
      {"address not a text", {{"copyright", "other"}, {"shareUrl", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(CustomConfig::load(c.settings));
    EXPECT_EQ(kCopyright, "© 雀悦游戏");
    EXPECT_EQ(kShareUrl, "http://a.example/s");
  }
}

TEST_F(CustomConfigTest, TheSettingsFileIsFoundAlongTheSearchPaths) {
  testsupport::TempDir dir;
  EXPECT_FALSE(CustomConfig::load()) << "no file on the search paths";
  std::filesystem::create_directories(dir.path() / "config");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before load reads it.
  std::ofstream(dir.path() / "config" / "custom.json") << R"({"copyright": "C", "shareUrl": "http://s.example"})";
  pf::FileUtils::getInstance().addSearchPath(dir.str());
  ASSERT_TRUE(CustomConfig::load());
  EXPECT_EQ(kCopyright, "C");
  EXPECT_EQ(kShareUrl, "http://s.example");
  EXPECT_EQ(kBankCardUrl, "") << "the bank page is optional";
}

TEST_F(CustomConfigTest, TheBankPageAddressComesWithTheOtherSettingsAndTheShippedOneIsUsable) {
  ASSERT_TRUE(CustomConfig::load(pf::Table{{"copyright", "C"}, {"shareUrl", "http://s.example"},
                                           {"bankCardUrl", "https://card.bank.example/a?c=1"}}));
  EXPECT_EQ(kBankCardUrl, "https://card.bank.example/a?c=1");
  // The new bank address is refused with the rest because the two required texts are absent.
  EXPECT_FALSE(CustomConfig::load(pf::Table{{"bankCardUrl", "https://other.example/"}}));
  EXPECT_EQ(kBankCardUrl, "https://card.bank.example/a?c=1") << "an unusable file changes nothing";

  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res");
  ASSERT_TRUE(CustomConfig::load());
  // The id must be above 0 for a page to be built, so with 1 a nullopt can come only from the
  // shipped address.
  EXPECT_NE(BankCardPageUrl::forPlayer(kBankCardUrl, 1), std::nullopt) << kBankCardUrl;
}

}  // namespace
}  // namespace mj
