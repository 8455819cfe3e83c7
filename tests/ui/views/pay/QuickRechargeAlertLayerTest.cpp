/*
 * Opens quick recharge dialogs over made-up goods and checks which pay control they show, what
 * they report to the statistics and which reason a purchase carries. Most tests run the same way:
 * setOnline stores the switches, offer builds the goods, row or rowWithoutButtons fills the alert
 * row, and open creates the dialog and pushes it on the alert stack. Switches have to be stored
 * before open, because the layout is settled by then. Payments, recommendations and cancelled
 * purchases are read from recorders that the base fixture shares with the tests. Tests that loop
 * over cases end each dialog before they open the next.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/DrawnScreen.h"
#include "ui/views/game/table/TableAlertOpeners.h"
#include "ui/views/pay/PayIconCache.h"
#include "ui/views/pay/PayOfferFixture.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/pay/PayAlertParts.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "services/utils/Utils.h"
#include "services/configs/GameModeConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "table/seat/SeatManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NetImage.h"

namespace mj {
namespace {

using Mode = QuickRechargeAlertLayer::PayMode;

class QuickRechargeAlertLayerTest : public testsupport::PayOfferFixture {
 protected:
  void SetUp() override {
    PayOfferFixture::SetUp();
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    // Storing the empty table replaces whatever parameters lay under that key, so a test begins
    // with no switch set.
    online_ = pf::Table::object();
    setValue(kTestConfig, online_);
  }
  // Developer values of the online parameters.
  void setOnline(const char* key, const std::string& value) {
    // Keys pile up in online_ and the whole table is stored again, so a value set for one case of
    // a loop stays for the next until it is overwritten.
    online_[key] = value;
    setValue(kTestConfig, online_);
  }
  // The row of that id filled for the goods as the openers fill it.
  static pf::Table row(int id, const GoodsData& offered) {
    // The id must have a row, because the result is dereferenced directly.
    const auto alerts = gMgr().getAlertManager();
    return *alerts->getAlertData(id, {{"price", offered.getRichPriceString()},
                                      {"goodsName", offered.getName()},
                                      {"giftDesc", offered.getGiftDesc()},
                                      {"firstGiftDesc", offered.getFirstGiftDesc()},
                                      {"allGiftDesc", alerts->getAllGiftDesc(offered.getGiftDesc(), offered.getFirstGiftDesc())}});
  }
  // The row of that id without buttons, so that the goods and the switches choose the pay control.
  static pf::Table rowWithoutButtons(int id, const GoodsData& offered) {
    // The class name is needed here: the new variable already hides the function of the same name
    // inside its own initializer.
    pf::Table row = QuickRechargeAlertLayerTest::row(id, offered);
    for (const char* field : {"leftBtnTitle", "leftBtnType", "rightBtnTitle", "rightBtnType"}) row.erase(field);
    return row;
  }
  QuickRechargeAlertLayerPtr open(const pf::Table& row, const std::shared_ptr<GoodsData>& offered,
                                  const std::string& reason = "金币不足") {
    // The dialog id is taken from the row itself, so the id and the texts cannot disagree; a row
    // without an id gives 0.
    auto dialog = QuickRechargeAlertLayer::create({row.value("id", 0), {{"alertInfo", row}, {"reason", reason}}, offered});
    alerts().pushAlertLayer(dialog);
    return dialog;
  }
  // An empty payTypes list makes goods that nothing can pay for, which is the way to the contact
  // line. The goods' own id is gold whatever the item lines are.
  static std::shared_ptr<GoodsData> offer(std::vector<int> payTypes, int itemLines = 1) {
    pf::Table items = pf::Table::array();
    const int ids[] = {ItemId::kGold, ItemId::kDiamond, ItemId::kHeart, ItemId::kBean, ItemId::kExp, ItemId::kArenaPoint};
    // Three lines give 1000 gold, 2000 diamonds and 3000 hearts. The index wraps after six, so a
    // seventh line would be gold again, with a count of 7000.
    for (int i = 0; i < itemLines; ++i) items.push_back({{"id", ids[i % 6]}, {"count", 1000 * (i + 1)}});
    auto made = goods(ItemId::kGold, items);
    made->setSupportPayTypeList(std::move(payTypes));
    return made;
  }

  // Mirrors what is stored under kTestConfig; change it through setOnline, or the dialog does not
  // see the new value.
  pf::Table online_;
};

// The cases fix an order of precedence. Titles in the row win even when the goods have no pay
// types; without titles, missing pay types lead to the contact line although the switch is on;
// only then does the switch decide between the buttons and the picker.
TEST_F(QuickRechargeAlertLayerTest, ThePayControlIsChosenOnceFromTheRowTheSwitchAndTheGoods) {
  struct Case {
    const char* name;
    bool rowButtons;
    bool buttonSwitch;
    std::vector<int> payTypes;
    Mode mode;
    const char* left;
    const char* right;
    bool closeButton;
  } cases[] = {
      {"row titles win over the switch", true, false, {2}, Mode::Buttons, "取消", "立即购买", true},
      {"row titles win over missing pay types", true, false, {}, Mode::Buttons, "取消", "立即购买", true},
      {"switch on, no cancel title", false, true, {2}, Mode::Buttons, "", "购   买", true},
      {"switch off", false, false, {2, 4}, Mode::Picker, "", "", true},
      {"nothing to pay with", false, true, {}, Mode::Contact, "", "", true},
  };
  for (const Case& c : cases) {
    // Written on each pass, off as well as on, because the value of the previous case would
    // otherwise still hold.
    setOnline(kConfigPayIsUseButtonMode, c.buttonSwitch ? "true" : "false");
    const auto offered = offer(c.payTypes);
    const auto dialog = open(c.rowButtons ? row(AlertId::kGoldNotEnough, *offered)
                                          : rowWithoutButtons(AlertId::kGoldNotEnough, *offered),
                             offered);
    EXPECT_EQ(dialog->getPayMode(), c.mode) << c.name;
    EXPECT_EQ(dialog->getLeftTitle(), c.left) << c.name;
    EXPECT_EQ(dialog->getRightTitle(), c.right) << c.name;
    // The first character of an empty title is the terminating zero, so an empty title expects no
    // button at all, not a button without text.
    EXPECT_EQ(dialog->getLeftButton() != nullptr, *c.left != 0) << c.name;
    EXPECT_EQ(dialog->getRightButton() != nullptr, *c.right != 0) << c.name;
    EXPECT_EQ(dialog->getFrameNode()->getCloseBtn() != nullptr, c.closeButton) << c.name;
    EXPECT_EQ(dialog->getPicker() != nullptr, c.mode == Mode::Picker) << c.name;
    EXPECT_EQ(dialog->getContactButton() != nullptr, c.mode == Mode::Contact) << c.name;
    if (c.mode == Mode::Picker) {
      EXPECT_FALSE(dialog->getShowPayTypeListOfPicker().empty()) << c.name;
    }
    // The dialog is ended and the clock moved on before the next case pushes its own, so dialogs
    // do not stack up.
    dialog->hide(false);
    step(0.1f);
  }
}

// The counterpart of the case without a cancel title above: there a single button stands beside
// the close button, here the cancel button takes over the refusing.
TEST_F(QuickRechargeAlertLayerTest, ACancelTitleGivesTwoButtonsAndTakesTheCloseButtonAway) {
  setOnline(kConfigPayIsUseButtonMode, "true");
  setOnline(kConfigPayCancelTitle, "再想想");
  const auto offered = offer({2});
  const auto dialog = open(rowWithoutButtons(AlertId::kQuickChargeGold, *offered), offered);
  ASSERT_NE(dialog->getLeftButton(), nullptr);
  ASSERT_NE(dialog->getRightButton(), nullptr);
  EXPECT_EQ(dialog->getLeftTitle(), "再想想");
  EXPECT_EQ(dialog->getRightTitle(), "购   买");
  // Only the order from left to right is fixed, so the spacing may change freely.
  EXPECT_LT(dialog->getLeftButton()->getPositionX(), dialog->getRightButton()->getPositionX());
  EXPECT_EQ(dialog->getFrameNode()->getCloseBtn(), nullptr);
}

// Two and three lines fit without scrolling and six do not. With the icons switched off there is
// no grid, however many lines the goods have.
TEST_F(QuickRechargeAlertLayerTest, TheItemGridFollowsItsSwitchAndScrollsSidewaysForSixLines) {
  struct Case {
    const char* name;
    const char* showIcons;
    int lines;
    bool grid, scrolls;
  } cases[] = {
      {"two lines", "true", 2, true, false},
      {"three lines spread", "true", 3, true, false},
      {"six lines", "true", 6, true, true},
      {"icons off", "false", 6, false, false},
  };
  for (const Case& c : cases) {
    setOnline(kConfigPayIsShowIcon, c.showIcons);
    const auto offered = offer({2}, c.lines);
    const auto dialog = open(row(AlertId::kGoldNotEnough, *offered), offered);
    EXPECT_EQ(dialog->getGridView() != nullptr, c.grid) << c.name;
    // The case with the icons off has no grid to ask, and a missing grid in the other cases has
    // already failed above.
    if (dialog->getGridView()) {
      EXPECT_EQ(dialog->getGridView()->getCellNumber(), c.lines) << c.name;
      EXPECT_EQ(dialog->getGridView()->isScrollEnabled(), c.scrolls) << c.name;
    }
    dialog->hide(false);
    step(0.1f);
  }
  // The arguments are the number of cells and the width at hand. Two cells take 2 * 198 = 396 of
  // 524. Three at that spacing would need 594, so the grid keeps to 524 instead.
  EXPECT_FLOAT_EQ(PayAlertParts::gridLayout(2, 524).width, 2 * (108 + 90)) << "as wide as its cells";
  EXPECT_FLOAT_EQ(PayAlertParts::gridLayout(3, 524).width, 524) << "spread over the width";
  EXPECT_FLOAT_EQ(PayAlertParts::gridLayout(6, 524).leftMargin, -25);
}

// Follows one dialog through its three events: shown as soon as it opens, the button as soon as it
// is pressed, and the duration only after the clock has run on. The size checks also make sure
// that none of them is sent twice.
TEST_F(QuickRechargeAlertLayerTest, ItReportsItselfShownItsButtonsAndTwelveSecondsOnScreen) {
  const auto offered = offer({2});
  const auto dialog = open(row(AlertId::kGoldNotEnough, *offered), offered, "金币不足");
  const auto shown = events(kLEPayAlertShowed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("金币不足"), std::string::npos) << shown[0];
  run(12);
  // Calls the handler that the frame's close button reports to, so no touch position is needed.
  dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
  const auto pressed = events(kLEPayAlertButtonClicked);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_NE(pressed[0].find("关闭"), std::string::npos) << pressed[0];
  run(0.3f);
  const auto durations = events(kLEAlertDuration);
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_NE(durations[0].find("快充;12"), std::string::npos) << durations[0];
}

// Without a picker the statistics name the recommended pay type as the list of pay types shown.
TEST_F(QuickRechargeAlertLayerTest, WithoutAPickerTheShownPayTypesAreTheRecommendedOne) {
  const auto fieldsOf = [](const std::string& label) { return Utils::split(label, ';'); };
  // The goods of the first case support 2 and 4 and those of the second support nothing, so a lone
  // 4 in the shown types can only come from the recommendation.
  offers_->recommended = 4;
  struct Case {
    const char* name;
    bool rowButtons;
    std::vector<int> payTypes;
  } cases[] = {{"row buttons", true, {2, 4}}, {"contact line", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto offered = offer(c.payTypes);
    const pf::Table shownRow = c.rowButtons ? row(AlertId::kGoldNotEnough, *offered)
                                            : rowWithoutButtons(AlertId::kGoldNotEnough, *offered);
    const auto dialog = open(shownRow, offered);
    ASSERT_TRUE(dialog->getShowPayTypeListOfPicker().empty());
    // The shown event: ...;reason;goods;recommended;shown types;first gift;...
    const auto shown = fieldsOf(events(kLEPayAlertShowed).back());
    // Fields are counted from the reason, which leaves the leading ones free to change. If the
    // reason is missing, the index equals the size and the assertion below stops the test before a
    // field is read out of range.
    const auto reasonAt = std::find(shown.begin(), shown.end(), "金币不足") - shown.begin();
    ASSERT_LT(reasonAt + 3, static_cast<long>(shown.size())) << events(kLEPayAlertShowed).back();
    EXPECT_EQ(shown[reasonAt + 2], "4");
    EXPECT_EQ(shown[reasonAt + 3], "4") << events(kLEPayAlertShowed).back();
    dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
    // The button event: ...;reason;goods;button;recommended;shown types;...
    const auto pressed = fieldsOf(events(kLEPayAlertButtonClicked).back());
    const auto pressedReasonAt = std::find(pressed.begin(), pressed.end(), "金币不足") - pressed.begin();
    // One field further than in the shown event, because the button's name stands between the
    // goods and the recommended type.
    ASSERT_LT(pressedReasonAt + 4, static_cast<long>(pressed.size())) << events(kLEPayAlertButtonClicked).back();
    EXPECT_EQ(pressed[pressedReasonAt + 2], "关闭");
    EXPECT_EQ(pressed[pressedReasonAt + 4], "4") << events(kLEPayAlertButtonClicked).back();
    dialog->hide(false);
    step(0.1f);
  }
}

// Some ids put their own reason in place of the given one, as beans do with "别处". Gold and the two
// private room ids keep a given reason and fall back to their own text only when it is empty. For
// diamonds just the fallback is covered.
TEST_F(QuickRechargeAlertLayerTest, TheRightButtonBuysWithTheReasonOfItsDialogId) {
  struct Case {
    int id;
    const char* given;
    const char* paidWith;
  } cases[] = {
      {AlertId::kBeanNotEnough, "别处", "金豆不足"},
      {AlertId::kGoldNotEnough, "竞技场-邀请组队", "竞技场-邀请组队"},
      {AlertId::kGoldNotEnough, "", "金币不足"},
      {AlertId::kDiamondNotEnough, "", "钻石不足"},
      {AlertId::kOnlineDownRoom, "x", "常规-联机降场快充"},
      {AlertId::kSingleBroke, "x", "常规-单机破产快充"},
      {AlertId::kQuickChargeGold, "x", "快速购买-加金币"},
      {AlertId::kXueZhanBroke, "竞技场-认输", "联机-认输"},
      {AlertId::kReferencBillingPointPackage, "商城确认", "商城"},
      {AlertId::kPrivateHeartNoEnough, "牌友房-体力不足", "牌友房-体力不足"},
      {AlertId::kPrivateHeartNoEnough, "", "私人房体力不足"},
      {AlertId::kPrivateDiamondNoEnough, "牌友房-钻石不足", "牌友房-钻石不足"},
      {AlertId::kPrivateDiamondNoEnough, "", "私人房钻石不足"},
  };
  offers_->recommended = 2;
  for (const Case& c : cases) {
    // The recorder outlives a case, so it is cleared for the count of one and the first entry to
    // mean this purchase.
    pays_->paid.clear();
    const auto offered = offer({2});
    const auto dialog = open(row(c.id, *offered), offered, c.given);
    dialog->rightOnClicked();
    ASSERT_EQ(pays_->paid.size(), 1u) << c.id;
    EXPECT_EQ(pays_->paid[0].second, c.paidWith) << c.id;
    EXPECT_TRUE(dialog->getHiding()) << c.id;
    step(0.2f);
    // Empties the alert stack, so that the dialog of the next id is pushed on a clean one.
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

TEST_F(QuickRechargeAlertLayerTest, APickedPayTypePaysUnlessTheDeviceCannotUseIt) {
  const auto offered = offer({2, 4});
  // No switch is stored in this test and the picker is still expected, so an unset button switch
  // counts as off.
  const auto dialog = open(rowWithoutButtons(AlertId::kQuickChargeGold, *offered), offered, "快速购买-加金币");
  ASSERT_NE(dialog->getPicker(), nullptr);
  // Set after the dialog is open: the picker already offers type 4, and the refusal has to come at
  // the moment of the press.
  pays_->unusable = {4};
  PayTypeData unusable;
  unusable.setId(4);
  unusable.setName("银联");
  dialog->payTypePickerCellDidClicked(*dialog->getPicker(), unusable);
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_FALSE(dialog->getHiding()) << "the dialog stays with the toast";
  PayTypeData usable;
  usable.setId(2);
  usable.setName("支付宝");
  dialog->payTypePickerCellDidClicked(*dialog->getPicker(), usable);
  ASSERT_EQ(pays_->paid.size(), 1u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(pays_->paid[0], (std::pair<int, std::string>{2, "快速购买-加金币"})) << "the reason without a suffix";
  EXPECT_TRUE(dialog->getHiding());
}

// The table's surrender offer of goods 41 in single play.
struct SurrenderSeats : SeatManager {
  // Gives 41 for whatever argument it is asked with.
  int getGiveUpRechargeGoodsId(int) const override { return 41; }
};
struct SurrenderGoods : GoodsManager {
  std::shared_ptr<GoodsData> offered;
  // Any other id finds no goods, so an opener that asks for the wrong ones does not get this
  // offer.
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return id == 41 ? offered : nullptr; }
};

TEST_F(QuickRechargeAlertLayerTest, ASurrenderOfferPressesItsLeftButtonAtEightSeconds) {
  // Both managers are replaced before the opener runs, because the offer is found through them.
  replace<SurrenderSeats, SeatManager>(kSeatManagerPath);
  replace<SurrenderGoods, GoodsManager>(kGoodsManagerPath)->offered = offer({2});
  // The cast gives null both when no alert was opened and when it is of another type; the
  // assertion below catches either.
  const auto dialog = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
      TableAlertOpeners(alerts()).showSurrenderAlert(pf::Table{{"roomId", 7}, {"modeType", kGameSingleMode}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kSingleXueZhanBroke);
  // 7.9 s and then 8.1 s enclose the eighth second with a tenth on each side, so small errors in
  // the summed clock do not matter.
  run(7.9f);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_EQ(purchasesCancelled_, 0);
  run(0.2f);
  EXPECT_TRUE(dialog->getHiding()) << "refused for the player";
  EXPECT_EQ(purchasesCancelled_, 1);
}

// Offline the addresses name no host: the beans of a broke offer show the catalogue's picture that
// the client ships, not the picture of a failed download.
TEST_F(QuickRechargeAlertLayerTest, TheGoodsPictureTheClientShipsIsDrawnFromThePackage) {
  setOnline(kConfigPayIsShowIcon, "true");
  // Built with goods and not with offer, whose first line is gold; the pay type therefore has to
  // be set by hand on the next line.
  auto offered = goods(ItemId::kBean, pf::Table::array({{{"id", ItemId::kBean}, {"count", 66000}}}));
  offered->setSupportPayTypeList({2});
  const auto dialog = open(row(AlertId::kGoldNotEnough, *offered), offered);
  run(0.5f);
  ASSERT_NE(dialog->getGridView(), nullptr);
  // The goods have a single item, so index 1 is the first cell: this grid counts from one.
  const auto cell = dialog->gridCellAtIndex(*dialog->getGridView(), 1);
  ASSERT_NE(cell, nullptr);
  std::shared_ptr<ItemNode> icon;
  for (const auto& child : cell->getChildren()) {
    if (auto item = std::dynamic_pointer_cast<ItemNode>(child)) icon = item;
  }
  ASSERT_NE(icon, nullptr);
  testsupport::PayIconCache::settle();  // the picture is read in the background
  const auto& sprite = icon->getIconImage()->getSprite();
  // Each link is tested before the next is followed, since the key is read through all of them
  // below.
  ASSERT_TRUE(sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getTexture());
  // Compares the end of the key only, so the folder in front of it does not matter.
  EXPECT_TRUE(sprite->getSpriteFrame()->getTexture()->key().ends_with("image/icon/icon_item_jindou.jpg"))
      << sprite->getSpriteFrame()->getTexture()->key();
  testsupport::screenshotWithAllArt("quick_recharge_broke_beans");
}

// Makes pictures of both layouts and expects nothing by itself. The picker comes first because the
// button switch is still unset then.
TEST_F(QuickRechargeAlertLayerTest, ScreenshotsInPickerAndInButtonMode) {
  const auto offered = offer({2, 4, 8}, 3);
  offered->setGiftDesc("10%");
  testsupport::PayIconCache icons;
  const auto picker = open(rowWithoutButtons(AlertId::kQuickChargeGold, *offered), offered, "快速购买-加金币");
  run(0.5f);
  // Without this wait the screenshot could be taken before the icons have been read.
  testsupport::PayIconCache::settle();
  testsupport::screenshotWithAllArt("quick_recharge_picker");
  picker->hide(false);
  step(0.1f);
  setOnline(kConfigPayIsUseButtonMode, "true");
  setOnline(kConfigPayCancelTitle, "再想想");
  const auto twoLines = offer({2}, 2);
  const auto buttons = open(rowWithoutButtons(AlertId::kGoldNotEnough, *twoLines), twoLines);
  run(0.5f);
  testsupport::screenshotWithAllArt("quick_recharge_buttons");
}

// The purchase texts name each gift once: goods that give no gift say so by naming none; a first
// purchase's extra and a gift come in through the combined note.
TEST_F(QuickRechargeAlertLayerTest, PurchaseTextsNameEachGiftOnce) {
  struct Case {
    int goodsId;
    const char* after;  // what follows "即可购买"
  };
  // The text is the goods' name followed by the combined note: none for 200, a first purchase's
  // extra for 202, and a gift for 501.
  const Case cases[] = {{200, "3000金币"},
                        {202, "25000金币,首次购买额外赠送25000金币"},
                        {501, "财神降临,并赠送90000金币"}};
  testsupport::PayIconCache icons;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goodsId);
    // Here the goods come from the manager's catalogue by id, because their real names and gift
    // texts are what is tested.
    const auto offered = gMgr().getGoodsManager()->getGoodsWithId(c.goodsId);
    ASSERT_NE(offered, nullptr);
    for (int id : {AlertId::kReferencBillingPointPackage, AlertId::kQuickChargeGold}) {
      auto dialog = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(
          PayAlertOpeners(alerts()).showQuickRechargeAlertWithConfigId(id, offered, "商城"));
      ASSERT_NE(dialog, nullptr);
      const std::string msg = dialog->getMessageLabel()->getString().value_or("");
      const std::string line = "只需花" + offered->getRichPriceString() + "即可购买" + c.after;
      // The line has to close the message, so a gift named once more after it would fail the test.
      EXPECT_TRUE(msg.ends_with("\n" + line)) << msg;
      if (c.goodsId == 202 && id == AlertId::kReferencBillingPointPackage) {
        run(0.5f);
        testsupport::PayIconCache::settle();
        testsupport::screenshotWithAllArt("purchase_confirmation_first_gift");
      }
      dialog->hide(false);
      step(0.1f);
    }
  }
}

}  // namespace
}  // namespace mj
