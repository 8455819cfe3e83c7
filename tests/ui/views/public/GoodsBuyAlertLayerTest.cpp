/*
 * Covers the dialog that buys a goods for diamonds and the one that reports success, both opened
 * through PayAlertOpeners over the store screen. The player's balance at opening decides the path:
 * enough diamonds send the goods to the store manager, while too few offer a diamond goods for
 * real payment. RecordingStore keeps the requests, and the logged events show what was offered and
 * clicked. After each opening or closing, run lets the change settle before topDialog is read.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/BackKey.h"
#include "support/DarkInk.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/pay/PayAlertParts.h"
#include "ui/views/public/BuySuccessfulAlertLayer.h"
#include "ui/views/public/GoodsBuyAlertLayer.h"
#include "ui/views/store/StoreScreenFixture.h"

namespace mj {
namespace {

// The diamond purchases that reach the game server.
struct RecordingStore : StoreManager {
  // Both values are kept as optionals, so a request sent without a user or goods id would show up
  // as empty.
  std::vector<std::pair<std::optional<std::int64_t>, std::optional<int>>> bought;
  SendResult requestBuyGoods(std::optional<std::int64_t> uid, std::optional<int> goodsId) override {
    bought.emplace_back(uid, goodsId);
    // This reports only that the request was sent. The server's answer is a separate message, so
    // no success dialog follows from a recorded purchase.
    return {true, ""};
  }
};

class GoodsBuyAlertLayerTest : public testsupport::StoreScreenFixture {
 protected:
  void SetUp() override {
    StoreScreenFixture::SetUp();
    // The recorder is in place before the store opens, so the screen and its dialogs find it from
    // the beginning.
    storeManager_ = replace<RecordingStore, StoreManager>(kStoreManagerPath);
    VKData()[kUid] = 78;
    openStore();
  }
  static std::shared_ptr<GoodsData> ring() {
    // The price of 300 is what the balances in the tests are measured against: 500 covers it, and
    // 120 leaves 180 missing.
    auto made = std::make_shared<GoodsData>(3110, 300);
    made->setName("翡翠戒指");
    made->setDesc("佩戴后牌运亨通");
    return made;
  }
  std::shared_ptr<GoodsBuyAlertLayer> openBuy(long long diamonds) {
    // The balance is set before the dialog opens, because the dialog chooses its text and button
    // by it.
    gMgr().getUserManager()->setDiamond(diamonds);
    PayAlertOpeners(alerts()).showGoodsBuyAlert(ring(), "商城");
    run(0.3f);
    // The cast gives null when nothing is open or another dialog is on top, so callers assert on
    // it first.
    return std::dynamic_pointer_cast<GoodsBuyAlertLayer>(topDialog());
  }

  std::shared_ptr<RecordingStore> storeManager_;
};

TEST_F(GoodsBuyAlertLayerTest, EnoughDiamondsConfirmThePurchaseOfTheGoodsItself) {
  auto dialog = openBuy(500);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getShortfallLabel(), nullptr);
  EXPECT_EQ(dialog->getConfirmTitleText(), "确认购买");
  testsupport::tap(*dialog->getConfirmButton());
  run(0.3f);
  ASSERT_EQ(storeManager_->bought.size(), 1u);
  EXPECT_EQ(storeManager_->bought[0].second, 3110);
  EXPECT_EQ(storeManager_->bought[0].first, 78);
  // The diamonds at hand cover the price, so no payment order may be made.
  EXPECT_TRUE(stores_->paid.empty());
}

TEST_F(GoodsBuyAlertLayerTest, AShortfallOffersTheDiamondGoodsForTheDifferenceAndPaysForIt) {
  auto dialog = openBuy(120);
  ASSERT_NE(dialog, nullptr);
  const auto charge = dialog->getShortfallGoods();
  ASSERT_NE(charge, nullptr) << "a diamond goods covers 180";
  // The gap is 300 - 120 = 180. The offer is the catalogue's own choice for that gap and may give
  // more than 180, but not less.
  EXPECT_EQ(charge, gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(180));
  EXPECT_GE(charge->getGainDiamondCount(false), 180);
  ASSERT_NE(dialog->getShortfallLabel(), nullptr);
  // The sentence names the price and gain of the offered goods, not the gap, since the player
  // receives the whole amount.
  EXPECT_EQ(*dialog->getShortfallLabel()->getString(), "您钻石不足，马上充值" + charge->getRichPriceString() + "获得" +
                                                          std::to_string(charge->getGainDiamondCount(false)) + "钻石吧");
  EXPECT_EQ(dialog->getConfirmTitleText(), stores_->getConfirmTitle());
  testsupport::screenshotWithAllArt("store_diamond_shortfall");
  testsupport::tap(*dialog->getConfirmButton());
  run(0.3f);
  EXPECT_TRUE(storeManager_->bought.empty()) << "the ring waits for the diamonds";
  const auto clicks = events(kLEPayAlertButtonClicked);
  ASSERT_FALSE(clicks.empty());
  // The last click must carry the id of the diamond goods, not the ring's 3110.
  EXPECT_NE(clicks.back().find(std::to_string(charge->getId())), std::string::npos) << clicks.back();
  EXPECT_NE(clicks.back().find("购买钻石"), std::string::npos) << clicks.back();
}

TEST_F(GoodsBuyAlertLayerTest, WithoutGoodsNothingOpensAndNoOfferIsCounted) {
  // Events may have been logged already while the store opened, so the count is compared with its
  // earlier value.
  const std::size_t before = events(kLEPayAlertShowed).size();
  EXPECT_EQ(PayAlertOpeners(alerts()).showGoodsBuyAlert(nullptr, "商城"), nullptr);
  run(0.3f);
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_EQ(events(kLEPayAlertShowed).size(), before);
}

TEST_F(GoodsBuyAlertLayerTest, TheNameOfAGoodsWithoutAQualityColourReadsOnTheCreamFrame) {
  auto dialog = openBuy(500);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getTitleLabel(), nullptr);
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "翡翠戒指");
  const pf::Image shot = testsupport::screenshotWithAllArt("store_buy_goods_name");
  // The check reads drawn pixels, because a label's colour alone does not show how it stands out
  // against the frame. More than a tenth of the label's area has to be dark.
  EXPECT_GT(testsupport::darkShare(shot, *dialog->getTitleLabel()), 0.1);
}

TEST_F(GoodsBuyAlertLayerTest, TheFrameCloseIsCountedAndTheBackKeyIsNot) {
  struct Case {
    bool frame;
    std::size_t counted;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame ? "frame" : "back key");
    // Events pile up over both rounds, so each round counts only what it adds.
    const std::size_t before = events(kLEPayAlertButtonClicked).size();
    auto dialog = openBuy(500);
    ASSERT_NE(dialog, nullptr);
    if (c.frame) {
      dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
    } else {
      testsupport::pressBackKey();
    }
    run(0.3f);
    EXPECT_EQ(topDialog(), nullptr);
    const auto clicks = events(kLEPayAlertButtonClicked);
    ASSERT_EQ(clicks.size() - before, c.counted);
    // After the back key nothing new was logged, and the last event would still be the one from
    // the frame round.
    if (c.counted) {
      EXPECT_NE(clicks.back().find("关闭"), std::string::npos);
    }
  }
}

TEST_F(GoodsBuyAlertLayerTest, TheSuccessDialogShowsTheItemsWithTheGiftBadgedAndOneCentredButton) {
  auto goods = ring();
  goods->setItems(pf::Table::array({{{"id", 101}, {"count", 5000}},
                                    {{"id", 201}, {"count", 20}},
                                    {{"id", 3110}, {"count", 1}, {"isGift", true}}}));
  PayAlertOpeners(alerts()).showBuySuccessfulAlert(goods);
  run(0.3f);
  auto dialog = std::dynamic_pointer_cast<BuySuccessfulAlertLayer>(topDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), std::optional<int>(AlertId::kDiamondBuySuccess));
  ASSERT_NE(dialog->getGridView(), nullptr);
  run(0.3f);
  int gifts = 0, cells = 0;
  // Cells are numbered from 1. Each comparison adds 0 or 1, so gifts ends as the number of cells
  // with more than one child.
  for (int i = 1; i <= 3; ++i) {
    auto cell = dialog->getGridView()->getCell(i);
    ASSERT_NE(cell, nullptr);
    ++cells;
    gifts += cell->getChildren().size() > 1;  // the icon, and the badge on a gift
  }
  EXPECT_EQ(cells, 3);
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(dialog->getLeftButton(), nullptr);
  ASSERT_NE(dialog->getRightButton(), nullptr);
  // With no left button, the right one takes the middle of the dialog.
  EXPECT_EQ(dialog->getRightButton()->getPositionX(), BuySuccessfulAlertLayer::kWidth / 2);
  testsupport::screenshotWithAllArt("store_buy_success");
  dialog->blockLayerDidClicked(*dialog->getBlockLayer());
  run(0.3f);
  EXPECT_EQ(topDialog(), dialog) << "the row keeps outside taps out";
  testsupport::pressBackKey();
  run(0.3f);
  EXPECT_EQ(topDialog(), nullptr) << "the row lets the back key close it";
}

// A purchase answered for a goods the catalogue does not hold opens no success dialog: there is
// nothing to show, and an empty dialog would stay on the stack unseen.
TEST_F(GoodsBuyAlertLayerTest, APurchaseOfAGoodsNotInTheCatalogueOpensNoSuccessDialog) {
  // The answer reports success for an unknown id and brings no data that could describe the goods.
  sendMsg("responseBuyGoods", BusPayload(pf::Table{{"code", NetCode::OK}, {"goodsId", 987654}, {"data", nullptr}}));
  run(0.3f);
  // The whole stack is checked and not just the top, so a dialog that draws nothing would be found
  // too.
  EXPECT_TRUE(alerts().getAlertArr().empty());
}

}  // namespace
}  // namespace mj
