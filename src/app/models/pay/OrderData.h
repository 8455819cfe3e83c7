#pragma once
#include <memory>
#include <string>

#include "app/models/goods/GoodsData.h"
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
  int getStatus() const { return status_; }

  const std::shared_ptr<GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getErrorMsg() const { return errorMsg_; }
  void setErrorMsg(std::string errorMsg) { errorMsg_ = std::move(errorMsg); }
  // The order as a dialog's parameters carry it.
  pf::Table toTable() const;

 private:
  std::shared_ptr<GoodsData> goods_;
  std::string errorMsg_;
  std::string orderId_;
  int status_ = 0;
};

}  // namespace mj
