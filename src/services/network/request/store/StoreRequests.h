#pragma once
#include <any>

#include "services/models/item/AwardData.h"
#include "services/models/pay/OrderData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The store and pay messages. Each class sends under its message constant unless the creator names
// another message; answers are handed on as they are unless a class says otherwise.
namespace mj {

// Asks for the pay record: uid.
class RequestGetPayRecord : public NamedRequest<REQUEST_SHOP_GET_PAY_RECORD> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for an order's result: uid, orderId. The answer is an OrderDataPtr built from the answer's
// `order`, nothing without one.
class RequestOrderResult : public NamedRequest<REQUEST_SHOP_GET_ORDER> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerRecord<OrderData>(answer.is_object() && answer.contains("order") ? answer["order"] : pf::Table());
  }
};

// Buys goods with the own currency: uid, goodsId. The answer is an AwardDataPtr, nothing without
// items.
class RequestBuyGoods : public NamedRequest<REQUEST_SHOP_BUY_GOODS> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

#if !MJ_IS_RELEASE
// Developer builds: tells the game server how a test payment ended: orderId, payname, status,
// resMsg. The server then pushes the order's result like a real one.
class RequestTestPayGoods : public NamedRequest<REQUEST_SHOP_TEST_PAY_GOODS> {
 public:
  using NamedRequest::NamedRequest;
};
#endif

}  // namespace mj
