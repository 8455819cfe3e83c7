/*
 * Checks the dialog shown after a failed payment: its button and cell layouts, the choice of pay
 * types, the contact and VIP lines, and the statistics it queues. openFailed builds an order and
 * sends it through showPayFailed, so the dialog opens by the same way as in the client. The
 * layout, the usable pay types, the login and the VIP record have to be set before that call.
 * closeAll clears the dialogs between the cases of a loop.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/pay/PayDialogParts.h"
#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PayTypePickerCell.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "support/BackKey.h"
#include "ui/controllers/ScreenContents.h"
#include "support/DrawnScreen.h"
#include "support/Tap.h"
#include "PayDialogFixture.h"
#include "PayIconCache.h"

namespace mj {
namespace {

class PayFailAlertLayerTest : public testsupport::PayDialogFixture {
 protected:
  // Starts in cell mode; a test that wants buttons calls useButtonMode(true) before opening the
  // dialog.
  void SetUp() override {
    PayDialogFixture::SetUp();
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    useButtonMode(false);
  }
  // One test registers a didCancelPay callback that refers to a local counter. It is removed
  // before the base tears the screen down, so no late message can reach it.
  void TearDown() override {
    unregMsg(this, "didCancelPay");
    PayDialogFixture::TearDown();
  }
  // Replaces the whole test table and does not merge into it, so the service number and the names
  // of the other pay way are written again with each change of mode.
  static void useButtonMode(bool on) {
    setValue(kTestConfig, {{"payIsUseButtonMode", on ? "true" : "false"},
                           {"serviceCall", "400-800-1234"},
                           {"payOtherName", "银联支付"},
                           {"payOtherIcon", "pay_icon_huawei.png"}});
  }
  // The result is null when showPayFailed opens something other than the pay-failed dialog. The
  // defaults stand for an order started from 商城 with pay type 2.
  PayFailAlertLayerPtr openFailed(std::vector<int> payTypes, const std::string& reason = "商城", int payType = 2) {
    auto order = std::make_shared<OrderData>(goodsOf(6, std::move(payTypes)), "支付超限额或限次");
    order->setPayType(payType);
    order->setReason(reason);
    auto dialog = std::dynamic_pointer_cast<PayFailAlertLayer>(pay().showPayFailed(order));
    settle();
    return dialog;
  }
  void closeAll() {
    alerts().popAllAlertLayer(true);
    settle();
  }
};

TEST_F(PayFailAlertLayerTest, ButtonModeOffersARetryAndWithTwoTypesAnotherWay) {
  useButtonMode(true);
  auto single = openFailed({2});
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->getLeftButton(), nullptr);
  ASSERT_NE(single->getRightButton(), nullptr);
  // Without a second button the retry sits in the middle of the dialog.
  EXPECT_FLOAT_EQ(single->getRightButton()->getPositionX(), PayFailAlertLayer::kWidth / 2);
  ASSERT_NE(single->getFrameNode()->getCloseBtn(), nullptr);
  EXPECT_TRUE(single->getCellButtons().empty());
  // The right button pays again with the order's pay type.
  testsupport::tap(*single->getRightButton());
  // The retry keeps the order's pay type and adds _失 to its reason, so payments made after a
  // failure can be told apart.
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{2, "商城_失"}}));
  closeAll();

  // A second pay type is what brings up the left button, which leads to the picker and not to a
  // payment.
  auto two = openFailed({2, 16});
  ASSERT_NE(two, nullptr);
  ASSERT_NE(two->getLeftButton(), nullptr);
  EXPECT_TRUE(two->getIsChangePayType());
  EXPECT_LT(two->getLeftButton()->getPositionX(), two->getRightButton()->getPositionX());
  settle();
  testsupport::screenshotWithAllArt("pay_failed_buttons");
  testsupport::tap(*two->getLeftButton());
  settle();
  ASSERT_EQ(alerts().getAlertArr().size(), 1u);  // the failure closed, the picker opened
  auto picker = std::dynamic_pointer_cast<PayTypePickerLayer>(alerts().getAlertArr().back());
  ASSERT_NE(picker, nullptr);
  // The marks add up along the way: 商城 becomes 商城_失 in the failed dialog and 商城_失_换 when the
  // player goes on to change the pay type.
  EXPECT_EQ(picker->getReason(), "商城_失_换");
}

TEST_F(PayFailAlertLayerTest, CellModeShowsTheRecommendedTypesFirstAndTheRestUnderMore) {
  // In the first case the five usable types come first, three fill the row, and the other two plus
  // the unusable 1 and 4 make four cells under more. With no usable type the row shows the
  // unusable ones and is not left empty.
  struct Case {
    const char* name;
    std::vector<int> payTypes;
    std::set<int> unusable;
    std::vector<int> firstRow;
    std::vector<int> afterMore;  // empty: no more button
  } cases[] = {
      {"five recommended, two not", {2, 16, 32, 64, 128, 1, 4}, {1, 4}, {2, 16, 32}, {2, 16, 32, 64, 128, 1, 4}},
      {"none recommended, two not", {1, 4}, {1, 4}, {1, 4}, {}},
      {"two recommended", {2, 16}, {}, {2, 16}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before opening, because the dialog sorts the types into the row and the rest when it is
    // built.
    pays_->unusable = c.unusable;
    auto dialog = openFailed(c.payTypes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShowPayTypeListOfPicker(), c.firstRow);
    EXPECT_EQ(dialog->getCellButtons().size(), c.firstRow.size());
    EXPECT_EQ(dialog->getMoreButton() != nullptr, !c.afterMore.empty());
    if (!c.afterMore.empty()) {
      // Measured before the tap, since opening the grid makes the dialog taller by exactly
      // kMoreGridHeight.
      const float height = dialog->getContentSize().height;
      testsupport::tap(*dialog->getMoreButton());
      settle();
      // The button is hidden but kept, so getMoreButton still returns it after the grid has
      // opened.
      EXPECT_FALSE(dialog->getMoreButton()->isVisible());
      EXPECT_EQ(dialog->getShowPayTypeListOfPicker(), c.afterMore);
      ASSERT_NE(dialog->getMoreGrid(), nullptr);
      EXPECT_EQ(dialog->getMoreGrid()->getCellNumber(), static_cast<int>(c.afterMore.size() - c.firstRow.size()));
      EXPECT_FLOAT_EQ(dialog->getContentSize().height, height + PayFailAlertLayer::kMoreGridHeight);
    }
    closeAll();
  }
}

// The more-types grid within the dialog's 636 points: wide gaps while the cells fit with them, else
// the tight gap over the whole width, scrolling sideways.
TEST_F(PayFailAlertLayerTest, TheMoreTypesGridSpacesItsCellsWithinTheDialogsWidth) {
  // With the wide gap a cell takes 200 points, so one needs 200 and three need 600. Four would
  // need 800, more than 636, so the gap drops to 55 and a cell to 165; four then take 660, still
  // too wide, and the grid scrolls.
  struct Case {
    std::vector<int> payTypes;
    std::set<int> unusable;
    int moreCells;
    float gap;
    float width;
    bool scrolls;
  } cases[] = {
      {{2, 16, 32, 64}, {}, 1, 90, 200, false},
      {{2, 16, 32, 64, 128, 1}, {1}, 3, 90, 600, false},
      {{2, 16, 32, 64, 128, 1, 4}, {1, 4}, 4, 55, 636, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moreCells);
    pays_->unusable = c.unusable;
    auto dialog = openFailed(c.payTypes);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getMoreButton(), nullptr);
    testsupport::tap(*dialog->getMoreButton());
    settle();
    const auto& grid = dialog->getMoreGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getCellNumber(), c.moreCells);
    EXPECT_FLOAT_EQ(grid->getCellSize().width, PayTypePickerCell::kWidth + c.gap);
    EXPECT_FLOAT_EQ(grid->getViewSize().width, c.width);
    // For example, three cells leave (636 - 600) / 2 = 18 points on either side, and the
    // full-width grid starts at 0.
    EXPECT_FLOAT_EQ(grid->getPositionX(), (PayFailAlertLayer::kWidth - c.width) / 2) << "centred in the dialog";
    // The grid can scroll sideways exactly when its content is wider than the visible part.
    EXPECT_EQ(grid->getContainerSize().width > grid->getViewSize().width, c.scrolls);
    closeAll();
  }
}

TEST_F(PayFailAlertLayerTest, ACellPaysWithItsTypeUnlessTheDeviceCannotUseIt) {
  pays_->unusable = {4};
  auto dialog = openFailed({2, 16, 4});
  ASSERT_NE(dialog, nullptr);
  // Recommended 2 and 16 first; 4, which the device cannot use, under "more".
  testsupport::tap(*dialog->getMoreButton());
  settle();
  // Grid cells are numbered from 1, so this is the only one, type 4. getCellButtons is a plain
  // vector counted from 0, and its entry 1 below is type 16.
  auto grey = dialog->getMoreGrid()->getCell(1);
  ASSERT_NE(grey, nullptr);
  testsupport::tap(*grey);
  EXPECT_EQ(testsupport::toastTexts(controller()), std::vector<std::string>{"您的设备不支持微信支付"});
  // An unusable type gives a toast and nothing more: no payment starts, and the dialog stays open
  // for another choice.
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
  testsupport::tap(*dialog->getCellButtons()[1]);
  EXPECT_EQ(pays_->paid, (std::vector<std::pair<int, std::string>>{{16, "商城_失"}}));
}

// Every text under a node, in drawing order.
void collectTexts(const pf::Node& node, std::vector<std::string>& texts) {
  // A label may have children of its own, so the walk goes on below it. Parents come before their
  // children, which fixes the order the expected lists rely on.
  if (const auto* label = dynamic_cast<const pf::Label*>(&node)) texts.push_back(label->getString());
  for (const auto& child : node.getChildren()) collectTexts(*child, texts);
}

TEST_F(PayFailAlertLayerTest, TheContactLineNamesTheServiceNumberOnlyWhenOneIsConfigured) {
  const auto params = gMgr().getOnlineParamManager();
  params->initGameState();
  struct Case {
    const char* what;
    pf::Table configured;
    const char* testNumber;  // the developer's test value, none when nullptr
    std::vector<std::string> texts;
  } cases[] = {
      {"configured", {{kConfigServiceCall, {{"0", "400-800-1234"}}}}, nullptr, {PayDialogParts::kContactText, "400-800-1234"}},
      {"not configured", pf::Table::object(), nullptr, {PayDialogParts::kContactText}},
      {"a developer's test number", pf::Table::object(), "400-555", {PayDialogParts::kContactText, "400-555"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The developer's table counts only while this switch is on, so the first two cases turn it
    // off and must get their number from the saved parameters or show none.
    setValue(kOpenTestConfig, c.testNumber != nullptr);
    // SetUp left a serviceCall in this table through useButtonMode; it is overwritten so that the
    // old number cannot turn up in the case without one.
    setValue(kTestConfig, c.testNumber ? pf::Table{{kConfigServiceCall, c.testNumber}} : pf::Table::object());
    params->saveParams(1, c.configured);
    // Built anew for each case, after the parameters are saved, so that it picks up the current
    // number.
    const auto button = PayDialogParts::contactButton(18, [] {});
    std::vector<std::string> texts;
    collectTexts(*button, texts);
    // Comparing the whole list also shows that no empty label is left behind when there is no
    // number.
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(PayFailAlertLayerTest, GoodsWithoutPayTypesGetTheContactLineAndTheCloseButtonCancels) {
  // Counts over both modes, so the final 2 means one cancel for each closed dialog and none from
  // the back key, the outside tap or the contact line.
  int cancels = 0;
  regMsg(this, [&cancels](const std::string&, const BusPayload&) { ++cancels; }, "didCancelPay");
  for (bool buttonMode : {false, true}) {
    SCOPED_TRACE(buttonMode ? "button mode" : "cell mode");
    useButtonMode(buttonMode);
    auto dialog = openFailed({});
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getContactButton(), nullptr);
    // Without pay types there is nothing to retry, so even button mode offers no right button.
    EXPECT_EQ(dialog->getRightButton(), nullptr);
    EXPECT_TRUE(dialog->getShowPayTypeListOfPicker().empty());
    // Neither the back key nor a tap outside closes it; the close button does.
    testsupport::pressBackKey();
    testsupport::tapAt(pf::Vec2(5, 5));
    settle();
    EXPECT_EQ(alerts().getAlertArr().size(), 1u);
    testsupport::tap(*dialog->getContactButton());
    EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kCallService), nullptr);
    // The service dialog lies over the failed one and has to go first, so that the next tap
    // reaches the close button.
    alerts().getAlertLayerWithId(AlertId::kCallService)->hide(false);
    settle();
    testsupport::tap(*dialog->getFrameNode()->getCloseBtn());
    settle();
    EXPECT_TRUE(alerts().getAlertArr().empty());
  }
  EXPECT_EQ(cancels, 2);
}

TEST_F(PayFailAlertLayerTest, TheVipLineNeedsALoginAndAVipRecord) {
  struct Case {
    const char* name;
    bool login, vipKnown, shown;
  } cases[] = {
      {"logged in with VIP", true, true, true},
      {"not logged in", false, true, false},
      {"no VIP record", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level table is filled first in all cases, so a missing line can be put down to the login
    // or the player's own record.
    vipLevels();
    gMgr().getLoginManager()->setIsLogin(c.login);
    // Level 1 with 30 points counts as a VIP record; clearing the local data leaves none, and the
    // line is missing although the player is logged in.
    if (c.vipKnown) gMgr().getVipManager()->setCurrentVip(1, 30);
    else gMgr().getVipManager()->clearOldLocalData();
    auto dialog = openFailed({2});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getVipInfoNode() != nullptr, c.shown);
    closeAll();
  }
}

TEST_F(PayFailAlertLayerTest, TheStatisticsCarryTheReasonMarkedFailed) {
  struct Case {
    const char* reason;
    const char* carried;
  } cases[] = {{"", "UNKNOWN_失"}, {"商城", "商城_失"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carried);
    // Emptied for each case, so the single event expected below can only come from this opening.
    if (STManager* st = gVKSTMgr()) st->clearAllEvent();
    auto dialog = openFailed({2, 16}, c.reason);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getReason(), c.carried);
    const auto shown = events(kLEPayAlertShowed);
    ASSERT_EQ(shown.size(), 1u);
    // The semicolons around the reason make it match as a whole field and not as part of a longer
    // text.
    EXPECT_NE(shown[0].find(std::string(";") + c.carried + ";"), std::string::npos) << shown[0];
    // A control reports with the same reason.
    testsupport::tap(*dialog->getCellButtons()[0]);
    const auto clicked = events(kLEPayAlertButtonClicked);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_NE(clicked[0].find(std::string(";") + c.carried + ";"), std::string::npos) << clicked[0];
    closeAll();
  }
}

TEST_F(PayFailAlertLayerTest, ScreenshotOfCellModeAfterMore) {
  testsupport::PayIconCache icons;
  vipLevels();
  // The login and the VIP record are both needed for the VIP line to appear in the picture.
  markLoggedIn();
  gMgr().getVipManager()->setCurrentVip(1, 30);
  pays_->unusable = {1, 4};
  auto dialog = openFailed({2, 16, 32, 64, 128, 1, 4});
  ASSERT_NE(dialog, nullptr);
  testsupport::tap(*dialog->getMoreButton());
  // Runs after the tap, because the cells under more are created only then.
  icons.settle();
  settle();
  testsupport::screenshotWithAllArt("pay_failed_cells_after_more");
}

}  // namespace
}  // namespace mj
