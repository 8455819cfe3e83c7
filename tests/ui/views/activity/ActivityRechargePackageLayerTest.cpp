/*
 * Tests the recharge-package page inside a logged-in client: a single centred button or a pair,
 * the order results that turn the buttons to bought, the gold line, the gift row and the price
 * markup. Except where the activity centre itself is opened, the screen tests log in and then
 * mount the page in the running scene from a data table, either the package manager's own or one
 * composed here. Order results are sent as messages, so no payment has to run, and the purchase
 * test swaps in a pay manager that records what was started. The price test compares strings only
 * and needs no client.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Label.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityRechargePackageLayer.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "support/RecordingPays.h"

namespace mj::fixture {
namespace {

using testsupport::RecordingPays;

// A button may carry a rich label or a plain one, so both casts are tried. A button with neither
// gives an empty string, which lets a title check fail with a readable message instead of
// dereferencing null.
std::string titleOf(const VKButton& button) {
  if (const auto rich = std::dynamic_pointer_cast<RichLabel>(button.getLabel())) return rich->getString().value_or("");
  const auto label = std::dynamic_pointer_cast<pf::Label>(button.getLabel());
  return label ? label->getString() : std::string();
}

class FirstChargePageTest : public ActivityScreenFixture {
 protected:
  void SetUp() override {
    ActivityScreenFixture::SetUp();
  }
  // Builds the page by its registered view name, so the registration is exercised along with the
  // page. A scene must already be running, which is why tests call logInOnPlainScreen first. The
  // result is null when the view is missing or of another type, and callers assert on that.
  std::shared_ptr<ActivityRechargePackageLayer> openPage(const pf::Table& data) {
    const pf::Table params{{"size", {{"width", 821.5}, {"height", 471}}}, {"data", data}};
    auto page = std::dynamic_pointer_cast<ActivityRechargePackageLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ActivityRechargePackageLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 100);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
  // Two goods on sale: the pack's own and a second one for the right button.
  std::pair<int, int> twoGoods() {
    // Takes the first two goods with a price above zero. With fewer than two the result is the
    // pair 0, 0, never one real id and a zero, so callers need to check only the left id.
    std::vector<int> ids;
    for (const auto& [id, goods] : gMgr().getGoodsManager()->getGoodsDataDict())
      if (goods && goods->getRmb() > 0 && ids.size() < 2) ids.push_back(id);
    return ids.size() == 2 ? std::make_pair(ids[0], ids[1]) : std::make_pair(0, 0);
  }
  // A two-button record whose goods carries the gift items given.
  pf::Table twoButtonData(int left, int right, const pf::Table& gifts) {
    // Not a catalogue id: the page takes this record as it is.
    const pf::Table goods{{"id", 0}, {"name", "首充礼包"}, {"rmb", 6}, {"items", gifts}};
    return {{"goodsData", goods},
            {"config", {{"leftGid", left}, {"rightGid", right}, {"leftBtnTitle", "话费购买"}, {"leftBtnType", kNewGreenButton},
                        {"rightBtnTitle", "半价购买"}, {"rightBtnType", kNewYellowButton}, {"cost", 68}}},
            {"isOnlyLeft", false},
            {"tipInfo", "使用<img src='image/offer/pay_icon_zhifubao_small.png' scale=1 />购买仅需半价"}};
  }
  // Stands in for the end of an order by sending the result message itself. The goods id and
  // status sit under the "data" key of the payload, and the page is expected to react to that
  // message alone.
  static void sendResult(int goodsId, int status) {
    sendMsg("kDidUpdateOrderResult", BusPayload(pf::Table{{"data", {{"goodsId", goodsId}, {"status", status}}}}));
  }
  // Replaces the pay manager with the recording one. The registered manager is cleared before the
  // new factory goes in, so that the next lookup yields a RecordingPays.
  void usePays() {
    gMgr().clearManager(kPayManagerPath);
    gMgr().registerFactory<RecordingPays, PayManager>(kPayManagerPath);
  }
  // Call usePays first: the cast is static and unchecked, so it is valid only while the registered
  // pay manager really is a RecordingPays.
  static std::vector<std::pair<int, std::string>> started() {
    return std::static_pointer_cast<RecordingPays>(gMgr().getPayManager())->started;
  }
};

TEST_F(FirstChargePageTest, WithoutTheTwoButtonFormOneCentredButtonBuysTheLeftGoods) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // This is the package manager's own record, not one composed by twoButtonData, so the test
  // follows what the model decides for this platform.
  const pf::Table data = gMgr().getPackageManager()->getRechargePackageData();
  ASSERT_TRUE(data.is_object());
  ASSERT_TRUE(data.value("isOnlyLeft", false)) << "the desktop has no phone-bill pay";
  auto page = openPage(data);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getRightButton(), nullptr);
  ASSERT_NE(page->getLeftButton(), nullptr);
  // The grid's x is its left edge, so adding half of the grid width gives the centre line on which
  // the lone button must stand.
  EXPECT_FLOAT_EQ(page->getLeftButton()->getPositionX(), page->getGrid()->getPositionX() + ActivityRechargePackageLayer::kGridWidth / 2);
  EXPECT_EQ(titleOf(*page->getLeftButton()), "购  买");
  EXPECT_EQ(page->getTip(), nullptr);
  testsupport::screenshot("first_charge_page_one_button");

  // The recorder goes in after the page was opened, so the page has to look up the pay manager
  // when the button is tapped. One fetched at opening would leave the recorded list empty.
  usePays();
  tapOn(*page->getLeftButton(), 0.2);
  const int left = data["config"].value("leftGid", 0);
  const std::vector<std::pair<int, std::string>> want = {{left, ActivityRechargePackageLayer::kBuyReason}};
  // The whole list is compared, so a second order from one tap fails just as a wrong goods id or
  // reason does.
  EXPECT_EQ(started(), want);
}

TEST_F(FirstChargePageTest, TheCentreShowsThePackOnItsTab) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto centre = openCentre(kPackagePackage);
  ASSERT_NE(centre, nullptr);
  frames(0.5);
  // Here the page comes from the centre's current content instead of openPage, which covers the
  // way from the tab id to the page.
  auto page = std::dynamic_pointer_cast<ActivityRechargePackageLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  testsupport::screenshot("first_charge_tab_in_centre");
}

TEST_F(FirstChargePageTest, OnlyAPaidResultForEitherGoodsTurnsBothButtonsToBought) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const auto [left, right] = twoGoods();
  ASSERT_NE(left, 0);
  // Ends as the last goods id that is neither button's, or stays 0 when the catalogue has no third
  // goods.
  int other = 0;
  for (const auto& [id, goods] : gMgr().getGoodsManager()->getGoodsDataDict())
    if (id != left && id != right) other = id;
  ASSERT_NE(other, 0);
  struct Case {
    const char* what;
    int goods;
    int status;
    bool bought;
  };
  // The first two cases each break one condition: the right goods with a failed status, then a
  // paid status with foreign goods. The last two show that payment for either button's goods is
  // enough to mark both.
  const Case cases[] = {{"failed left", left, OrderStatus::kPayFailed, false},
                        {"paid other goods", other, OrderStatus::kPaySucceeded, false},
                        {"paid left", left, OrderStatus::kPaySucceeded, true},
                        {"paid right elsewhere", right, OrderStatus::kPaySucceeded, true}};
  const pf::Table gifts = pf::Table::array({{{"id", 101}, {"count", 30000}, {"isGift", true}},
                                            {{"id", 201}, {"count", 2}, {"isGift", true}},
                                            {{"id", 3101}, {"count", 1}, {"isGift", true}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh page, since a page already turned to bought would hide what the next
    // result does.
    auto page = openPage(twoButtonData(left, right, gifts));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getRightButton(), nullptr);
    EXPECT_LT(page->getLeftButton()->getPositionX(), page->getRightButton()->getPositionX());
    if (c.goods == left && c.status == OrderStatus::kPayFailed) testsupport::screenshot("first_charge_page_two_buttons");
    // No frame runs between the message and the checks, so the buttons must change while the
    // message is being handled.
    sendResult(c.goods, c.status);
    for (const VKButtonPtr& button : {page->getLeftButton(), page->getRightButton()}) {
      EXPECT_EQ(button->getEnabled(), !c.bought);
      // Compares two truths, so an unbought button fails if it shows the bought title, and a
      // bought one fails if it does not.
      EXPECT_EQ(titleOf(*button) == ActivityRechargePackageLayer::kBoughtTitle, c.bought) << titleOf(*button);
    }
    page->removeFromParent();
  }
}

TEST_F(FirstChargePageTest, TheFirstGiftIsTheGoldLineAndTheOthersFillTheRow) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const auto [left, right] = twoGoods();
  ASSERT_NE(left, 0);
  const pf::Table gold = {{"id", 101}, {"count", 30000}, {"isGift", true}};
  auto single = openPage(twoButtonData(left, right, pf::Table::array({gold})));
  ASSERT_NE(single, nullptr);
  // With gold as the only gift, the gold line uses it up: no items remain and the grid has no
  // cells.
  EXPECT_TRUE(single->getItems().empty()) << "a single gift item is the gold line";
  EXPECT_EQ(single->getGrid()->getCellNumber(), 0);
  single->removeFromParent();

  auto page = openPage(twoButtonData(left, right, pf::Table::array({gold, {{"id", 201}, {"count", 2}, {"isGift", true}}})));
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->getItems().size(), 1u);
  EXPECT_EQ(page->getItems()[0]->getId(), 201);
  EXPECT_FALSE(page->getGrid()->isScrollEnabled()) << "one cell fits";
  // Grid cells are counted from 1 while getItems is indexed from 0, so cell 1 belongs to item 0.
  const pf::NodePtr cell = page->getGrid()->getCell(1);
  ASSERT_NE(cell, nullptr);
  tapOn(*cell, 0.3);
  EXPECT_NE(open<SignCellInfoLayer>(), nullptr) << "the item's detail popup";
}

// The gold line names the gold the pack gives: its first gift item, or, for goods that carry no
// gift item (the shipped first-charge goods), what one purchase gives; no gold at all, no line.
TEST_F(FirstChargePageTest, TheGoldLineNamesTheGoldThePackGives) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const auto [left, right] = twoGoods();
  ASSERT_NE(left, 0);
  struct Case {
    const char* what;
    pf::Table items;
    long long gold;  // 0: no gold line
  };
  // In the first case plain gold of 10000 stands before the gift of 30000, and 30000 is expected:
  // the gift item wins over list order, and the two are not added up to 40000. In the second there
  // is no gift, so the plain 36000 counts.
  const Case cases[] = {
      {"a gift item of gold", pf::Table::array({{{"id", 101}, {"count", 10000}}, {{"id", 101}, {"count", 30000}, {"isGift", true}}}),
       30000},
      {"gold without gift items", pf::Table::array({{{"id", 101}, {"count", 36000}}}), 36000},
      {"neither gold nor gifts", pf::Table::array({{{"id", 201}, {"count", 60}}}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table data = twoButtonData(left, right, pf::Table::array());
    data["goodsData"]["items"] = c.items;
    auto page = openPage(data);
    ASSERT_NE(page, nullptr);
    if (c.gold == 0) {
      EXPECT_EQ(page->getGoldLine(), nullptr);
    } else {
      ASSERT_NE(page->getGoldLine(), nullptr);
      // The expected text comes from the page's own goldMarkup, so this checks the amount chosen,
      // not how the markup is spelled.
      EXPECT_EQ(page->getGoldLine()->getString().value_or(""), ActivityRechargePackageLayer::goldMarkup(c.gold));
    }
    page->removeFromParent();
  }
  // The shipped pack of the desktop: goods whose gold is no gift item.
  const pf::Table shippedData = gMgr().getPackageManager()->getRechargePackageData();
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(shippedData["goodsData"].value("id", 0));
  ASSERT_NE(goods, nullptr);
  // These two assertions pin the branch under test. If the shipped goods gained a gift item or
  // lost their gold, the test would stop here instead of comparing against the wrong source.
  ASSERT_TRUE(goods->getGiftItemDataArr().empty());
  ASSERT_GT(goods->getGainGoldCount(false), 0);
  auto shipped = openPage(shippedData);
  ASSERT_NE(shipped, nullptr);
  ASSERT_NE(shipped->getGoldLine(), nullptr) << "never 0金币";
  EXPECT_EQ(shipped->getGoldLine()->getString().value_or(""), ActivityRechargePackageLayer::goldMarkup(goods->getGainGoldCount(false)));
  testsupport::screenshot("first_charge_page_gold_line");
}

TEST(FirstChargeLines, PricesInWholeYuanAndWithCents) {
  // A whole price of 6 becomes a lead picture, one digit picture and the yuan picture, with no
  // dot. For 0.5 only the presence of the dot and of the digit 5 is checked, not the full string.
  EXPECT_EQ(ActivityRechargePackageLayer::priceMarkup(6),
            "<img src='#first_charge_price_lead.png' scale=1 /><img src='#fonts_cz_num_6.png' scale=1 />"
            "<img src='#first_charge_yuan.png' scale=1 />");
  EXPECT_NE(ActivityRechargePackageLayer::priceMarkup(0.5).find("fonts_cz_num_dot.png"), std::string::npos);
  EXPECT_NE(ActivityRechargePackageLayer::priceMarkup(0.5).find("fonts_cz_num_5.png"), std::string::npos);
}

}  // namespace
}  // namespace mj::fixture
