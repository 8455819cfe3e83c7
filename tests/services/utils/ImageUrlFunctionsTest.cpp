/*
 * Checks how image names become full addresses under the two base addresses of the build
 * configuration, and that remaining time is measured on the server clock. The configuration is
 * global, so it is reset before and after each address test.
 */
#include "services/utils/ImageUrlFunctions.h"

#include <gtest/gtest.h>

#include "services/network/BuildConfig.h"
#include "services/utils/TimeFunctions.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

class ImageUrls : public ::testing::Test {
 protected:
  void SetUp() override {
    resetBuildConfig();
    buildConfig().IconBaseUrl = "http://res.example/icon/";
    buildConfig().HeadBaseUrl = "http://dl.example/qymj/res/";
  }
  void TearDown() override { resetBuildConfig(); }
};

TEST_F(ImageUrls, NamesBecomeAddressesOnTheResourceServer) {
  struct Case {
    std::optional<std::string> name, fallback;
    std::string icon, head;
  };
  // A missing or empty name uses the fallback, and with neither the result is empty. A name that
  // is already a full address is kept.
  const std::vector<Case> cases = {
      {"gold.png", std::nullopt, "http://res.example/icon/icon_img/gold.png", "http://dl.example/qymj/res/gold.png"},
      {"", "icon_item_default.png", "http://res.example/icon/icon_img/icon_item_default.png",
       "http://dl.example/qymj/res/icon_item_default.png"},
      {std::nullopt, "", "", ""},
      {"http://cdn.example/a.png", "x.png", "http://cdn.example/a.png", "http://cdn.example/a.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NetImageUrl(c.name, c.fallback), c.icon) << c.name.value_or("none");
    EXPECT_EQ(NetHeadImageUrl(c.name, c.fallback), c.head) << c.name.value_or("none");
  }
  const std::string once = NetHeadImageUrl("h.jpg");
  EXPECT_EQ(NetHeadImageUrl(once), once);
}

class RemainTimeOnTheServerClock : public fixture::ServicesFixture {};

TEST_F(RemainTimeOnTheServerClock, NowDefaultsToTheServerTime) {
  // The end is fixed once, so advancing the clock by 60 seconds leaves 60 of the 120.
  const std::int64_t end = VKTime::GetCurrentTime() + 120;
  EXPECT_EQ(getRemainTime(end), "1分60秒");
  advance(60);
  EXPECT_EQ(getRemainTime(end), "1分0秒");
}

}  // namespace
}  // namespace mj
