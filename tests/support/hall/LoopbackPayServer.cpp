/*
 * Plays the pay server for tests: each HTTP exchange is logged as a query and then answered from
 * the reply scripted for its order id. Scripting an order again replaces its earlier reply, and
 * the reply is looked up when the request arrives, so it has to be set before that. A held
 * exchange stays open until answerHeld closes it by the exchange id kept in the logged query.
 */
#include "support/hall/LoopbackPayServer.h"

#include "platform/base/Json.h"
#include "services/network/NetCode.h"

namespace testsupport {

namespace {
std::string valueOf(const std::map<std::string, std::string>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}
}  // namespace

LoopbackPayServer::LoopbackPayServer() {
  http_.setHandler([this](LoopbackHttpServer& http, LoopbackHttpServer::Exchange& e) { onExchange(http, e); });
}

std::string LoopbackPayServer::baseUrl() const {
  // Ends in a question mark so that the client can append its parameters directly; the path has to
  // match the one onExchange accepts.
  return "http://127.0.0.1:" + std::to_string(http_.port()) + "/user/order?";
}

void LoopbackPayServer::answerWith(const std::string& orderId, int code, std::optional<pf::Table> order) {
  replies_[orderId] = {Reply::Kind::Json, code, std::move(order), 200};
}

void LoopbackPayServer::answerStatus(const std::string& orderId, int status, const pf::Table& extra) {
  pf::Table order = extra;
  // Set after the copy, so the order id and status win over the same keys in extra.
  order["orderId"] = orderId;
  order["status"] = status;
  answerWith(orderId, mj::NetCode::OK, order);
}

void LoopbackPayServer::hold(const std::string& orderId) { replies_[orderId] = {Reply::Kind::Hold, 0, {}, 200}; }

void LoopbackPayServer::failWith(const std::string& orderId, int httpStatus) {
  replies_[orderId] = {Reply::Kind::Status, 0, {}, httpStatus};
}

void LoopbackPayServer::answerNonJson(const std::string& orderId) {
  replies_[orderId] = {Reply::Kind::NonJson, 0, {}, 200};
}

void LoopbackPayServer::answerHeld(const Query& query, int code, const pf::Table& order) {
  held_.erase(query.exchange);
  http_.answer(query.exchange, 200, pf::dumpJson({{"code", code}, {"order", order}}), "application/json");
}

std::vector<LoopbackPayServer::Query> LoopbackPayServer::queriesOf(const std::string& orderId) const {
  std::vector<Query> found;
  for (const Query& q : queries_) {
    if (q.orderId == orderId) found.push_back(q);
  }
  return found;
}

void LoopbackPayServer::onExchange(LoopbackHttpServer& http, LoopbackHttpServer::Exchange& e) {
  Query q{e.method, e.path, valueOf(e.query, "orderId"), valueOf(e.query, "uid"),
          valueOf(e.headers, "content-type"), e.body, e.id};
  // Logged before the path check, so tests also see a request that went to a wrong path.
  queries_.push_back(q);
  if (e.path != "/user/order") {
    http.answer(e.id, 404, "");
    return;
  }
  const auto found = replies_.find(q.orderId);
  const Reply reply = found == replies_.end() ? Reply{Reply::Kind::Json, mj::NetCode::SHOP::NO_FOUND_ORDER, {}, 200}
                                              : found->second;
  switch (reply.kind) {
    case Reply::Kind::Hold: held_.insert(e.id); return;
    // The body still says code 200, so the HTTP status alone marks the failure.
    case Reply::Kind::Status: http.answer(e.id, reply.httpStatus, "{\"code\":200}", "application/json"); return;
    case Reply::Kind::NonJson: http.answer(e.id, 200, "<html>busy</html>", "text/html"); return;
    case Reply::Kind::Json: {
      pf::Table body = {{"code", reply.code}};
      if (reply.order) body["order"] = *reply.order;
      http.answer(e.id, 200, pf::dumpJson(body), "application/json");
      return;
    }
  }
}

}  // namespace testsupport
