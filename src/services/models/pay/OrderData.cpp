#include "services/models/pay/OrderData.h"

namespace mj {

std::shared_ptr<OrderData> OrderData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  const auto text = [&](const char* key) {
    const auto found = table.find(key);
    return found != table.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  auto order = std::make_shared<OrderData>(nullptr, text("errMsg"));
  order->orderId_ = text("orderId");
  const auto status = table.find("status");
  if (status != table.end() && status->is_number()) order->status_ = status->get<int>();
  return order;
}

pf::Table OrderData::toTable() const {
  pf::Table table = {{"errMsg", errorMsg_}};
  if (goods_) table["goodsId"] = goods_->getId();
  if (payType_) table["payType"] = *payType_;
  if (!reason_.empty()) table["reason"] = reason_;
  return table;
}

}  // namespace mj
