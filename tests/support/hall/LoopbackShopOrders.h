#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's side of payment on a loopback server: it answers the developer test payment
// "shopping_test_pay_goods" and then pushes "on_shop_order" to the paying connection with the
// order paid (status true) or failed, and pushes orders when a test says so.
class LoopbackShopOrders {
 public:
  explicit LoopbackShopOrders(LoopbackGameServer& server);

  // Pushes {order} to the connection of the uid (the latest connection without one).
  void pushOrder(const pf::Table& order, std::optional<std::int64_t> uid = std::nullopt);
  static pf::Table order(const std::string& orderId, int status, const pf::Table& extra = pf::Table::object());
  // Test payments are answered but settle nothing while this is off.
  void setSettleTestPayments(bool settle) { settle_ = settle; }

 private:
  pf::Table answerTestPayment(const LoopbackGameServer::Received& request);

  LoopbackGameServer& server_;
  bool settle_ = true;
};

}  // namespace testsupport
