/*
 * Checks what a single goods object works out from its table row: its price text, the gains of its
 * lines and the pay types it can be bought with. Price texts and gains are kept after the first
 * computation, so the tests also change the goods afterwards to see when a kept value is dropped.
 * The pay type tests set up the simulated device, the online values and the stored preference
 * first, because the answer depends on all three.
 */
#include "services/models/goods/GoodsData.h"

#include <gtest/gtest.h>

#include "services/configs/ImageResConfig.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/models/pay/PayFixture.h"

namespace mj {
namespace {

using fixture::PayFixture;

class GoodsDataTest : public PayFixture {};

// A pay manager that never recommends a type, as for goods the player has no preference for.
struct NoRecommendation : PayManager {
  std::optional<int> getGoodsRecommendPayType(const GoodsData&) override { return std::nullopt; }
};

GoodsDataPtr goodsOf(const pf::Table& row) { return GoodsData::create(row); }

TEST_F(GoodsDataTest, APriceTextIsMadeForEachNewScaleAndKeptForTheSame) {
  const std::string diamondImage = ImageResConfig::ICON_MIDDLE_DIAMOND_PNG;
  // An accepted format holds one conversion, either %s or a floating-point one such as %.1f, and
  // may add %% for a percent sign. With %s the number prints without padding: 12 gives "12" and
  // 6.5 gives "6.5". A refused format falls back to the default with two decimals, so 12 becomes
  // "12.00元".
  const struct {
    const char* what;
    pf::Table row;
    const char* format;  // "payRmbFormat", none for the default
    std::string text;
  } cases[] = {
      {"yuan, default format", {{"rmb", 12}}, nullptr, "12.00元"},
      {"yuan, a format with s", {{"rmb", 12}}, "%s元", "12元"},
      {"a fraction as text", {{"rmb", 6.5}}, "%s元", "6.5元"},
      {"another number format", {{"rmb", 12}}, "%.1f yuan", "12.0 yuan"},
      {"an s with a number conversion is refused", {{"rmb", 12}}, "%.1fs", "12.00元"},
      {"a whole-number conversion is refused", {{"rmb", 12}}, "%d元", "12.00元"},
      {"two conversions are refused", {{"rmb", 12}}, "%s%s元", "12.00元"},
      {"a write conversion is refused", {{"rmb", 12}}, "%n%.2f", "12.00元"},
      {"a literal percent sign stays", {{"rmb", 12}}, "%.0f%%", "12%"},
      {"diamonds", {{"diamond", 30}}, nullptr, "<img src='" + diamondImage + "' scale=0.5 />30"},
      {"neither", pf::Table::object(), nullptr, "免费"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty map means that no format is configured, which is different from configuring an
    // empty one.
    setOnline(c.format ? std::map<std::string, pf::Table>{{"payRmbFormat", c.format}} : std::map<std::string, pf::Table>{});
    EXPECT_EQ(goodsOf(c.row)->getRichPriceString(), c.text);
  }
  setOnline({});
  auto goods = goodsOf({{"diamond", 30}});
  const std::string half = goods->getRichPriceString(0.5);
  const std::string larger = goods->getRichPriceString(0.8);
  EXPECT_NE(half, larger);
  EXPECT_EQ(larger, "<img src='" + diamondImage + "' scale=0.8 />30");
  // One text is kept, together with the scale it was made for. The price change does not drop it,
  // so scale 0.8 still shows 30. Going back to 0.5 makes a new text, now with 40.
  goods->setDiamond(40);
  EXPECT_EQ(goods->getRichPriceString(0.8), larger) << "the same scale gives the kept text";
  EXPECT_NE(goods->getRichPriceString(0.5), half) << "another scale makes it again";
}

TEST_F(GoodsDataTest, GainsCountVipLinesOnlyWithTheFlagAndNeverFirstPurchaseLines) {
  auto goods = goodsOf({{"items", {{{"id", 101}, {"count", 10}}, {{"id", 201}, {"count", 3}}}},
                        {"vipItems", {{{"id", 101}, {"count", 1}}}},
                        {"firstItems", {{{"id", 101}, {"count", 10}}}}});
  // 10 from the ordinary line plus 1 from the VIP line. The first-purchase line would add another
  // 10 if it were counted.
  EXPECT_EQ(goods->getGainGoldCount(true), 11);
  EXPECT_EQ(goods->getGainGoldCount(false), 10);
  EXPECT_EQ(goods->getGainDiamondCount(true), 3);
  EXPECT_EQ(goods->getGainBeanCount(false), 0);
  // The gains were already computed above, so a kept 11 would show here if the setter did not drop
  // it: 10 + 5 = 15.
  goods->setVipItems({{{"id", 101}, {"count", 5}}});
  EXPECT_EQ(goods->getGainGoldCount(true), 15) << "new VIP lines drop the kept gains";
  goods->setItems({{{"id", 101}, {"count", 2}}, {{"id", 101}, {"count", 40}, {"isGift", true}}});
  // A gift line counts like an ordinary one: 2 + 40 = 42. It is listed among the gifts as well.
  EXPECT_EQ(goods->getGainGoldCount(false), 42);
  ASSERT_EQ(goods->getGiftItemDataArr().size(), 1u);
  EXPECT_EQ(goods->getGiftItemDataArr()[0]->getCount(), 40);
}

TEST_F(GoodsDataTest, BeansOnlyWhenEveryLineSellsBeans) {
  EXPECT_FALSE(goodsOf({{"items", {{{"id", 901}, {"count", 5000}}, {{"id", 101}, {"count", 1}}}}})->isBean());
  EXPECT_TRUE(goodsOf({{"items", {{{"id", 901}, {"count", 5000}}}}})->isBean());
  // With no lines at all there is none that sells something else, so an empty goods counts as
  // beans.
  EXPECT_TRUE(goodsOf(pf::Table::object())->isBean());
}

TEST_F(GoodsDataTest, SupportedPayTypesNeedTheBillingPointOnTheSmsList) {
  const struct {
    const char* what;
    std::vector<int> smsIds;
    bool onlySms;
    std::vector<int> supported;
  } cases[] = {
      {"an empty SMS list lets every billing point pay by SMS", {}, false, {1, 2}},
      {"a billing point on the list", {7, 9}, false, {1, 2}},
      {"a billing point missing from the list", {9}, false, {2}},
      {"SMS only and missing: nothing", {9}, true, {}},
      {"SMS only", {7}, true, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    device->sms = true;
    device->smsIds = c.smsIds;
    setOnline({{"payTypeList", "2"}, {"payTypeListSupport", "2"}});
    auto goods = goodsOf({{"id", 7}, {"jfid", 7}, {"enableSms", true}, {"onlySms", c.onlySms}});
    EXPECT_EQ(goods->getSupportPayTypeList(), c.supported);
  }
}

TEST_F(GoodsDataTest, DefaultPayTypeIsTheFirstUsableTypeOtherThanSms) {
  const struct {
    const char* what;
    std::vector<int> supported;
    bool sms, wechat;
    std::optional<int> expected;
  } cases[] = {
      {"WeChat not installed: Alipay", {1, 2, 4}, true, false, 2},
      {"WeChat installed: the walk stops at Alipay first", {1, 2, 4}, true, true, 2},
      {"only SMS usable", {1, 4}, true, false, 1},
      {"nothing usable", {1, 4}, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    device->sms = c.sms;
    device->wechat = c.wechat;
    // The device's abilities are set before the restart, so that payment starts again with them.
    restartPayment();
    auto goods = std::make_shared<GoodsData>(7, 0);
    goods->setSupportPayTypeList(c.supported);
    EXPECT_EQ(goods->getDefaultPayType(), c.expected);
  }
}

TEST_F(GoodsDataTest, RecommendationAndBestList) {
  device->sms = true;
  device->wechat = true;
  auto goods = std::make_shared<GoodsData>(7, 0);
  goods->setSupportPayTypeList({1, 2, 4});
  // The stored preference is among the supported types, so it is recommended, and the best list
  // shrinks to that one type.
  VKData()[kDefaultPayType] = 2;
  EXPECT_EQ(pay().getGoodsRecommendPayType(*goods), 2);
  EXPECT_EQ(goods->getBestPayTayList(), std::vector<int>{2}) << "recommended Alipay: only Alipay";

  VKData()[kDefaultPayType] = 1;
  // At this score a stored SMS preference is given up, and the goods' default takes over: the
  // first usable type other than SMS, here 2.
  VKData()[kSmsPayErrorScore] = 5;
  EXPECT_EQ(pay().getGoodsRecommendPayType(*goods), 2) << "a stored SMS at score 5 falls to the goods' default";

  auto single = std::make_shared<GoodsData>(8, 0);
  single->setSupportPayTypeList({4});
  device->wechat = false;
  restartPayment();
  EXPECT_EQ(pay().getGoodsRecommendPayType(*single), 4) << "the single type, though WeChat is missing";

  // Registering the replacement does not touch a manager that already exists. Clearing it makes
  // the next fetch build the replacement.
  gMgr().registerFactory<NoRecommendation, PayManager>(kPayManagerPath);
  gMgr().clearManager(kPayManagerPath);
  device->wechat = true;
  auto four = std::make_shared<GoodsData>(9, 0);
  // Four types go in and three come out: without a recommendation the list is cut after the third,
  // so 16 is dropped.
  four->setSupportPayTypeList({1, 2, 4, 16});
  EXPECT_EQ(four->getBestPayTayList(), (std::vector<int>{1, 2, 4})) << "no recommendation: the first three";
}

}  // namespace
}  // namespace mj
