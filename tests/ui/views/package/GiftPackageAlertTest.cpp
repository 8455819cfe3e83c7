#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/pay/PayTypeData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/PackageAlertProtocal.h"
#include "ui/controllers/components/SpecialPackageAlertProtocal.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/package/SpecialPackageAlertLayer.h"
#include "platform/engine/Director.h"
#include "support/BackKey.h"
#include "support/Placeholders.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The flash sale's pay-type choices: the recommended type and the other types this device can use.
struct ChoosingPays : PayManager {
  std::optional<int> recommended;
  std::vector<int> usable;
  std::vector<std::tuple<int, int, std::string>> paid;  // goods, pay type, reason
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return recommended; }
  std::vector<int> getOtherPayTypeIdList() override { return {PayType::kAlipay, PayType::kWeixinPay}; }
  bool enablePayType(int payType) override {
    return std::find(usable.begin(), usable.end(), payType) != usable.end();
  }
  bool isOpen() override { return true; }
  PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason) override {
    paid.emplace_back(goods->getId(), payType, reason);
    return {true, nullptr, ""};
  }
};

// The catalogue with one item whose name wraps to three lines on a gift plate.
struct LongNamedItems : ItemManager {
  ItemDataPtr getItemConfigDataWithId(int id) override {
    if (id != 9001) return ItemManager::getItemConfigDataWithId(id);
    return ItemData::create({{"id", 9001}, {"name", "超级豪华至尊传说宝箱礼盒"}});
  }
};

pf::Table packageRow(pf::Table items, const char* giftDesc) {
  return {{"id", 404},
          {"name", "充值礼包"},
          {"rmb", 12},
          {"items", std::move(items)},
          {"packageDesc", "充值<div fontcolor=#fadf0d>12元</div>即可获得\n<div fontcolor=#fadf0d fontsize=40>充值礼包</div>"},
          {"packageGiftDesc", giftDesc}};
}

const pf::Table kThreeGifts = pf::Table::array({{{"id", 101}, {"count", 30000}, {"isGift", true}},
                                                {{"id", 201}, {"count", 30}, {"isGift", true}},
                                                {{"id", 7203}, {"count", 3}, {"isGift", true}}});

// The store screen with the gift button's two offers registered and their answers attached.
class GiftPackageAlertTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    pays_ = replace<ChoosingPays, PayManager>(kPayManagerPath);
    enterStore();
    if (!withAnswers()) return;
    controller().addComponent(std::make_unique<PackageAlertProtocal>());
    controller().addComponent(std::make_unique<SpecialPackageAlertProtocal>());
  }
  // False leaves the store as it is: a screen without the package answers.
  virtual bool withAnswers() const { return true; }
  void TearDown() override {
    AlertViewRegistry::reset();
    setValue(kOpenTestConfig, nullptr);
    setValue(kTestConfig, nullptr);
    ScreenFixture::TearDown();
  }
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = alerts().getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }
  static pf::Vec2 screenCentre() {
    const pf::Size screen = pf::Director::getInstance().getWinSize();
    return pf::Vec2(screen.width / 2, screen.height / 2);
  }
  // The centre of the body's rectangle on the screen.
  static pf::Vec2 bodyCentre(const AlertLayerBase& dialog) {
    const auto& root = *dialog.getRootNode();
    return root.convertToWorldSpace(pf::Vec2(root.getContentSize().width / 2, root.getContentSize().height / 2));
  }
  std::shared_ptr<PackageAlertLayer> openOffer(const pf::Table& row, const pf::Vec2& from = pf::Vec2(568, 320)) {
    return std::dynamic_pointer_cast<PackageAlertLayer>(PackageAlertOpeners(alerts()).showPackageAlert(row, from));
  }
  std::shared_ptr<SpecialPackageAlertLayer> openSpecial(const pf::Vec2& from = pf::Vec2(568, 320)) {
    const pf::Table record = gMgr().getPackageManager()->getSpecialPackageDataWithId(404);
    return std::dynamic_pointer_cast<SpecialPackageAlertLayer>(
        PackageAlertOpeners(alerts()).showSpecialPackageAlert(record, from));
  }

  std::shared_ptr<ChoosingPays> pays_;
};

// The gift line shows only with gift items, the package's gift text or the default one when it
// is empty; the cells stand in one row about the middle, closer for four or more.
TEST_F(GiftPackageAlertTest, TheGiftLineAndCellsFollowThePackagesGifts) {
  const pf::Table four = pf::Table::array({{{"id", 101}, {"count", 1}, {"isGift", true}},
                                           {{"id", 201}, {"count", 2}, {"isGift", true}},
                                           {{"id", 101}, {"count", 3}, {"isGift", true}},
                                           {{"id", 201}, {"count", 4}, {"isGift", true}}});
  struct Case {
    const char* what;
    pf::Table items;
    const char* giftDesc;
    std::optional<std::string> line;  // none: no gift line
    std::vector<float> xs;
  };
  const Case cases[] = {
      {"no gift items", pf::Table::array({{{"id", 101}, {"count", 30000}}}), "礼包包含以下物品：", std::nullopt, {}},
      {"empty gift text", pf::Table::array({{{"id", 101}, {"count", 5}, {"isGift", true}}}), "",
       "还可免费获赠以下物品哦！", {340}},
      {"own gift text", kThreeGifts, "礼包包含以下物品：", "礼包包含以下物品：", {190, 340, 490}},
      {"four gifts", four, "", "还可免费获赠以下物品哦！", {172, 284, 396, 508}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto offer = openOffer(packageRow(c.items, c.giftDesc));
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->getGiftLabel() != nullptr, c.line.has_value());
    if (c.line) {
      EXPECT_EQ(offer->getGiftLabel()->getString(), *c.line);
    }
    ASSERT_EQ(offer->getGiftCells().size(), c.xs.size());
    for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(offer->getGiftCells()[i]->getPositionX(), c.xs[i]);
    alerts().popAllAlertLayer(false);
    step(0.1f);
  }
}

// "payConfirmTitle" names the buy button; without it the title is "购   买".
TEST_F(GiftPackageAlertTest, TheOnlineParameterTitlesTheBuyButton) {
  auto plain = openOffer(packageRow(kThreeGifts, ""));
  EXPECT_EQ(plain->getConfirmButton()->getTitleForState(kNormalButtonState), "购   买");
  EXPECT_EQ(plain->getCancelButton()->getTitleForState(kNormalButtonState), "下次吧");
  alerts().popAllAlertLayer(false);
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigPayConfirmTitle, "立即抢购"}});
  auto titled = openOffer(packageRow(kThreeGifts, ""));
  EXPECT_EQ(titled->getConfirmButton()->getTitleForState(kNormalButtonState), "立即抢购");
}

// A name that wraps taller than 40 points drops to size 11; an item the catalogue lacks has no plate.
TEST_F(GiftPackageAlertTest, GiftNamesShrinkWhenTheyWrapTooTall) {
  replace<LongNamedItems, ItemManager>(kItemManagerPath);
  struct Case {
    int id;
    std::optional<float> size;
  } cases[] = {{101, 15}, {9001, 11}, {424242, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto label = GiftPackageAlertBase::giftNameLabel(ItemData::create({{"id", c.id}, {"count", 30000}}));
    ASSERT_EQ(label != nullptr, c.size.has_value());
    if (c.size) {
      EXPECT_FLOAT_EQ(label->getFontSize(), *c.size);
    }
  }
}

// From the lower right the body grows out of the button's point and ends centred; the back key
// and taps outside leave it open; the buy button buys the package as "充值礼包" and closes.
TEST_F(GiftPackageAlertTest, TheOfferGrowsFromTheButtonAndEndsCentred) {
  pays_->recommended = PayType::kWeixinPay;
  const pf::Vec2 from(1050, 60);
  auto offer = openOffer(packageRow(kThreeGifts, ""), from);
  ASSERT_TRUE(offer);
  step(0.05f);
  const float early = offer->getRootNode()->getScale();
  ASSERT_GT(early, 0);
  ASSERT_LT(early, 1);
  // At scale s the body's centre lies on the way from the point to the screen centre, a share s of it.
  const pf::Vec2 expected = from + (screenCentre() - from) * early;
  EXPECT_NEAR(bodyCentre(*offer).x, expected.x, 1);
  EXPECT_NEAR(bodyCentre(*offer).y, expected.y, 1);
  settle();
  EXPECT_FLOAT_EQ(offer->getRootNode()->getScale(), 1);
  EXPECT_NEAR(bodyCentre(*offer).x, screenCentre().x, 0.5);
  EXPECT_NEAR(bodyCentre(*offer).y, screenCentre().y, 0.5);
  testsupport::screenshot("gift_offer");
  EXPECT_EQ(testsupport::drawnPlaceholders(*offer), std::vector<std::string>{});
  pressBack();
  testsupport::tapAt(pf::Vec2(20, 20));
  settle();
  EXPECT_TRUE(isOpen(offer));
  testsupport::tap(*offer->getConfirmButton());
  settle();
  EXPECT_FALSE(isOpen(offer));
  ASSERT_FALSE(pays_->paid.empty());
  EXPECT_EQ(std::get<0>(pays_->paid.back()), 404);
  EXPECT_EQ(std::get<2>(pays_->paid.back()), "充值礼包");
}

TEST_F(GiftPackageAlertTest, PuttingTheOfferOffClosesItWithoutBuying) {
  auto offer = openOffer(packageRow(kThreeGifts, ""));
  settle();
  testsupport::tap(*offer->getCancelButton());
  settle();
  EXPECT_FALSE(isOpen(offer));
  EXPECT_TRUE(pays_->paid.empty());
}

// Not SMS (or none): only the flash sale, centred, with the recommended type's icon. SMS: both
// buttons, the flash sale with the first usable other type, or none and no icon.
TEST_F(GiftPackageAlertTest, TheSpecialPackPicksItsPayTypeAndButtons) {
  struct Case {
    const char* what;
    std::optional<int> recommended;
    std::vector<int> usable;
    std::optional<int> payType;
    bool fullPrice;
  };
  const Case cases[] = {
      {"weixin recommended", PayType::kWeixinPay, {}, PayType::kWeixinPay, false},
      {"none recommended", std::nullopt, {PayType::kAlipay}, std::nullopt, false},
      {"sms, nothing else usable", PayType::kSms, {}, std::nullopt, true},
      {"sms, weixin usable", PayType::kSms, {PayType::kWeixinPay}, PayType::kWeixinPay, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pays_->recommended = c.recommended;
    pays_->usable = c.usable;
    auto special = openSpecial();
    ASSERT_TRUE(special);
    settle();
    EXPECT_EQ(special->getPayType(), c.payType);
    ASSERT_EQ(special->getPayTypeIcon() != nullptr, c.payType.has_value());
    if (c.payType) {
      EXPECT_EQ(special->getPayTypeIcon()->getUrl(),
                gMgr().getPayManager()->getPayTypeDataWithId(*c.payType)->getSmallIconUrl());
    }
    ASSERT_EQ(special->getLeftButton() != nullptr, c.fullPrice);
    ASSERT_TRUE(special->getRightButton());
    EXPECT_EQ(special->getRightButton()->getTitleForState(kNormalButtonState), "特惠购买");
    const float middle = GiftPackageAlertBase::kWidth / 2;
    if (c.fullPrice) {
      EXPECT_LT(special->getLeftButton()->getPositionX(), middle);
      EXPECT_GT(special->getRightButton()->getPositionX(), middle);
    } else {
      EXPECT_FLOAT_EQ(special->getRightButton()->getPositionX(), middle);
    }
    EXPECT_EQ(special->getGiftCells().size(), 3u) << "the ordinary package's gifts";
    alerts().popAllAlertLayer(false);
    step(0.1f);
  }
}

// The flash sale pays its own goods with the picked type; the full price pays the package.
TEST_F(GiftPackageAlertTest, TheSpecialPacksButtonsPayTheirGoods) {
  pays_->recommended = PayType::kSms;
  pays_->usable = {PayType::kWeixinPay};
  auto special = openSpecial(pf::Vec2(30, 30));
  settle();
  EXPECT_NEAR(bodyCentre(*special).x, screenCentre().x, 0.5);
  EXPECT_NEAR(bodyCentre(*special).y, screenCentre().y, 0.5);
  pressBack();
  settle();
  ASSERT_TRUE(isOpen(special));
  testsupport::tap(*special->getRightButton());
  settle();
  EXPECT_FALSE(isOpen(special));
  auto again = openSpecial();
  settle();
  testsupport::tap(*again->getLeftButton());
  settle();
  EXPECT_FALSE(isOpen(again));
  ASSERT_EQ(pays_->paid.size(), 2u);
  EXPECT_EQ(pays_->paid[0], std::make_tuple(405, PayType::kWeixinPay, std::string("秒杀礼包")));
  EXPECT_EQ(std::get<0>(pays_->paid[1]), 404);
  EXPECT_EQ(std::get<2>(pays_->paid[1]), "原价购买");
}

// On a screen without the package answers every button of both offers closes its dialog and
// buys nothing.
class GiftPackageWithoutAnswersTest : public GiftPackageAlertTest {
 protected:
  bool withAnswers() const override { return false; }
};

TEST_F(GiftPackageWithoutAnswersTest, EveryButtonClosesTheOfferWithoutBuying) {
  pays_->recommended = PayType::kSms;
  pays_->usable = {PayType::kWeixinPay};
  struct Case {
    const char* what;
    bool special;
    bool leftButton;  // cancel, or the special's full price
  };
  const Case cases[] = {
      {"offer cancel", false, true},
      {"offer confirm", false, false},
      {"special full price", true, true},
      {"special flash sale", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AlertLayerBasePtr dialog;
    VKButtonPtr button;
    if (c.special) {
      auto special = openSpecial();
      ASSERT_TRUE(special);
      button = c.leftButton ? special->getLeftButton() : special->getRightButton();
      dialog = special;
    } else {
      auto offer = openOffer(packageRow(kThreeGifts, ""));
      ASSERT_TRUE(offer);
      button = c.leftButton ? offer->getCancelButton() : offer->getConfirmButton();
      dialog = offer;
    }
    settle();
    ASSERT_TRUE(button);
    testsupport::tap(*button);
    settle();
    EXPECT_FALSE(isOpen(dialog));
    alerts().popAllAlertLayer(false);
    step(0.1f);
  }
  EXPECT_TRUE(pays_->paid.empty());
}

}  // namespace
}  // namespace mj
