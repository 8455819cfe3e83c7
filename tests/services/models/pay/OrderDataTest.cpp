/*
 * Checks how an order is built and read back, either from a server table or from goods handed over
 * in the client. The award links the two tests: an order with item lines makes it from those
 * lines, one without them makes it from its goods, and one with neither has none. An award set by
 * hand takes the place of the built one.
 */
#include "services/models/pay/OrderData.h"

#include <gtest/gtest.h>

#include "services/models/pay/OrderStatus.h"

namespace mj {
namespace {

TEST(OrderDataTest, AServerOrderCarriesItsFieldsAndTheAwardOfItsLines) {
  const auto order = OrderData::create({{"orderId", "A17"},
                                        {"status", OrderStatus::kPaySucceeded},
                                        {"payname", "cmpay"},
                                        {"errcode", 1003},
                                        {"errMsg", "ok"},
                                        {"price", 600},
                                        {"payType", 2},
                                        {"pollingCount", 3},
                                        {"extData", {{"k", 1}}},
                                        {"items", {{{"id", 101}, {"count", 500}}}},
                                        {"firstItems", {{{"id", 201}, {"count", 5}}}}});
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(order->getPayname(), "cmpay");
  EXPECT_EQ(order->getErrCode(), "1003") << "a numeric code reads as its text";
  EXPECT_EQ(order->getPrice(), 600);
  EXPECT_EQ(order->getPayType(), 2);
  EXPECT_EQ(order->getPollingCount(), 3);
  EXPECT_EQ(order->getExtData()["k"], 1);
  EXPECT_EQ(order->getGoodsData(), nullptr);
  const auto award = order->getAwardData();
  ASSERT_NE(award, nullptr);
  ASSERT_EQ(award->getItemDataArr().size(), 1u);
  EXPECT_EQ(award->getItemDataArr()[0]->getCount(), 500);
  ASSERT_EQ(award->getFirstItemDataArr().size(), 1u);
  EXPECT_TRUE(award->getFirstItemDataArr()[0]->getIsFirstGift());
  // The text holds id, status, payment name, message, code and reason in that order; no reason was
  // set here, so the last pair is empty.
  EXPECT_EQ(order->tostring(), "[orderId:A17][1][cmpay][ok][1003][]");
}

TEST(OrderDataTest, WithoutLinesTheAwardComesFreshFromTheGoods) {
  EXPECT_EQ(OrderData::create(pf::Table::array()), nullptr);
  // A status of -1 and a payment type of 0 both read as absent, yet the text still prints the
  // status as -1.
  const auto bare = OrderData::create({{"status", -1}, {"payType", 0}});
  EXPECT_EQ(bare->getStatus(), std::nullopt) << "-1: no status yet";
  EXPECT_EQ(bare->getPayType(), std::nullopt);
  EXPECT_EQ(bare->getAwardData(), nullptr) << "no lines and no goods";
  EXPECT_EQ(bare->tostring(), "[orderId:][-1][][][][]");

  auto goods = std::make_shared<GoodsData>(202, 0);
  goods->setItems({{{"id", 101}, {"count", 25000}}});
  OrderData started(goods, "");
  started.setReason("商城");
  const auto first = started.getAwardData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getItemDataArr()[0]->getCount(), 25000);
  // `first` is still held here, so a new award can't land on the same address and comparing the
  // pointers is meaningful.
  EXPECT_NE(started.getAwardData(), first) << "built on each call, not kept";
  auto set = std::make_shared<AwardData>();
  started.setAwardData(set);
  EXPECT_EQ(started.getAwardData(), set);
  EXPECT_EQ(started.tostring(), "[orderId:][-1][][][][商城]");
}

}  // namespace
}  // namespace mj
