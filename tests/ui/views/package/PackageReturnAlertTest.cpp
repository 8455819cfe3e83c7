// The returning player's gift: the opening tab, the tab list, the claim, the recharge page's
// buy button and prices, the countdown and the closing.
#include "ui/views/package/PackageReturnAlertLayer.h"

#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "support/Screenshot.h"
#include "ui/controllers/ScreenContents.h"
#include "support/Tap.h"
#include "services/configs/ItemIdConfig.h"
#include "ui/uikit/ItemNode.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/pay/PayOfferFixture.h"

namespace mj {
namespace {

using testsupport::tap;

// The first item icon under the node, depth first.
const ItemNode* firstItemIcon(const pf::Node& node) {
  if (auto* icon = dynamic_cast<const ItemNode*>(&node)) return icon;
  for (const auto& child : node.getChildren()) {
    if (const ItemNode* found = firstItemIcon(*child)) return found;
  }
  // Null means that no icon exists anywhere below; callers have to check before they use the
  // result.
  return nullptr;
}

// Counts the claims and sends nothing; the answer comes from the test itself, so the state between
// request and answer can be looked at.
struct ReturnPackages : PackageManager {
  int claims = 0;
  void requestHuiGuiGetSignAward(std::optional<int>) override { ++claims; }
};

// Knows a single pack: another id, or a pack not yet set, yields null.
struct ReturnGoods : GoodsManager {
  std::shared_ptr<GoodsData> pack;
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return pack && pack->getId() == id ? pack : nullptr; }
};

class PackageReturnAlertTest : public testsupport::PayOfferFixture {
 protected:
  void SetUp() override {
    PayOfferFixture::SetUp();
    offers_->recommended = 2;  // paid at once, without the pay-type dialog
    packages_ = replace<ReturnPackages, PackageManager>(kPackageManagerPath);
    goods_ = replace<ReturnGoods, GoodsManager>(kGoodsManagerPath);
    // The id has to match the gid in the chargeInfo of record(), or the recharge page would ask
    // for goods that this manager does not know.
    goods_->pack = std::make_shared<GoodsData>(527, 0);
    goods_->pack->setPrice(30);
    goods_->pack->setItems(lines({{ItemId::kGold, 300000}, {ItemId::kDiamond, 30}}));
    goods_->pack->setSupportPayTypeList({2});
    // Keeps the pid of each closing event in order, so a doubled event shows up as a second
    // element; an event without a pid would be kept as 0.
    regMsg(this, [this](const std::string&, const BusPayload& event) { closed_.push_back(event.data.value("pid", 0)); },
           EVENT_PACKAGE_ALERT_CLOSED);
  }
  static std::int64_t now() { return static_cast<std::int64_t>(appServices().getCurrentTime()); }
  // Builds the server's record, one day per state: 2 is claimed, 1 claimable, 0 neither. Day n
  // holds n times 5000 gold, so day 3 has 15000. The end defaults to 0, so a test that needs a
  // running event passes a later one.
  static pf::Table record(int today, std::vector<int> states, int didBuy = 0, std::int64_t end = 0) {
    pf::Table days = pf::Table::array();
    for (std::size_t i = 0; i < states.size(); ++i) {
      days.push_back({{"id", static_cast<int>(i) + 1}, {"didAward", states[i]},
                      {"items", lines({{ItemId::kGold, 5000 * static_cast<long long>(i + 1)}})}});
    }
    // Two recharge packs are configured and chargeInfo names 527, the second, so the page has to
    // go by gid and not by position. The second button title is the one for a pack already bought.
    return {{"today", today}, {"awardList", days}, {"endTimestamp", end},
            {"chargeInfo", pf::Table::array({{{"gid", 527}, {"didBuy", didBuy}}})},
            {"huiGuiChargeConfig", pf::Table::array({{{"gid", 526}, {"oldPrice", 98}, {"buttonTitle1", "立即获得"}, {"buttonTitle2", "已购买"}},
                                                     {{"gid", 527}, {"oldPrice", 198}, {"buttonTitle1", "立即获得"}, {"buttonTitle2", "已购买"}}})}};
  }
  std::shared_ptr<PackageReturnAlertLayer> open(const pf::Table& info) {
    auto dialog = std::dynamic_pointer_cast<PackageReturnAlertLayer>(
        alerts().openView("PackageReturnAlertLayer", {std::nullopt, {{"huiGuiInfo", info}}, nullptr}, true));
    settle();
    return dialog;
  }
  // The pay-dialog-shown statistics of the recharge page queued so far.
  static std::size_t shownStats() {
    // The statistics pile up during a test, so callers compare with a count taken earlier and do
    // not expect a fixed number.
    std::size_t count = 0;
    for (const std::string& label : events(kLEPayAlertShowed)) count += label.find("回归礼包—充值大回馈") != std::string::npos;
    return count;
  }

  std::shared_ptr<ReturnPackages> packages_;
  std::shared_ptr<ReturnGoods> goods_;
  std::vector<int> closed_;
};

TEST_F(PackageReturnAlertTest, TheOpeningTab) {
  struct Case {
    const char* what;
    int today;
    std::vector<int> states;
    int tab;
  };
  // One claimable day opens the gold page; without one the recharge page opens, whether or not
  // today has been claimed.
  const Case cases[] = {
      {"day 2 claimable", 2, {2, 1, 0, 0, 0}, PackageReturnAlertLayer::kGoldTab},
      {"today claimed, nothing claimable", 2, {2, 2, 0, 0, 0}, PackageReturnAlertLayer::kRechargeTab},
      {"nothing claimable, today not claimed", 3, {2, 2, 0, 0, 0}, PackageReturnAlertLayer::kRechargeTab},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(record(c.today, c.states, 0, now() + 3600));
    ASSERT_TRUE(dialog);
    const bool recharge = c.tab == PackageReturnAlertLayer::kRechargeTab;
    EXPECT_EQ(dialog->getTabMenu()->getSelectedTabId(), c.tab);
    // The page, its visibility and the marked tab are separate states that have to agree, so each
    // is checked on both sides.
    EXPECT_EQ(dialog->getShownPage() == dialog->getRechargeNode().get(), recharge);
    EXPECT_EQ(dialog->getRechargeNode()->isVisible(), recharge);
    EXPECT_EQ(dialog->getGoldNode()->isVisible(), !recharge);
    ASSERT_EQ(dialog->getTabMenu()->getCells().size(), 2u);
    EXPECT_EQ(dialog->getTabMenu()->getCells()[1]->getSelected(), recharge);
    EXPECT_EQ(dialog->getTabMenu()->getCells()[0]->getSelected(), !recharge);
    if (!recharge) {
      // Until the downloaded gold icon arrives each day shows the packaged gold picture, not an empty frame.
      for (const pf::NodePtr& cell : dialog->getGoldNode()->getDayCells()) {
        const ItemNode* icon = firstItemIcon(*cell);
        // Stops before a null icon would be used on the next line.
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->getIconImage()->getDefaultSpriteName(), ItemIconBase::packagedPictureOf(ItemId::kGold));
      }
    }
    testsupport::screenshot(recharge ? "returning_player_recharge" : "returning_player_gold");
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
}

TEST_F(PackageReturnAlertTest, TabsSwitchOnlyToAnotherTab) {
  // Day 1 is claimable, so the dialog opens on the gold tab and the first tap hits the tab already
  // selected.
  auto dialog = open(record(1, {1, 0, 0}, 0, now() + 3600));
  auto& menu = *dialog->getTabMenu();
  const std::size_t before = shownStats();
  tap(*menu.getCells()[0]);
  EXPECT_EQ(shownStats(), before) << "the selected tab again: nothing";
  EXPECT_EQ(dialog->getShownPage(), dialog->getGoldNode().get());
  for (int round = 1; round <= 2; ++round) {
    tap(*menu.getCells()[1]);
    EXPECT_EQ(dialog->getShownPage(), dialog->getRechargeNode().get());
    // Each switch to the recharge page reports once, the second time as well. The exact total also
    // shows that going back to the gold page reports nothing.
    EXPECT_EQ(shownStats(), before + round);
    tap(*menu.getCells()[0]);
    EXPECT_EQ(dialog->getShownPage(), dialog->getGoldNode().get());
  }
}

TEST_F(PackageReturnAlertTest, TheClaimButton) {
  struct Case {
    const char* what;
    int today;
    std::vector<int> states;
    bool enabled;
    const char* disabledTitle;
  };
  // Only a claimed today turns the button off, and its title depends on whether a later day
  // remains: today 3 of 3 is finished, today 2 of 3 says to come back tomorrow. State 0 for today
  // leaves the button on.
  const Case cases[] = {
      {"last day claimed", 3, {2, 2, 2}, false, "已领完"},
      {"earlier day claimed", 2, {2, 2, 0}, false, "明日再领"},
      {"today not claimable", 2, {2, 0, 0}, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(record(c.today, c.states, 0, now() + 3600));
    const auto& claim = *dialog->getGoldNode()->getClaimButton();
    EXPECT_EQ(claim.getEnabled(), c.enabled);
    // The enabled case has no disabled title to compare.
    if (c.disabledTitle) {
      EXPECT_EQ(claim.getTitleForState(kDisabledButtonState).value_or(""), c.disabledTitle);
    }
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
  // A claim on the last day: the request, then the answer turns the title to "已领完".
  auto dialog = open(record(3, {2, 2, 1}, 0, now() + 3600));
  // Selects the gold tab through the menu's callback, so the claim button is on the shown page
  // when it is tapped.
  dialog->tabMenuDidSelectedTab(*dialog->getTabMenu(), PackageReturnAlertLayer::tabRows()[0]);
  const auto& claim = *dialog->getGoldNode()->getClaimButton();
  tap(claim);
  EXPECT_EQ(packages_->claims, 1);
  EXPECT_FALSE(claim.getEnabled());
  // Between the request and its answer the title is the one for tomorrow, even on the last day;
  // only an answer with code 200 brings the final one, and the 500 below leaves it as it is.
  EXPECT_EQ(claim.getTitleForState(kDisabledButtonState).value_or(""), "明日再领");
  sendMsg(EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO, BusPayload(pf::Table{{"code", 500}, {"data", pf::Table::object()}}));
  EXPECT_EQ(claim.getTitleForState(kDisabledButtonState).value_or(""), "明日再领");
  sendMsg(EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO,
          BusPayload(pf::Table{{"code", 200}, {"data", {{"items", lines({{ItemId::kGold, 15000}})}}}}));
  EXPECT_EQ(claim.getTitleForState(kDisabledButtonState).value_or(""), "已领完");
  // Index 2 is day 3, the day just claimed, which is now greyed.
  EXPECT_EQ(dialog->getGoldNode()->getDayCells()[2]->getColor(), pf::Color3B(173, 173, 173));
}

TEST_F(PackageReturnAlertTest, TheRechargePage) {
  // The price is drawn as pictures in a fixed order: currency sign, one picture per digit from the
  // left, then the unit; 198 gives 1, 9, 8 between the two.
  EXPECT_EQ(PackageReturnRechargeNode::oldPriceMarkup(198),
            "<img src='#fonts_yj_num_yj.png' scale=0.9 /><img src='#fonts_yj_num_1.png' scale=0.9 />"
            "<img src='#fonts_yj_num_9.png' scale=0.9 /><img src='#fonts_yj_num_8.png' scale=0.9 />"
            "<img src='#fonts_yj_num_yuan.png' scale=0.9 />");
  auto bought = open(record(1, {2}, 1, now() + 3600));
  const auto& done = *bought->getRechargeNode()->getBuyButton();
  EXPECT_FALSE(done.getEnabled());
  EXPECT_EQ(done.getTitleForState(kDisabledButtonState).value_or(""), "已购买");
  alerts().popAllAlertLayer(false);
  run(0.1f);

  // Day 1 is already claimed, so the dialog opens on the recharge page and its buy button can be
  // tapped at once.
  auto dialog = open(record(1, {2}, 0, now() + 3600));
  auto& page = *dialog->getRechargeNode();
  ASSERT_TRUE(page.getOldPriceLabel());
  // One button for each item of the pack: gold and diamonds.
  EXPECT_EQ(page.getItemButtons().size(), 2u);
  const auto& buy = *page.getBuyButton();
  tap(buy);
  ASSERT_EQ(pays_->paid.size(), 1u);
  EXPECT_EQ(pays_->paid[0].second, "回归礼包--回馈");
  EXPECT_FALSE(buy.getEnabled());
  // The cancel names pack 526, so the payment of 527 is still under way and the button stays off.
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(std::make_shared<GoodsData>(526, 0))));
  EXPECT_FALSE(buy.getEnabled());
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(goods_->pack)));
  EXPECT_TRUE(buy.getEnabled());
  // The success status alone marks the pack as bought: the data table is empty, yet the title
  // changes.
  sendMsg(EVENT_UPDATE_HUIGUI, BusPayload(pf::Table{{"status", OrderStatus::kPaySucceeded}, {"data", pf::Table::object()}}));
  EXPECT_FALSE(buy.getEnabled());
  EXPECT_EQ(buy.getTitleForState(kDisabledButtonState).value_or(""), "已购买");
}

TEST_F(PackageReturnAlertTest, AfterTheCountdownABuyOnlyToastsAndClosingAnnouncesOnce) {
  const std::int64_t end = now() + 2;
  auto dialog = open(record(1, {2}, 0, end));
  EXPECT_EQ(dialog->getCountDownLabel()->getString(), PackageReturnAlertLayer::getCountDownTxt(end));
  // rfind with position 0 gives 0 only if the text begins with the prefix.
  EXPECT_EQ(dialog->getCountDownLabel()->getString().rfind("活动结束剩余时间：", 0), 0u);
  while (now() <= end) step(0.05f);
  // Runs on for more than a full second past the end, so that a refresh made once a second has
  // come round.
  run(1.1f);
  EXPECT_EQ(dialog->getCountDownLabel()->getString(), "活动时间已过期！");
  EXPECT_TRUE(dialog->getRechargeNode()->getEnd());
  tap(*dialog->getRechargeNode()->getBuyButton());
  EXPECT_TRUE(pays_->paid.empty());
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), "亲爱的玩家活动已结束");
  // The button stays on after the end; it is the tap that is turned away, with a toast and without
  // a payment.
  EXPECT_TRUE(dialog->getRechargeNode()->getBuyButton()->getEnabled());
  dialog->frameNodeDidClickedClose(*dialog);
  // The second click falls on a dialog that is already closing and must not announce it again.
  dialog->frameNodeDidClickedClose(*dialog);
  run(0.2f);
  EXPECT_EQ(closed_, std::vector<int>{PackageIdConfig::kHuiGui});
  EXPECT_TRUE(alerts().getAlertArr().empty());
}

}  // namespace
}  // namespace mj
