/*
 * Checks that tips come from their table in row order and are rebuilt by reloadConfig or a
 * configuration message. A temporary directory stands ahead of the shipped resources in the search
 * path, so a table written by writeTips hides the shipped one once the configuration is read
 * again.
 */
#include "services/models/tip/TipManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/fromExcel/TipConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class TipManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    pf::FileUtils::getInstance().setSearchPaths({resources_.str(), std::string(MJ_SOURCE_DIR) + "/res/"});
    // Reads the table again under the new paths, in case it was loaded under the old ones.
    TipConfig().reload();
  }
  void TearDown() override {
    // The search paths and the table outlive the fixture, so both are put back for later tests.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    TipConfig().reload();
    ServicesFixture::TearDown();
  }
  // A tip table of our own in front of the shipped one.
  void writeTips(const std::string& rows) {
    std::filesystem::create_directories(resources_.path() / "config");
    std::ofstream(resources_.path() / "config" / "TipConfig.json", std::ios::trunc) << rows;
  }
  static TipManager& tips() { return *gMgr().getTipManager(); }

  testsupport::TempDir resources_;
};

TEST_F(TipManagerTest, TheShippedTwentyTipsComeInRowOrderWithTheirFeatureNamesBracketed) {
  const std::vector<TipDataPtr>& records = tips().getTipDataArr();
  ASSERT_EQ(records.size(), 20u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i]->getId(), static_cast<int>(i) + 1);
    EXPECT_NE(records[i]->getContent().find("【"), std::string::npos) << records[i]->getContent();
  }
  EXPECT_EQ(tips().getAllTipString().front(), records.front()->getContent());
  EXPECT_EQ(records[0]->totable(), (pf::Table{{"id", 1}, {"content", records[0]->getContent()}}));
}

TEST_F(TipManagerTest, AnEmptyTableGivesNoRecordsAndNoRandomTip) {
  writeTips("[]");
  tips().reloadConfig();
  EXPECT_TRUE(tips().getTipDataArr().empty());
  // With nothing to choose from the answer is nullopt, not an empty string.
  EXPECT_EQ(tips().getRandomTipString(), std::nullopt);
  EXPECT_TRUE(tips().getAllTipString().empty());
}

TEST_F(TipManagerTest, EveryConfigurationUpdateRebuildsTheListWhateverItsName) {
  writeTips(R"([{"id": 1, "content": "甲"}])");
  tips().reloadConfig();
  // A single row leaves the random choice just one outcome.
  EXPECT_EQ(tips().getRandomTipString(), "甲");
  writeTips(R"([{"id": 1, "content": "乙"}, {"id": 2, "content": "丙"}])");
  // The message names another configuration, yet the list still changes from one tip to the two
  // new ones.
  sendMsg(EVENT_UPDATE_CONFIG, BusPayload{pf::Table{{"configName", "SomethingElse"}}});
  EXPECT_EQ(tips().getAllTipString(), (std::vector<std::string>{"乙", "丙"}));
}

}  // namespace
}  // namespace mj
