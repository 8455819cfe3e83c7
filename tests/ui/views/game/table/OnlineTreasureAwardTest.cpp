// The chest's award at the online table: the answer makes each item fly from the chest to the own
// head with the item's own picture, and the table takes up its reloads when the last one lands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemData.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/NetImage.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"

namespace mj::tabletest {
namespace {

class OnlineTreasureAwardTest : public ModeTableFixture {
 protected:
  static GameOnlineUiLayer& overlay() { return dynamic_cast<GameOnlineUiLayer&>(*root().getUiLayer()); }
  // The pictures in flight over the overlay.
  static std::vector<std::string> flyingPictures() {
    std::vector<std::string> urls;
    for (const auto& child : overlay().getTopLayer()->getChildren()) {
      if (auto icon = std::dynamic_pointer_cast<NetImage>(child)) urls.push_back(icon->getUrl().value_or(""));
    }
    return urls;
  }
  static std::string middleIconOf(int itemId) {
    const ItemDataPtr item = gMgr().getItemManager()->getItemConfigDataWithId(itemId);
    return item && item->getMiddleIconUrl() ? *item->getMiddleIconUrl() : "";
  }
};

TEST_F(OnlineTreasureAwardTest, EachItemFliesWithItsOwnPictureAndTheLastLandingEndsTheAward) {
  enterOnline(2011, 20000);
  closeDialogs();
  const std::string gold = middleIconOf(ItemId::kGold), diamond = middleIconOf(ItemId::kDiamond);
  ASSERT_FALSE(gold.empty());
  ASSERT_NE(gold, diamond) << "the catalogue gives each item its own picture";

  sendMsg("responseTreasureAward",
          pf::Table{{"code", 200},
                    {"data", {{"items", {{{"id", ItemId::kGold}, {"count", 500}}, {{"id", ItemId::kDiamond}, {"count", 3}}}}}}});
  EXPECT_EQ(flyingPictures(), (std::vector<std::string>{gold, diamond}));
  EXPECT_TRUE(overlay().getShowTreasure()) << "seat reloads wait while the award flies";

  for (int frame = 0; frame < 4 * 30; ++frame) step(1.0f / 30);
  EXPECT_TRUE(flyingPictures().empty());
  EXPECT_FALSE(overlay().getShowTreasure());
  EXPECT_TRUE(overlay().getTreasureChestNode()->getButton()->getEnabled()) << "the chest is armed again";
}

}  // namespace
}  // namespace mj::tabletest
