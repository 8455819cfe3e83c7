/*
 * Gives an order as a table, with the goods id present only when goods are set.
 */
#include "app/models/pay/OrderData.h"

namespace mj {

pf::Table OrderData::toTable() const {
  pf::Table table = {{"errMsg", errorMsg_}};
  if (goods_) table["goodsId"] = goods_->getId();
  return table;
}

}  // namespace mj
