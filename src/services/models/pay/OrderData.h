#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/models/item/AwardData.h"
#include "platform/base/Table.h"

namespace mj {

class OrderData;
using OrderDataPtr = std::shared_ptr<OrderData>;

// One payment: the record the client makes when it starts a payment (it carries the goods), or
// the `order` of the server's push and order answer (no goods). Besides its fields it holds an
// award, built from the table's item lines.
class OrderData {
 public:
  OrderData(std::shared_ptr<GoodsData> goods, std::string errorMsg)
      : goods_(std::move(goods)), errorMsg_(std::move(errorMsg)) {}

  // An order from a table keyed by the field names; none when the value is not a table.
  static std::shared_ptr<OrderData> create(const pf::Table& table);

  // One of OrderStatus; none (-1 in a table) until the pay subsystem has told it.
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }
  const std::string& getOrderId() const { return orderId_; }
  void setOrderId(std::string orderId) { orderId_ = std::move(orderId); }
  const std::shared_ptr<GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getErrorMsg() const { return errorMsg_; }
  void setErrorMsg(std::string errorMsg) { errorMsg_ = std::move(errorMsg); }
  // Where the purchase was started, a label for statistics.
  const std::string& getReason() const { return reason_; }
  void setReason(std::string reason) { reason_ = std::move(reason); }
  // The goods price in yuan on orders the client starts; as the server reports it otherwise.
  double getPrice() const { return price_; }
  void setPrice(double price) { price_ = price; }
  // None (0 in a table) until a pay type is chosen.
  std::optional<int> getPayType() const { return payType_; }
  void setPayType(std::optional<int> payType) { payType_ = payType; }
  int getPollingCount() const { return pollingCount_; }
  void setPollingCount(int count) { pollingCount_ = count; }
  const pf::Table& getExtData() const { return extData_; }
  void setExtData(pf::Table data) { extData_ = std::move(data); }
  // The pay channel that handled the order and its result code, as the server reports them.
  const std::string& getPayname() const { return payname_; }
  void setPayname(std::string payname) { payname_ = std::move(payname); }
  const std::string& getErrCode() const { return errcode_; }
  void setErrCode(std::string code) { errcode_ = std::move(code); }
  const pf::Table& getItems() const { return items_; }
  void setItems(pf::Table items) { items_ = std::move(items); }
  const pf::Table& getFirstItems() const { return firstItems_; }
  const pf::Table& getVipItems() const { return vipItems_; }

  // The award of the table's item lines; without one, a new award of the goods' item lines.
  AwardDataPtr getAwardData() const;
  void setAwardData(AwardDataPtr award) { award_ = std::move(award); }

  // The order as a dialog's parameters carry it.
  pf::Table toTable() const;
  // The log form: order id, status, channel, error text, error code and reason.
  std::string tostring() const;

 private:
  std::shared_ptr<GoodsData> goods_;
  std::string errorMsg_;
  std::string orderId_;
  std::optional<int> status_;
  std::optional<int> payType_;
  std::string reason_;
  double price_ = 0;
  int pollingCount_ = 0;
  pf::Table extData_;
  std::string payname_;
  std::string errcode_;
  pf::Table items_;
  pf::Table firstItems_;
  pf::Table vipItems_;
  AwardDataPtr award_;
};

}  // namespace mj
