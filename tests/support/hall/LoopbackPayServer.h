#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackHttpServer.h"

namespace testsupport {

// The pay server's order query on loopback: "/user/order" with orderId and uid in the query,
// answered per order with {code, order}, or held, or failed with an HTTP status, or with a body
// that is no JSON. An order without an answer of its own gets `NO_FOUND_ORDER`.
class LoopbackPayServer {
 public:
  struct Query {
    std::string method;
    std::string path;
    std::string orderId;
    std::string uid;
    std::string contentType;
    std::string body;
    int exchange = 0;
  };

  LoopbackPayServer();

  void poll(int waitMs = 1) { http_.poll(waitMs); }
  // The base address the client appends "orderId=...&uid=..." to.
  std::string baseUrl() const;

  // {code, order} for the order from now on; `order` none leaves it out.
  void answerWith(const std::string& orderId, int code, std::optional<pf::Table> order = std::nullopt);
  // {code 200, order {orderId, status, ...extra}}.
  void answerStatus(const std::string& orderId, int status, const pf::Table& extra = pf::Table::object());
  void hold(const std::string& orderId);
  void failWith(const std::string& orderId, int httpStatus);
  void answerNonJson(const std::string& orderId);
  // Answers a held query now with {code, order}.
  void answerHeld(const Query& query, int code, const pf::Table& order);

  const std::vector<Query>& queries() const { return queries_; }
  // Queries held and not answered yet.
  std::size_t heldCount() const { return held_.size(); }
  std::vector<Query> queriesOf(const std::string& orderId) const;

 private:
  struct Reply {
    enum class Kind { Json, Hold, Status, NonJson } kind = Kind::Json;
    int code = 0;
    std::optional<pf::Table> order;
    int httpStatus = 200;
  };
  void onExchange(LoopbackHttpServer& http, LoopbackHttpServer::Exchange& exchange);

  LoopbackHttpServer http_;
  std::map<std::string, Reply> replies_;
  std::vector<Query> queries_;
  std::set<int> held_;
};

}  // namespace testsupport
