// The bag road end to end over the loopback bag script: from home into the bag, a merge with its
// award and the grid's new counts, a refused sale that changes nothing; and the screen pictures.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemDetailLayer.h"
#include "ui/views/bag/MergeFragmentLayer.h"
#include "ui/views/bag/SaleItemLayer.h"
#include "ui/views/reward/GainAwardAlertLayer.h"

namespace mj::fixture {
namespace {

class BagRoadTest : public BagScreenFixture {
 protected:
  void enterFromHome() {
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.3);
    auto* home = dynamic_cast<HomeController*>(running<SceneBase>()->getController().get());
    ASSERT_NE(home, nullptr);
    home->homeMenuDidClickedBag(*home->getHomeMenu());
    ASSERT_TRUE(framesUntil([] { return bagController() != nullptr; }));
    frames(1.0);
  }
  static long long shownCount(int id) {
    auto cell = cellOf(id);
    return cell && cell->getData() ? cell->getData()->getCount() : 0;
  }
};

TEST_F(BagRoadTest, AMergeFromHomeAwardsTheProductAndARefusedSaleChangesNothing) {
  script->setCount(kOwn, 5001, 25);  // 20 merge into 3001
  script->setCount(kOwn, 5101, 6);
  script->setCount(kOwn, 3101, 2);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterFromHome());
  testsupport::screenshot("bag_screen");
  EXPECT_EQ(missingArt(root()), std::vector<std::string>{});
  // Only the chosen tab wears the chosen face; the others show the plain one.
  const auto& tabs = *root().getTabMenuNode();
  ASSERT_TRUE(tabs.getSelectedTabCell());
  for (const auto& tab : tabs.getCells()) {
    const bool chosen = tab == tabs.getSelectedTabCell();
    EXPECT_EQ(tab->getSelectedBackground()->isVisible(), chosen) << tab->getCaption()->getString();
    EXPECT_EQ(tab->getNormalBackground()->isVisible(), !chosen) << tab->getCaption()->getString();
  }

  tapOn(*cellOf(5001));
  auto detail = open<ItemDetailLayer>();
  ASSERT_NE(detail, nullptr);
  tapOn(*detail->getMergeBtn(), 0.3);
  auto merge = open<MergeFragmentLayer>();
  ASSERT_NE(merge, nullptr);
  tapOn(*merge->getMergeBtn(), 0.1);
  ASSERT_TRUE(framesUntil([] { return alerts().getAlertLayerWithId(AlertId::kGainAward) != nullptr; }));
  auto award = std::dynamic_pointer_cast<GainAwardAlertLayer>(alerts().getAlertLayerWithId(AlertId::kGainAward));
  ASSERT_NE(award, nullptr);
  ASSERT_NE(award->getData(), nullptr);
  EXPECT_EQ(award->getData()->getItems(), pf::Table::array({{{"id", 3001}, {"count", 30}}}));
  // The grid waits for the award to close, then shows the new counts.
  award->hide(false);
  ASSERT_TRUE(framesUntil([] { return shownCount(5001) == 5; }));
  EXPECT_EQ(shownCount(3001), 30);

  script->failNext(REQUEST_BAG_SALE_ITEM, 500);
  tapOn(*cellOf(5101));
  tapOn(*open<ItemDetailLayer>()->getButtons()[0], 0.3);
  auto sale = open<SaleItemLayer>();
  ASSERT_NE(sale, nullptr);
  tapOn(*sale->getSaleButton(), 0.1);
  ASSERT_TRUE(framesUntil([] { return alerts().getAlertLayerWithId(AlertId::kSaleFailed) != nullptr; }));
  frames(0.3);
  EXPECT_EQ(shownCount(5101), 6);
  EXPECT_EQ(script->count(kOwn, 5101), 6);
}

// The table's equipment dialog, drawn over the bag scene's neighbours: the panel of the worn
// outfit with its close button.
TEST_F(BagRoadTest, TheTablesEquipmentDialog) {
  script->setCount(kOwn, 3001, 5);
  script->setCount(kOwn, 3406, 5);
  script->setSlot(kOwn, 1, 3001);
  script->setSlot(kOwn, 4, 3406);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto dialog = AlertViewRegistry::createView("EquipInfoAlertLayer", {AlertId::kEquipInfo, pf::Table::object(), nullptr});
  alerts().pushAlertLayer(dialog);
  frames(0.5);
  testsupport::screenshot("bag_equip_info_dialog");
  EXPECT_EQ(missingArt(*dialog), std::vector<std::string>{});
}

}  // namespace
}  // namespace mj::fixture
