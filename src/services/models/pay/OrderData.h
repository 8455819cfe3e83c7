#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "platform/base/Table.h"

namespace mj {

class OrderData;
using OrderDataPtr = std::shared_ptr<OrderData>;

// A pay order as its result reaches the client: the goods bought and the error text of a failure.
// The pay subsystem fills in the rest of the order.
class OrderData {
 public:
  OrderData(std::shared_ptr<GoodsData> goods, std::string errorMsg)
      : goods_(std::move(goods)), errorMsg_(std::move(errorMsg)) {}

  // The order of a pay-result push or answer: orderId, status, errMsg; none when the value is not a
  // table.
  static std::shared_ptr<OrderData> create(const pf::Table& table);

  const std::string& getOrderId() const { return orderId_; }
  void setOrderId(std::string orderId) { orderId_ = std::move(orderId); }
  // What the payment flow started the order with: the pay type, the purchase reason and the price
  // in yuan.
  std::optional<int> getPayType() const { return payType_; }
  void setPayType(std::optional<int> payType) { payType_ = payType; }
  const std::string& getReason() const { return reason_; }
  void setReason(std::string reason) { reason_ = std::move(reason); }
  double getPrice() const { return price_; }
  void setPrice(double price) { price_ = price; }

  const std::shared_ptr<GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getErrorMsg() const { return errorMsg_; }
  void setErrorMsg(std::string errorMsg) { errorMsg_ = std::move(errorMsg); }
  // One of OrderStatus; none until the pay subsystem has told it.
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }
  // The order as a dialog's parameters carry it.
  pf::Table toTable() const;

 private:
  std::shared_ptr<GoodsData> goods_;
  std::string errorMsg_;
  std::string orderId_;
  std::optional<int> status_;
  std::optional<int> payType_;
  std::string reason_;
  double price_ = 0;
};

}  // namespace mj
