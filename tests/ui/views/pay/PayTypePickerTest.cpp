/*
 * Checks the choice of a pay type in its two forms: the dialog opened by the pay manager, and the
 * inline picker placed straight into a screen. Tests open a picker, let it settle, tap its cells
 * and read the outcome from the fake device, which holds the unusable types and records what was
 * paid, or from a host target for the inline form. Alerts stay up between cases of a loop, so each
 * case closes its own.
 */
#include <gtest/gtest.h>

#include <map>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/pay/PayTypePicker.h"
#include "ui/views/pay/PayTypePickerCell.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/views/pay/PayTypePickerTargets.h"
#include "support/BackKey.h"
#include "ui/controllers/ScreenContents.h"
#include "support/DrawnScreen.h"
#include "support/Tap.h"
#include "PayDialogFixture.h"
#include "PayIconCache.h"

namespace mj {
namespace {

using testsupport::PayDialogFixture;

// The rows of cells as their buttons lie: the number of cells at each height, top first.
std::vector<int> rowsOf(const std::vector<VKButtonPtr>& cells) {
  // Larger y is higher on the screen, so the descending order puts the top row first. Cells count
  // as one row only if their heights are exactly equal.
  std::map<float, int, std::greater<float>> byHeight;
  for (const auto& cell : cells) ++byHeight[cell->getPositionY()];
  std::vector<int> rows;
  for (const auto& [y, count] : byHeight) rows.push_back(count);
  return rows;
}

// Meant for the pickers' own buttons, whose normal background is the cell. The cast is not
// checked, so a button with another background must not be passed.
PayTypePickerCell& cellIn(const VKButtonPtr& button) {
  return *std::dynamic_pointer_cast<PayTypePickerCell>(button->getNormalBackground());
}

// Stands in for the screen that hosts an inline picker and keeps the chosen ids in the order of
// the taps.
struct HostTarget : PayTypePickerCellTarget {
  std::vector<int> chosen;
  void payTypePickerCellDidClicked(PayTypePicker&, const PayTypeData& payType) override { chosen.push_back(payType.getId()); }
};

class PayTypePickerTest : public PayDialogFixture {
 protected:
  // The cancel handler holds a reference to a local of its test, which is gone by now. It is
  // removed before the base teardown, so no message sent there can reach it.
  void TearDown() override {
    unregMsg(this, "didCancelPay");
    PayDialogFixture::TearDown();
  }
  PayTypePickerLayerPtr openPicker(const std::shared_ptr<GoodsData>& goods) {
    auto picker = std::dynamic_pointer_cast<PayTypePickerLayer>(pay().showPayTypePicker(goods, "商城"));
    settle();
    return picker;
  }
};

// The price is the amount times the percentage: 6 at 80 gives 4.8, and 10 at 85 gives 8.5. The
// badge drops a trailing zero, so 80 reads as 8 and 85 stays 85. At 100, or with discounts
// disabled, the full price stands and there is no badge.
TEST_F(PayTypePickerTest, TheCellShowsThePriceAfterTheDiscountAndItsBadge) {
  struct Case {
    const char* name;
    double discount;
    bool disabled;
    double yuan;
    const char* badge;  // none without
    const char* price;
  } cases[] = {
      {"eighty percent", 80, false, 6, "8折", "4.8元"},
      {"eighty-five percent", 85, false, 10, "85折", "8.5元"},
      {"discounts disabled", 80, true, 6, nullptr, "6元"},
      {"full price", 100, false, 30, nullptr, "30元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<PayTypeData>();
    record->setId(2);
    record->setName("支付宝");
    record->setDiscount(c.discount);
    PayTypePickerCell cell;
    cell.resetData(record, c.disabled, c.yuan);
    EXPECT_EQ(cell.getPriceLabel()->getString(), c.price);
    EXPECT_EQ(cell.getNameLabel()->getString(), "支付宝");
    ASSERT_EQ(cell.getDiscountNode() != nullptr, c.badge != nullptr);
    if (c.badge) {
      EXPECT_EQ(cell.getDiscountLable()->getString(), c.badge);
    }
    // No record forgets the old one and leaves the cell as it was.
    cell.resetData(nullptr, false, 99);
    EXPECT_EQ(cell.getData(), nullptr);
    // The 99 passed with the null record matches no price in the table, so a label that was
    // redrawn would be noticed.
    EXPECT_EQ(cell.getPriceLabel()->getString(), c.price);
  }
}

// Rows are not simply filled with three: four cells split into 2 and 2, not 3 and 1, while five
// give 3 and 2 and seven give 3, 3 and 1.
TEST_F(PayTypePickerTest, CellsLieInRowsOfAtMostThree) {
  struct Case {
    std::vector<int> payTypes;
    std::vector<int> rows;
  } cases[] = {
      {{2}, {1}},
      {{2, 4, 16}, {3}},
      {{2, 4, 16, 32}, {2, 2}},
      {{2, 4, 16, 32, 64}, {3, 2}},
      {{1, 2, 4, 16, 32, 64, 128}, {3, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payTypes.size());
    auto picker = openPicker(goodsOf(6, c.payTypes));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(rowsOf(picker->getCellButtons()), c.rows);
    EXPECT_EQ(picker->getShowPayTypeList(), c.payTypes);
    EXPECT_EQ(picker->getReason(), "商城_换");
    alerts().popAllAlertLayer(true);
    settle();
  }
}

TEST_F(PayTypePickerTest, AGreyCellStillAnswersWithTheToastAndAUsableOnePays) {
  pays_->unusable = {4};
  auto picker = openPicker(goodsOf(6, {2, 4}));
  ASSERT_NE(picker, nullptr);
  const auto& cells = picker->getCellButtons();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(NodeHelpers::isGray(cellIn(cells[1])), true);
  EXPECT_NE(NodeHelpers::isGray(cellIn(cells[0])), true);

  // The grey cell goes first because it leaves the picker open; paying with the usable one closes
  // it.
  testsupport::tap(*cells[1]);
  EXPECT_EQ(testsupport::toastTexts(controller()), std::vector<std::string>{"您的设备不支持微信支付"});
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);  // the picker stays

  testsupport::tap(*cells[0]);
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{2, "商城_换"}}));
  settle();
  EXPECT_TRUE(alerts().getAlertArr().empty());
}

TEST_F(PayTypePickerTest, TheBackKeyAndTheCloseButtonBothCancelThePurchase) {
  int cancels = 0;
  regMsg(this, [&cancels](const std::string&, const BusPayload&) { ++cancels; }, "didCancelPay");
  for (const char* way : {"close button", "back key"}) {
    SCOPED_TRACE(way);
    auto picker = openPicker(goodsOf(6, {2, 4}));
    ASSERT_NE(picker, nullptr);
    if (std::string(way) == "back key") {
      testsupport::pressBackKey();
    } else {
      testsupport::tap(*picker->getFrameNode()->getCloseBtn());
    }
    settle();
    EXPECT_TRUE(alerts().getAlertArr().empty());
  }
  // The counter runs on through both ways, one cancel for each.
  EXPECT_EQ(cancels, 2);
}

// Unlike the dialog, which greys unusable types, the inline picker leaves them out and stops at
// three: of four usable types the last is not shown. With none left, a contact button takes the
// place of the cells.
TEST_F(PayTypePickerTest, TheInlinePickerCentresTheBestTypesOrOffersTheContactLine) {
  struct Case {
    const char* name;
    std::vector<int> payTypes;
    std::set<int> unusable;
    std::vector<int> shown;
  } cases[] = {
      {"one", {2}, {}, {2}},
      {"three of four usable", {2, 4, 16, 32}, {}, {2, 4, 16}},
      {"the unusable left out", {4, 2}, {4}, {2}},
      {"none usable", {4}, {4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pays_->unusable = c.unusable;
    auto host = std::make_shared<HostTarget>();
    auto picker = std::make_shared<PayTypePicker>(goodsOf(6, c.payTypes), "快充");
    picker->setTarget(host);
    controller().addChild(picker);
    EXPECT_EQ(picker->getShowPayTypeList(), c.shown);
    EXPECT_EQ(picker->getContactButton() != nullptr, c.shown.empty());
    if (!c.shown.empty()) {
      // Centred as one row: the middle of the outer cells is the middle of the picker.
      const auto& cells = picker->getCellButtons();
      // With a single cell, front and back are the same one, so the check then says that this cell
      // itself is centred.
      EXPECT_FLOAT_EQ((cells.front()->getPositionX() + cells.back()->getPositionX()) / 2, PayTypePicker::kDefaultWidth / 2);
      EXPECT_EQ(rowsOf(cells), std::vector<int>{static_cast<int>(c.shown.size())});
      testsupport::tap(*cells.back());
      EXPECT_EQ(host->chosen, std::vector<int>{c.shown.back()});
    } else {
      testsupport::tap(*picker->getContactButton());
      EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kCallService), nullptr);
      alerts().popAllAlertLayer(true);
      settle();
    }
    // The inline picker is a child of the controller and not an alert, so emptying the alert list
    // does not remove it.
    picker->removeFromParent();
  }
}

TEST_F(PayTypePickerTest, ScreenshotOfThePickerWithFourTypes) {
  // The icons have to be in the download cache before the picker opens, or its cells would not
  // find them there.
  testsupport::PayIconCache icons;
  // Gives one of the four cells a discount, so that the picture has a badge in it.
  gMgr().getPayManager()->getPayTypeDataWithId(2)->setDiscount(80);
  auto picker = openPicker(goodsOf(6, {1, 2, 4, 32}));
  ASSERT_NE(picker, nullptr);
  icons.settle();
  settle();
  testsupport::screenshotWithAllArt("pay_type_picker_four");
  EXPECT_EQ(events(kLEPayAlertShowed).size(), 1u);
}

}  // namespace
}  // namespace mj
