/*
 * Plays the shop side of a test payment: the constructor registers the answer for the payment
 * request, and answerTestPayment builds a settled order from that request with order() and pushes
 * it to the connection that paid. A test can push an order of its own through pushOrder.
 */
#include "support/hall/LoopbackShopOrders.h"

#include "platform/base/TableReader.h"
#include "services/models/pay/OrderStatus.h"

namespace testsupport {

LoopbackShopOrders::LoopbackShopOrders(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("shopping_test_pay_goods",
                     [this](const LoopbackGameServer::Received& r) { return answerTestPayment(r); });
}

// Extra fields go in first, so an orderId or status among them is overwritten by the arguments.
pf::Table LoopbackShopOrders::order(const std::string& orderId, int status, const pf::Table& extra) {
  pf::Table record = extra;
  record["orderId"] = orderId;
  record["status"] = status;
  return record;
}

void LoopbackShopOrders::pushOrder(const pf::Table& order, std::optional<std::int64_t> uid) {
  // A uid without a connection ends in the same general push as no uid at all, so the order is
  // still sent.
  const std::optional<int> connection = uid ? server_.connectionOf(*uid) : std::nullopt;
  if (connection) {
    server_.pushTo(*connection, "on_shop_order", {{"order", order}});
  } else {
    server_.push("on_shop_order", {{"order", order}});
  }
}

pf::Table LoopbackShopOrders::answerTestPayment(const LoopbackGameServer::Received& request) {
  if (settle_ && request.connection >= 0) {
    const bool paid = pf::TableReader::fieldOr(request.record, "status", false);
    pf::Table settled = order(pf::TableReader::fieldOr(request.record, "orderId", ""),
                              paid ? mj::OrderStatus::kPaySucceeded : mj::OrderStatus::kPayFailed,
                              {{"errMsg", pf::TableReader::fieldOr(request.record, "resMsg", "")},
                               {"payname", pf::TableReader::fieldOr(request.record, "payname", "")}});
    server_.pushTo(request.connection, "on_shop_order", {{"order", settled}});
  }
  return {{"code", 200}};
}

}  // namespace testsupport
