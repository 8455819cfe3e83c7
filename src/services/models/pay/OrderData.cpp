/*
 * Converts payment orders to and from tables and finds the award to show for them. Tables mark a
 * missing status with -1 and a missing pay type with 0, while the object holds none for both;
 * create and toTable translate between the two forms.
 */
#include "services/models/pay/OrderData.h"

#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr int kNoStatus = -1;

std::string text(const pf::Table& table, const char* key) {
  const pf::Table& value = pf::TableReader::field(table, key);
  if (value.is_string()) return value.get<std::string>();
  // Channels report their codes as numbers as often as texts.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return {};
}

}  // namespace

std::shared_ptr<OrderData> OrderData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  // An order read from a table carries no goods, even if toTable wrote a goodsId into it.
  auto order = std::make_shared<OrderData>(nullptr, text(table, "errMsg"));
  order->orderId_ = text(table, "orderId");
  const auto status = pf::TableReader::fieldAs<int>(table, "status");
  if (status && *status != kNoStatus) order->status_ = status;
  const auto payType = pf::TableReader::fieldAs<int>(table, "payType");
  if (payType && *payType != 0) order->payType_ = payType;
  order->reason_ = text(table, "reason");
  order->price_ = pf::TableReader::fieldOr(table, "price", 0.0);
  order->pollingCount_ = pf::TableReader::fieldOr(table, "pollingCount", 0);
  order->extData_ = pf::TableReader::field(table, "extData");
  order->payname_ = text(table, "payname");
  order->errcode_ = text(table, "errcode");
  order->items_ = pf::TableReader::field(table, "items");
  order->firstItems_ = pf::TableReader::field(table, "firstItems");
  order->vipItems_ = pf::TableReader::field(table, "vipItems");
  // The award is built from the whole table, as its item lines lie beside the order's own fields.
  order->award_ = AwardData::create(table);
  return order;
}

AwardDataPtr OrderData::getAwardData() const {
  // The order's own award goes first. One built from the goods is not stored, so each such call
  // makes a new object; with neither award nor goods the result is null.
  if (award_ || !goods_) return award_;
  return AwardData::create({{"items", goods_->getItems()},
                            {"vipItems", goods_->getVipItems()},
                            {"firstItems", goods_->getFirstItems()}});
}

pf::Table OrderData::toTable() const {
  pf::Table table = {{"errMsg", errorMsg_}};
  if (goods_) table["goodsId"] = goods_->getId();
  if (payType_) table["payType"] = *payType_;
  if (!reason_.empty()) table["reason"] = reason_;
  if (!orderId_.empty()) table["orderId"] = orderId_;
  // Written even when unknown, as -1, which create turns back into none.
  table["status"] = status_.value_or(kNoStatus);
  table["price"] = price_;
  if (!payname_.empty()) table["payname"] = payname_;
  if (!errcode_.empty()) table["errcode"] = errcode_;
  // The granted lines travel with the order, so that its result dialog shows what was given.
  if (award_) {
    const std::pair<const char*, const pf::Table*> lines[] = {
        {"items", &award_->getItems()}, {"firstItems", &award_->getFirstItems()}, {"vipItems", &award_->getVipItems()}};
    for (const auto& [name, value] : lines) {
      // Lists that are empty or no arrays are left out, so a reader must expect the key to be
      // missing.
      if (value->is_array() && !value->empty()) table[name] = *value;
    }
  }
  return table;
}

std::string OrderData::tostring() const {
  return "[orderId:" + orderId_ + "][" + std::to_string(status_.value_or(kNoStatus)) + "][" + payname_ + "][" +
         errorMsg_ + "][" + errcode_ + "][" + reason_ + "]";
}

}  // namespace mj
