/*
 * Pins the constant tables to known contents: hall lists, resource keys and the defaults of the
 * online parameters. The resource tests recompute each key from its path, so an entry whose key
 * and file name drift apart fails, while a few literal checks fix single values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/configs/UmengConfig.h"

namespace mj {
namespace {

TEST(ConstantTables, HallListsHoldNoHall104) {
  auto has = [](const auto& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); };
  EXPECT_FALSE(has(kSingleHallList, 104));
  // The order of the halls is compared as well as their numbers.
  EXPECT_EQ(kSingleHallList, (std::array<int, 5>{103, 101, 102, 105, 106}));
  EXPECT_EQ(kOnlineHallList, (std::array<int, 6>{203, 201, 202, 204, 205, 206}));
  EXPECT_EQ(kFourPlayerHallList, (std::array<int, 5>{203, 204, 202, 205, 206}));
  EXPECT_EQ(kGuiYangZhuoJiSingleHall, 105);
  EXPECT_EQ(kGameArenaMode, 5);
  EXPECT_EQ(ItemId::kHongBao, 401);
  EXPECT_EQ(SourceId::kMerge, 10);
}

TEST(ConstantTables, PlistKeysFollowTheirFiles) {
  ASSERT_EQ(PlistResConfig::entries.size(), 89u);
  std::set<std::string_view> keys;
  for (const auto& [key, path] : PlistResConfig::entries) {
    keys.insert(key);
    // Key: the base name in upper case followed by "_PLIST".
    const auto slash = path.find('/');
    // The 6 is the length of ".plist": "texture/alert.plist" has 19 characters and its slash at 7,
    // so 19 - 7 - 1 - 6 = 5 remain, "alert".
    const auto base = path.substr(slash + 1, path.size() - slash - 1 - 6);
    std::string upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_EQ(std::string(key), upper + "_PLIST");
    EXPECT_TRUE(path.starts_with("texture/") || path.starts_with("particle/")) << path;
    EXPECT_TRUE(path.ends_with(".plist")) << path;
  }
  // The set drops duplicates, so a size equal to the number of entries means that no two share a
  // key.
  EXPECT_EQ(keys.size(), 89u);
  EXPECT_STREQ(PlistResConfig::ALERT_PLIST, "texture/alert.plist");
  // Upper case applies to the key alone; the path keeps the spelling of the file.
  EXPECT_STREQ(PlistResConfig::DOUZI08_PLIST, "particle/DOUzi08.plist");
}

TEST(ConstantTables, ImageKeysFollowTheirFileNames) {
  for (const auto& [key, path] : ImageResConfig::entries) {
    // A path without a folder is taken from its start. "image/alert/alert_frame_01.png" gives
    // "ALERT_FRAME_01_PNG" once the dot is replaced too.
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    std::replace(name.begin(), name.end(), '.', '_');
    EXPECT_EQ(std::string(key), name);
  }
  EXPECT_STREQ(ImageResConfig::ALERT_FRAME_01_PNG, "image/alert/alert_frame_01.png");
  EXPECT_STREQ(ImageResConfig::ALERT_FRAME_02_PNG, "alert_frame_02.png");
}

TEST(ConstantTables, EveryOnlineParameterHasADefault) {
  const auto& defaults = ConfigDefaultValueMap();
  EXPECT_EQ(defaults.size(), 65u);
  EXPECT_EQ(defaults.at(kConfigPayConfirmTitle), "购   买");
  EXPECT_EQ(defaults.at(kConfigSingleOpen), true);
  EXPECT_EQ(defaults.at(kConfigMjOpen), false);
  EXPECT_EQ(defaults.at(kConfigPayRmbFormat), "%.2f元");
}

}  // namespace
}  // namespace mj
