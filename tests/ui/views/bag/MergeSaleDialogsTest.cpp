// The merge and sale dialogs on the bag screen: the stepper, the timed sale, the merge counts and
// what their buttons send to the loopback bag script.
#include <gtest/gtest.h>

#include "services/configs/ColorConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "support/ScreenBox.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/MergeFragmentLayer.h"
#include "ui/views/bag/SaleItemLayer.h"
#include "ui/views/bag/SaleTimeItemLayer.h"

namespace mj::fixture {
namespace {

class MergeSaleDialogsTest : public BagScreenFixture {
 protected:
  template <class Dialog>
  std::shared_ptr<Dialog> push(int id, long long count) {
    auto dialog = Dialog::create(pf::Table{{"item", {{"id", id}, {"count", count}}}});
    alerts().pushAlertLayer(dialog);
    frames(0.05);
    return dialog;
  }
  struct Stepper {
    long long count;
    bool minus, plus, max;
    bool operator==(const Stepper&) const = default;
  };
  static Stepper stepper(const SaleItemLayer& sale) {
    return {sale.getSaleCount(), sale.getJianButton()->getEnabled(), sale.getAddButton()->getEnabled(),
            sale.getMaxButton()->getEnabled()};
  }
};

TEST_F(MergeSaleDialogsTest, TheStepperStaysBetweenOneAndTheCountHeld) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto one = push<SaleItemLayer>(5001, 1);
  EXPECT_EQ(stepper(*one), (Stepper{1, false, false, false}));
  EXPECT_EQ(one->getTotalLabel()->getString(), SaleItemLayer::getGoldImgStr(10));
  one->hide(false);

  auto five = push<SaleItemLayer>(5001, 5);
  EXPECT_EQ(stepper(*five), (Stepper{1, false, true, true}));
  for (int i = 0; i < 4; ++i) tapOn(*five->getAddButton(), 0.05);
  EXPECT_EQ(stepper(*five), (Stepper{5, true, false, false}));
  EXPECT_EQ(five->getTotalLabel()->getString(), SaleItemLayer::getGoldImgStr(50));
  tapOn(*five->getJianButton(), 0.05);
  EXPECT_EQ(stepper(*five), (Stepper{4, true, true, true}));
  tapOn(*five->getMaxButton(), 0.05);
  tapOn(*five->getJianButton(), 0.05);
  EXPECT_EQ(stepper(*five), (Stepper{4, true, true, true}));
  testsupport::screenshot("bag_sale_dialog");
  EXPECT_EQ(missingArt(*five), std::vector<std::string>{});
}

// A timed item sells whole: 7 days at 50 show 350, and the request names the count and the price.
TEST_F(MergeSaleDialogsTest, ATimedItemSellsEveryDayLeft) {
  extraRows = pf::Table::array({{{"id", 6002}, {"type", 30}, {"qa", 3}, {"name", "限时手"}, {"ver", 1},
                                 {"enableSale", true}, {"hasLastDate", true}, {"price", 50}}});
  script->setCount(kOwn, 6002, 7);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto sale = push<SaleTimeItemLayer>(6002, 7);
  EXPECT_EQ(sale->getTotalLabel()->getString(), SaleItemLayer::getGoldImgStr(350));
  EXPECT_EQ(sale->getJianButton(), nullptr);
  testsupport::screenshot("bag_sale_time_dialog");
  tapOn(*sale->getSaleButton(), 0.05);
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_SALE_TIME_ITEM).empty(); }));
  const pf::Table sent = server->receivedNamed(REQUEST_BAG_SALE_TIME_ITEM).back().record;
  EXPECT_EQ(sent["item"]["id"], 6002);
  EXPECT_EQ(sent["item"]["total"], 350);
}

// Held against needed: the counts' colour, the toast for too few, and a request of exactly one
// rule's count whatever more is held.
TEST_F(MergeSaleDialogsTest, AMergeNeedsTheRulesCountAndSendsExactlyIt) {
  ToastConfig().reload();
  script->setCount(kOwn, 5003, 25);  // needs 30
  script->setCount(kOwn, 5005, 45);  // needs 40
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto fewer = push<MergeFragmentLayer>(5003, 25);
  // Too few fragments are written in the client's shared red, both the held and the needed count.
  const pf::Color4B red(kRedColor.r, kRedColor.g, kRedColor.b, 255);
  EXPECT_EQ(fewer->getCountLabel()->getTextColor(), red);
  EXPECT_EQ(fewer->getNeedLabel()->getTextColor(), red);
  EXPECT_EQ(fewer->getNeedLabel()->getString(), "/30");
  testsupport::screenshot("bag_merge_dialog_short");
  tapOn(*fewer->getMergeBtn());
  EXPECT_EQ(toasts().size(), 1u);
  EXPECT_NE(open<MergeFragmentLayer>(), nullptr) << "the dialog stays";
  fewer->hide(false);
  frames(0.1);

  auto enough = push<MergeFragmentLayer>(5005, 45);
  EXPECT_EQ(enough->getCountLabel()->getTextColor(), pf::Color4B(0x27, 0x74, 0x00, 255));
  EXPECT_EQ(enough->getProductName()->getString(), "猫爪");
  testsupport::screenshot("bag_merge_dialog");
  EXPECT_EQ(missingArt(*enough), std::vector<std::string>{});
  tapOn(*enough->getMergeBtn());
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(REQUEST_BAG_MERGE_FRAGMENT).empty(); }));
  const pf::Table sent = server->receivedNamed(REQUEST_BAG_MERGE_FRAGMENT).back().record;
  EXPECT_EQ(sent["fragment"], (pf::Table{{"id", 5005}, {"count", 40}}));
  EXPECT_EQ(sent["merge"], (pf::Table{{"id", 3005}, {"count", 30}}));
}

// The sparks flow from the fragment to the product where the player can see them: blue on the
// dialog's light ground, not washed out to white.
TEST_F(MergeSaleDialogsTest, TheMergeStreamShowsBlueBetweenFragmentAndProduct) {
  script->setCount(kOwn, 5005, 45);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto merge = push<MergeFragmentLayer>(5005, 45);
  frames(1.0);
  const pf::Image shot = testsupport::screenshot("bag_merge_dialog_stream");
  const pf::Rect product = testsupport::screenBox(*merge->getProductNode());
  const int centreY = static_cast<int>(product.getMidY());
  int blue = 0;
  for (int x = static_cast<int>(product.getMidX()) - 230; x < static_cast<int>(product.getMidX()) - 80; ++x) {
    for (int y = centreY - 20; y < centreY + 20; ++y) {
      const auto p = shot.pixel(x, shot.height() - 1 - y);
      blue += p.b > 150 && p.b > p.r + 40;
    }
  }
  EXPECT_GT(blue, 30) << "blue pixels of the stream between the fragment and the product";
}

// A fragment without a rule shows its count alone and cannot be merged.
TEST_F(MergeSaleDialogsTest, AFragmentWithoutARuleCannotMerge) {
  extraRows = pf::Table::array({{{"id", 5990}, {"type", 50}, {"qa", 1}, {"name", "无名碎片"}, {"ver", 1}, {"enableHe", true}}});
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  auto orphan = push<MergeFragmentLayer>(5990, 12);
  EXPECT_EQ(orphan->getCountLabel()->getString(), "12");
  EXPECT_EQ(orphan->getNeedLabel(), nullptr);
  EXPECT_FALSE(orphan->getMergeBtn()->getEnabled());
  EXPECT_EQ(orphan->getProductName()->getString(), "");
}

}  // namespace
}  // namespace mj::fixture
