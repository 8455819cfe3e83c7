// The bankruptcy pack at an online table: the broke step opens the real dialog without a countdown,
// the trigger answer starts it, and closing the pack leaves the table for the home screen.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/table/GameOnlineRootLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/GeneralPackageAlertLayer.h"
#include "ui/views/package/PackageViews.h"

namespace mj::tabletest {
namespace {

// Forces the bankruptcy branch: a broke package is on offer whatever the player's state. The 501
// in the config comes back in the test as the second half of the recorded trigger pair, so the two
// numbers have to change together.
struct BrokeOffer : OfferPackages {
  bool isNeedShowBrokePackage() override { return true; }
  pf::Table getBrokePackageAlertConfig() override {
    return {{"gid", 501}, {"msg", "现在花6元购买10万金币"}, {"needCloseBtn", true}};
  }
};

// Answers whatever id it is asked for with a charge under that id, so gid 501 finds its goods
// without a catalogue being loaded.
struct CatalogueGoods : ChargeGoods {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return charge(id, "破产礼包"); }
};

class BrokePackageAtTableTest : public ModeTableFixture {
 protected:
  void SetUp() override {
    ModeTableFixture::SetUp();
    packages_ = replace<BrokeOffer, PackageManager>(kPackageManagerPath);
    goods_ = replace<CatalogueGoods, GoodsManager>(kGoodsManagerPath);
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ModeTableFixture::TearDown();
  }
};

TEST_F(BrokePackageAtTableTest, ClosingTheBrokePackLeavesForHome) {
  // With no relief left the relief dialog cannot take the place of the pack, and 500 gold is too
  // little even for room 2011.
  setNetRelief(0);
  enterOnline(2011, 500);
  closeDialogs();
  dynamic_cast<GameOnlineRootLayer&>(root()).retsetGame();
  step(0.001f);
  settle();
  // Has to stop the test on failure: the next line takes the last open alert and casts it to the
  // pack's layer.
  ASSERT_EQ(dialogs(), std::vector<int>{AlertId::kBrokePackage});
  auto dialog = std::dynamic_pointer_cast<GeneralPackageAlertLayer>(screen().getAlertRootLayer()->getAlertArr().back());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getPackageKind(), PackageIdConfig::kPoChan);
  EXPECT_FALSE(dialog->getCountDown().getLabel()->isVisible());
  ASSERT_FALSE(packages_->triggers.empty());
  EXPECT_EQ(packages_->triggers.back(), std::make_pair(PackageIdConfig::kPoChan, 501));
  // The answer names the same package id as the open dialog, and its end time lies decades ahead,
  // so the countdown has time left to show. Up to here the label was hidden.
  sendMsg(EVENT_RESPONSE_COMMON_GET_TRIGGER,
          BusPayload(pf::Table{{"code", 200}, {"pid", PackageIdConfig::kPoChan}, {"data", {{"endTimestamp", 4102444800LL}}}}));
  step(0.01f);
  EXPECT_TRUE(dialog->getCountDown().getLabel()->isVisible());
  // Calls the close handler directly with the dialog's own frame instead of tapping. The scene
  // change needs the settle that follows before the running scene can be named.
  dialog->frameNodeDidClickedClose(*dialog->getFrame());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

}  // namespace
}  // namespace mj::tabletest
