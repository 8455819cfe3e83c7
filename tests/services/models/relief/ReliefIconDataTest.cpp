/*
 * Builds relief icon rows from tables and checks the icon address, the completed property table
 * and the getters against one expected table per case.
 */
#include "services/models/relief/ReliefIconData.h"

#include <gtest/gtest.h>

#include "services/network/BuildConfig.h"

namespace mj {
namespace {

class ReliefIconDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The build configuration is global, so it is reset before and after each test, and only the
    // icon base address is set here.
    resetBuildConfig();
    buildConfig().IconBaseUrl = "http://res.example/icon/";
  }
  void TearDown() override { resetBuildConfig(); }
};

// A row's icon lies on the resource server; a row without one shows the item placeholder, and
// every property comes back in the row's table, the defaults too.
TEST_F(ReliefIconDataTest, IconAddressAndPropertiesOfARow) {
  struct Case {
    const char* what;
    pf::Table row;
    std::string url;
    pf::Table config;
  };
  // A bare file name is joined to the base address and icon_img/, while a full address passes
  // through unchanged. A value of the wrong type counts as missing and is not converted: the text
  // "60" gives weight 0, and icon 7 gives an empty name and so the placeholder. An unknown key
  // such as extra does not come back.
  const Case cases[] = {
      {"full row",
       {{"id", 2}, {"name", "一袋金币"}, {"icon", "relief_gold_2.png"}, {"goldCount", 4000}, {"weight", 15}},
       "http://res.example/icon/icon_img/relief_gold_2.png",
       {{"id", 2}, {"name", "一袋金币"}, {"icon", "relief_gold_2.png"}, {"goldCount", 4000}, {"weight", 15}}},
      {"no icon", {{"id", 1}, {"goldCount", 3000}}, "http://res.example/icon/icon_img/icon_item_default.png",
       {{"id", 1}, {"name", ""}, {"icon", ""}, {"goldCount", 3000}, {"weight", 0}}},
      {"an address already", {{"icon", "http://cdn.example/r.png"}}, "http://cdn.example/r.png",
       {{"id", 0}, {"name", ""}, {"icon", "http://cdn.example/r.png"}, {"goldCount", 0}, {"weight", 0}}},
      {"wrong types fall back", {{"icon", 7}, {"weight", "60"}, {"extra", true}},
       "http://res.example/icon/icon_img/icon_item_default.png",
       {{"id", 0}, {"name", ""}, {"icon", ""}, {"goldCount", 0}, {"weight", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto row = ReliefIconData::create(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getIconUrl(), c.url);
    EXPECT_EQ(row->getItemConfig(), c.config);
    EXPECT_EQ(row->getGoldCount(), c.config["goldCount"].get<long long>());
    EXPECT_EQ(row->getWeight(), c.config["weight"].get<long long>());
  }
  // A null row gives no object, so callers have to check the result of create.
  EXPECT_EQ(ReliefIconData::create(nullptr), nullptr);
}

}  // namespace
}  // namespace mj
