// The treasure chest's award at a real online table with the real controller: the award's answer
// flies each item's own picture from the chest to the player's head, with the landing sound, and the
// pause on the overlay's reloads ends with the last count. Each count over the head shows the
// item's picture from the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/network/NetCode.h"
#include "services/utils/AudioManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "platform/files/FileUtils.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"

namespace mj::tabletest {
namespace {

class OnlineTableTreasureTest : public ModeTableFixture {
 protected:
  void SetUp() override {
    ModeTableFixture::SetUp();
    gAudioMgr().setEffectListener([this](const std::string& name) { played_.push_back(name); });
  }
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    ModeTableFixture::TearDown();
  }
  static GameOnlineUiLayer& overlay() { return dynamic_cast<GameOnlineUiLayer&>(*root().getUiLayer()); }
  // The pictures in flight over the overlay, in the order they were put there.
  static std::vector<std::string> flyingPictures() {
    std::vector<std::string> urls;
    for (const auto& child : overlay().getTopLayer()->getChildren()) {
      if (auto icon = std::dynamic_pointer_cast<NetImage>(child)) urls.push_back(icon->getUrl().value_or(""));
    }
    return urls;
  }
  // The pictures of the counts rising over the head: files on the device.
  static std::vector<std::string> countPictures() {
    std::vector<std::string> files;
    for (const auto& child : overlay().getTopLayer()->getChildren()) {
      auto label = std::dynamic_pointer_cast<RichLabel>(child);
      const std::string text = label ? label->getString().value_or("") : "";
      const auto from = text.find("src='");
      if (from == std::string::npos) continue;
      files.push_back(text.substr(from + 5, text.find('\'', from + 5) - from - 5));
    }
    return files;
  }
  int landings() const {
    int count = 0;
    for (const auto& name : played_) count += name.find("sound/use_case.") == 0;
    return count;
  }
  static std::string middleIconOf(int itemId) {
    return gMgr().getItemManager()->getItemConfigDataWithId(itemId)->getMiddleIconUrl().value_or("");
  }

  std::vector<std::string> played_;
};

TEST_F(OnlineTableTreasureTest, TheAwardFliesEachItemsOwnPictureToTheHeadAndSoundsAsEachLands) {
  enterOnline(2011, 5000);
  closeDialogs();
  sendMsg("responseTreasureAward",
          pf::Table{{"code", NetCode::OK},
                    {"data", {{"items", {{{"id", ItemId::kDiamond}, {"count", 2}}, {{"id", ItemId::kGold}, {"count", 500}}}}}}});
  step(0.05f);
  ASSERT_NE(middleIconOf(ItemId::kDiamond), middleIconOf(ItemId::kGold)) << "the catalogue gives each item its own picture";
  EXPECT_EQ(flyingPictures(), (std::vector<std::string>{middleIconOf(ItemId::kDiamond), middleIconOf(ItemId::kGold)}))
      << "each item shows its own picture, not the gold's";
  EXPECT_TRUE(overlay().getShowTreasure()) << "the seat reloads wait while the award flies";
  // Each flight lasts 0.9 s (grow, wait, fly, wait); the second leaves 1.5 s after the first.
  step(0.9f);
  EXPECT_EQ(landings(), 1);
  EXPECT_EQ(flyingPictures().size(), 1u) << "a landed picture gives way to its count";
  const auto counts = countPictures();
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_TRUE(counts[0].ends_with("image/icon/icon_middle_diamond.png")) << counts[0];
  EXPECT_TRUE(pf::FileUtils::getInstance().isFileExist(counts[0])) << "a rich label draws only files on the device";
  step(1.5f);
  EXPECT_EQ(landings(), 2);
  step(1.2f);
  EXPECT_FALSE(overlay().getShowTreasure());
  EXPECT_TRUE(flyingPictures().empty());
  EXPECT_TRUE(overlay().getTreasureChestNode()->getButton()->getEnabled()) << "the chest is armed again";
}

}  // namespace
}  // namespace mj::tabletest
