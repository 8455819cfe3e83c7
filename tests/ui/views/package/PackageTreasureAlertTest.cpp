// The treasure bowl: its state from the bowl info, the strip's first day, collecting, buying and
// the ended offer.
#include "ui/views/package/PackageTreasureAlertLayer.h"

#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "support/Screenshot.h"
#include "ui/controllers/ScreenContents.h"
#include "support/Tap.h"
#include "ui/views/reward/GainAwardAlertLayer.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/pay/PayOfferFixture.h"

namespace mj {
namespace {

using Look = TreasureBowlAnims::Look;
using testsupport::tap;

// Counts the collect requests and answers none of them, so a test decides when the answer arrives
// and what it holds by sending EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO itself.
struct BowlPackages : PackageManager {
  int collects = 0;
  void requestJuBaoPenGetAward() override { ++collects; }
};

// Offers at most one goods and finds it only under its own id. With bowl empty every lookup gives
// null, which is how a test takes the goods off sale.
struct BowlGoods : GoodsManager {
  std::shared_ptr<GoodsData> bowl;
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return bowl && bowl->getId() == id ? bowl : nullptr; }
};

class PackageTreasureAlertTest : public testsupport::PayOfferFixture {
 protected:
  // The fakes take over their manager paths before any dialog opens, so each test starts with a
  // zero collect count and with the bowl's goods on sale. The goods supports pay type 2, the same
  // type the fixture recommends.
  void SetUp() override {
    PayOfferFixture::SetUp();
    offers_->recommended = 2;  // paid at once, without the pay-type dialog
    packages_ = replace<BowlPackages, PackageManager>(kPackageManagerPath);
    goods_ = replace<BowlGoods, GoodsManager>(kGoodsManagerPath);
    goods_->bowl = goods(ItemId::kGold, lines({{ItemId::kGold, 60000}}), true);
    goods_->bowl->setSupportPayTypeList({2});
  }
  // The app's clock cut down to whole seconds. End times are built from it, so now() + 3600 is an
  // hour ahead and now() - 1 has already passed.
  static std::int64_t now() { return static_cast<std::int64_t>(appServices().getCurrentTime()); }
  // Seven days of 10000 gold; the states of the days in order (later days 0).
  static pf::Table info(int didBuy, int today, std::vector<int> states, std::int64_t end) {
    pf::Table days = pf::Table::array();
    for (int day = 1; day <= 7; ++day) {
      // States are given from day 1 on and may stop early. {2, 2, 1} marks days 1 and 2 collected
      // and day 3 due, while days 4 to 7 get 0.
      const int state = day <= static_cast<int>(states.size()) ? states[day - 1] : 0;
      days.push_back({{"id", day}, {"didAward", state}, {"items", lines({{ItemId::kGold, 10000}})}});
    }
    // The button titles and messages are passed in the record's own config, so tests can check
    // exact texts such as buttonTitle4. Erasing the config key makes the dialog use the shipped
    // row instead.
    return {{"gid", 77}, {"didBuy", didBuy}, {"today", today}, {"awardList", days}, {"endTimestamp", end},
            {"config", {{"buttonTitle1", "立即激活"}, {"buttonTitle2", "马上领取"}, {"buttonTitle3", "明日再领"},
                        {"buttonTitle4", "已领完"}, {"msg1", "种金得金只需<div1 fontcolor=#ffff00>6元</div1>"},
                        {"msg2", "<div1 fontsize=20>连续7天每天领取10000金币</div1>"}}}};
  }
  // Opens the dialog by its registered name, with the record as data and no goods. The cast gives
  // null if another type comes back. The frames run afterwards let the opening finish before a
  // test reads positions or presses a button.
  std::shared_ptr<PackageTreasureAlertLayer> open(const pf::Table& record) {
    auto dialog = std::dynamic_pointer_cast<PackageTreasureAlertLayer>(
        alerts().openView("PackageTreasureAlertLayer", {std::nullopt, record, nullptr}, true));
    settle();
    run(0.5f);
    return dialog;
  }
  // A collected day is recognised by this exact grey tint; a cell of another colour counts as not
  // collected.
  static bool greyed(const pf::NodePtr& cell) { return cell->getColor() == pf::Color3B(173, 173, 173); }
  // Compares pointers, so a second dialog of the same type is not mistaken for the one asked
  // about.
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = alerts().getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }

  std::shared_ptr<BowlPackages> packages_;
  std::shared_ptr<BowlGoods> goods_;
};

// In the states, 1 is a day due and 2 a day collected. The first day in view follows today but
// stops at 6, so today 7 and today 9 both give 6. The last row also shows that a due day 7 can
// still be collected when today lies beyond the strip.
TEST_F(PackageTreasureAlertTest, TheBowlInfoGivesTheStateTheLookAndTheFirstDayInView) {
  using P = PackageTreasureAlertLayer;
  struct Case {
    const char* what;
    int didBuy, today;
    std::vector<int> states;
    int button;
    Look look;
    int firstDay;
    bool countDown;
  };
  const Case cases[] = {
      {"not bought", 0, 1, {}, P::BtnType_Activate, Look::kEmpty, 1, true},
      {"day 3 due", 1, 3, {2, 2, 1}, P::BtnType_Collect, Look::kFull, 3, false},
      {"day 3 collected", 1, 3, {2, 2, 2}, P::BtnType_Collected, Look::kHalf, 3, false},
      {"all collected", 1, 7, {2, 2, 2, 2, 2, 2, 2}, P::BtnType_Collected, Look::kHalf, 6, false},
      {"today past the days", 1, 9, {2, 2, 2, 2, 2, 2, 1}, P::BtnType_Collect, Look::kFull, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(info(c.didBuy, c.today, c.states, now() + 3600));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getBtnType(), c.button);
    EXPECT_TRUE(dialog->getButton(c.button)->isVisible());
    EXPECT_EQ(dialog->getButton(c.button)->getEnabled(), c.button != P::BtnType_Collected);
    // The glow may not exist at all, and a missing one counts as hidden. It must show on the two
    // buttons that can be pressed and not on the collected one.
    const auto& glow = dialog->getButtonGlow();
    EXPECT_EQ(glow && glow->isVisible(), c.button != P::BtnType_Collected);
    EXPECT_EQ(dialog->getBowl().getLook(), c.look);
    EXPECT_EQ(dialog->firstDayInView(), c.firstDay);
    EXPECT_EQ(dialog->getCountDownLabel()->isVisible(), c.countDown);
    const auto& cells = dialog->getDayCells();
    ASSERT_EQ(cells.size(), 7u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Uses the same default as info(): a day without a given state is 0 and must not be grey.
      const int state = i < c.states.size() ? c.states[i] : 0;
      EXPECT_EQ(greyed(cells[i]), state == 2) << i;
    }
    if (c.button == P::BtnType_Collect && c.today == 3) testsupport::screenshot("treasure_bowl_collect");
    // Each case needs its own dialog, so the last one is removed and a few frames pass before the
    // next opens.
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
}

// With the shipped config row, the two lines are centred across the panel and the title, the
// longest of them, ends a finger's width short of the close button on its line.
TEST_F(PackageTreasureAlertTest, TheShippedTitleIsCentredAndEndsClearOfTheCloseButton) {
  pf::Table record = info(0, 1, {}, now() + 600);
  record.erase("config");
  auto dialog = open(record);
  ASSERT_NE(dialog, nullptr);
  const auto& messages = dialog->getMessages();
  ASSERT_EQ(messages.size(), 2u);
  // Bounding boxes are in the parent's coordinates. The panel is therefore taken as the close
  // button's parent, and the messages can be measured against its width and against the button's
  // box.
  const float panelWidth = dialog->getCloseButton()->getParent()->getContentSize().width;
  for (const auto& message : messages) {
    EXPECT_NEAR(message->getBoundingBox().getMidX(), panelWidth / 2, 1);
  }
  const pf::Rect title = messages[0]->getBoundingBox();
  const pf::Rect close = dialog->getCloseButton()->getBoundingBox();
  // Guards the gap check below: a short title would stay clear of the button whatever the layout,
  // and the test would prove nothing.
  EXPECT_GT(title.size.width, 300) << "the shipped title is the long one";
  EXPECT_GE(close.getMinX() - title.getMaxX(), 40);
  testsupport::screenshot("treasure_bowl_shipped_title");
}

// Three days are due at once and one tap sends one request for all of them. The days change only
// when the answer lists them, not on the tap.
TEST_F(PackageTreasureAlertTest, CollectingMarksTheDaysAndListsThemInTheAward) {
  auto dialog = open(info(1, 3, {1, 1, 1}, 0));
  tap(*dialog->getButton(PackageTreasureAlertLayer::BtnType_Collect));
  EXPECT_EQ(packages_->collects, 1);
  // Neither a failed answer nor a successful one without an awardList may mark anything, so the
  // button must still read as collectable after both.
  sendMsg(EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO, BusPayload(pf::Table{{"code", 500}, {"data", pf::Table::object()}}));
  sendMsg(EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO, BusPayload(pf::Table{{"code", 200}, {"data", pf::Table::object()}}));
  EXPECT_EQ(dialog->getBtnType(), PackageTreasureAlertLayer::BtnType_Collect);
  pf::Table collected = pf::Table::array();
  // The amounts differ from the 10000 a day in the opening record. Day 2 brings 20000 here, so the
  // award dialog can only pass by showing the items of the answer.
  for (int day = 1; day <= 3; ++day) collected.push_back({{"id", day}, {"items", lines({{ItemId::kGold, 10000 * day}})}});
  sendMsg(EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO,
          BusPayload(pf::Table{{"code", 200}, {"data", {{"awardList", collected}}}}));
  EXPECT_EQ(dialog->getBtnType(), PackageTreasureAlertLayer::BtnType_Collected);
  EXPECT_EQ(dialog->getBowl().getLook(), Look::kHalf);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(greyed(dialog->getDayCells()[i]));
    EXPECT_FALSE(dialog->getDayCells()[i]->getChildByTag(3)) << "the due glow goes";
  }
  // The award dialog opens last and so stands at the end of the alert list. Its items must keep
  // the order of the days, each titled with its day number.
  auto award = std::dynamic_pointer_cast<GainAwardAlertLayer>(alerts().getAlertArr().back());
  ASSERT_TRUE(award && award->getData());
  const pf::Table items = award->getData()->getItems();
  ASSERT_EQ(items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i]["title"], "第" + std::to_string(i + 1) + "天");
    EXPECT_EQ(items[i]["count"], 10000 * (i + 1));
  }
}

// Collecting day 7 in the open dialog empties the bowl, whereas a dialog opened with all seven
// days collected shows it half full. The answer's entry holds only an id, so marking a day must
// not depend on its items.
TEST_F(PackageTreasureAlertTest, TheLastDayEmptiesTheBowl) {
  auto dialog = open(info(1, 7, {2, 2, 2, 2, 2, 2, 1}, 0));
  sendMsg(EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO,
          BusPayload(pf::Table{{"code", 200}, {"data", {{"awardList", pf::Table::array({{{"id", 7}}})}}}}));
  const auto& button = *dialog->getButton(PackageTreasureAlertLayer::BtnType_Collected);
  EXPECT_EQ(dialog->getBowl().getLook(), Look::kEmpty);
  EXPECT_FALSE(button.getEnabled());
  // The title is read for the disabled state because a collected button is disabled.
  EXPECT_EQ(button.getTitleForState(kDisabledButtonState).value_or(""), "已领完");
}

// Activating buys the bowl's goods marked as a bowl; the button waits for the payment; a paid
// order turns the bowl full with the first day due. After the end only the toast comes.
TEST_F(PackageTreasureAlertTest, ActivatingBuysUntilTheEnd) {
  auto dialog = open(info(0, 1, {}, now() + 3600));
  const auto& activate = *dialog->getButton(PackageTreasureAlertLayer::BtnType_Activate);
  // The handler is called directly and must disable the button at once, so that a second press
  // cannot start another payment while this one is pending.
  dialog->activateBtnOnClicked(*dialog->getButton(PackageTreasureAlertLayer::BtnType_Activate));
  ASSERT_EQ(pays_->paid.size(), 1u);
  EXPECT_EQ(pays_->paid[0].second, "聚宝盆礼包");
  EXPECT_FALSE(activate.getEnabled());
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), std::shared_ptr<const GoodsData>(goodsOf(6, {2}))));
  EXPECT_TRUE(activate.getEnabled()) << "goods 77 is the bowl's";
  // Pressed again to put the button back into waiting; otherwise the submitted order below would
  // find it enabled by the cancel. A submitted order keeps it waiting, and a failed one releases
  // it.
  dialog->activateBtnOnClicked(*dialog->getButton(PackageTreasureAlertLayer::BtnType_Activate));
  sendMsg(EVENT_UPDATE_JUNAPPEN, BusPayload(pf::Table{{"status", OrderStatus::kSubmitOrderSucceeded}}));
  EXPECT_FALSE(activate.getEnabled());
  sendMsg(EVENT_UPDATE_JUNAPPEN, BusPayload(pf::Table{{"status", OrderStatus::kPayFailed}}));
  EXPECT_TRUE(activate.getEnabled());
  // The paid status comes after a failed one with no new press between them, and the dialog must
  // still take it.
  sendMsg(EVENT_UPDATE_JUNAPPEN, BusPayload(pf::Table{{"status", OrderStatus::kPaySucceeded}}));
  EXPECT_EQ(dialog->getBtnType(), PackageTreasureAlertLayer::BtnType_Collect);
  EXPECT_EQ(dialog->getBowl().getLook(), Look::kFull);
  EXPECT_FALSE(dialog->getCountDownLabel()->isVisible());
  // The record gave every day state 0, so the glow under tag 3 on the first cell comes from the
  // payment making day 1 due.
  EXPECT_TRUE(dialog->getDayCells()[0]->getChildByTag(3));

  alerts().popAllAlertLayer(false);
  run(0.1f);
  auto ended = open(info(0, 1, {}, now() - 1));
  EXPECT_EQ(ended->getCountDownLabel()->getString(), "活动时间已过期！");
  // The recorder still holds the earlier purchases, so the checks below compare with this count
  // instead of expecting an empty list.
  const std::size_t paid = pays_->paid.size();
  // The first payment's loading cover takes touches: the press comes straight.
  ended->activateBtnOnClicked(*ended->getButton(PackageTreasureAlertLayer::BtnType_Activate));
  EXPECT_EQ(testsupport::toastTexts(controller()).back(), "亲爱的玩家活动已结束");
  EXPECT_TRUE(ended->getButton(PackageTreasureAlertLayer::BtnType_Activate)->getEnabled());
  EXPECT_EQ(pays_->paid.size(), paid);

  // Off sale: nothing is bought and the button stays.
  goods_->bowl.reset();
  // The end is an hour ahead, so the missing goods alone must stop this purchase.
  auto offSale = open(info(0, 1, {}, now() + 3600));
  offSale->activateBtnOnClicked(*offSale->getButton(PackageTreasureAlertLayer::BtnType_Activate));
  EXPECT_TRUE(offSale->getButton(PackageTreasureAlertLayer::BtnType_Activate)->getEnabled());
  EXPECT_EQ(pays_->paid.size(), paid);
}

// The close button's handler sends the bowl's package id. The back key reports its press as
// handled, yet the count of events stays at 1.
TEST_F(PackageTreasureAlertTest, ClosingAnnouncesTheBowlOnlyFromTheButton) {
  std::vector<int> closed;
  regMsg(this, [&](const std::string&, const BusPayload& event) { closed.push_back(event.data.value("pid", 0)); },
         EVENT_PACKAGE_ALERT_CLOSED);
  auto dialog = open(info(0, 1, {}, now() + 60));
  dialog->closeOnClicked();
  run(0.3f);
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_EQ(closed, std::vector<int>{PackageIdConfig::kJuBaoPen});
  auto again = open(info(0, 1, {}, now() + 60));
  EXPECT_TRUE(again->backKeyOnClicked());
  run(0.3f);
  EXPECT_EQ(closed.size(), 1u);
}

}  // namespace
}  // namespace mj
