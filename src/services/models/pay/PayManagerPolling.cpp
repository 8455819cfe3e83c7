/*
 * Follows submitted orders until the server gives a verdict or their queries run out.
 * addPollingOrderData lists an order and starts the timers, and each tick runs pollingOrder, which
 * sends at most one request. The answer passes through handleOrderAnswer, which checks it, to
 * responseOrderResultJson, which turns its code into a move for updateOrderData. The tick itself
 * takes closed orders off pollingList_ and stops the timers when it has nothing to ask.
 */
#include <cstdio>

#include "platform/base/Json.h"
#include "platform/engine/Director.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/NetCode.h"
#include "services/network/NetworkUtils.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"

// Asking the pay server how the open orders ended, one query a tick, three queries an order.
namespace mj {

namespace {

constexpr double kOrderQueryTimeout = 10;

// A failed submit is not open, so it is never queried.
bool isOrderOpen(const OrderData& order) {
  return order.getStatus() == OrderStatus::kSubmitOrderSucceeded || order.getStatus() == OrderStatus::kSubmitOrderUnkown;
}

// The host must have at least one character. If "host/x" follows the scheme, the end lies 4 past
// the start and the test passes; with "/x" both are equal and it fails.
bool hasHostAfter(const std::string& url, const std::string& scheme) {
  if (url.rfind(scheme, 0) != 0) return false;
  const std::size_t start = scheme.size();
  const std::size_t end = url.find_first_of(":/?", start);
  return (end == std::string::npos ? url.size() : end) > start;
}

// The parameters are joined straight to the base, which therefore has to end where a query
// parameter can begin. Encoding the id keeps a "&" inside it from starting another parameter.
std::string orderQueryUrl(const std::string& orderId) {
  const auto uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  return buildConfig().PayBaseUrl + "orderId=" + network::urlEncode(orderId) + "&uid=" + std::to_string(uid);
}

}  // namespace

bool PayManager::isPayServerUsable(const std::string& baseUrl, bool release) {
  if (hasHostAfter(baseUrl, "https://")) return true;
  return !release && hasHostAfter(baseUrl, "http://");
}

void PayManager::addPollingOrderData(const OrderDataPtr& order) {
  if (!order || order->getOrderId().size() < 12) return;
  // Without a pay server to ask, the order push alone ends the order.
  if (!isPayServerUsable(buildConfig().PayBaseUrl, kIsRelease)) return;
  // Compares pointers, not ids: the same object is listed once.
  for (const OrderDataPtr& polled : pollingList_) {
    if (polled == order) return;
  }
  pollingList_.push_back(order);
  startPollingOrder();
}

// A set pollingHandler_ means polling is running, so adding further orders does not start second
// timers.
void PayManager::startPollingOrder() {
  if (pollingHandler_) return;
  scheduleSelf();
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  firstPollingTick_ = scheduler.scheduleOnce([this] { pollingOrder(); }, kFirstPollingDelay, this);
  pollingHandler_ = scheduler.schedule([this](float) { pollingOrder(); }, this, kPollingInterval);
}

// Resetting the handles is what lets startPollingOrder start again later.
void PayManager::stopPollingOrder() {
  for (auto* handle : {&pollingHandler_, &firstPollingTick_}) {
    if (*handle) pf::Director::getInstance().getScheduler().unschedule(**handle);
    handle->reset();
  }
}

// The first open order in the list gets the query and the others wait. With A and B open and no
// answers coming, ticks 1 to 3 ask about A; tick 4 finds its count at 3, fails it and asks about B
// in the same turn.
void PayManager::pollingOrder() {
  bool sent = false;
  std::vector<OrderDataPtr> finished;
  const std::vector<OrderDataPtr> turn = pollingList_;  // answers and moves may change the list
  for (const OrderDataPtr& order : turn) {
    if (!isOrderOpen(*order)) {
      finished.push_back(order);
    } else if (order->getPollingCount() >= kMaxPollingCount) {
      failOrder(order, "查询不到结果", true);
      finished.push_back(order);
    } else if (!sent) {
      // Counted before sending, so a query that gets no answer uses up a try as well.
      order->setPollingCount(order->getPollingCount() + 1);
      sent = true;
      requestOrderResultJson(order);
    }
  }
  std::erase_if(pollingList_, [&](const OrderDataPtr& order) {
    return std::find(finished.begin(), finished.end(), order) != finished.end();
  });
  if (!sent) stopPollingOrder();
}

// Works on a copy because the order may be the stored object itself. Setting its status directly
// would make both ranks equal, and updateOrderData would refuse the move without announcing it.
void PayManager::failOrder(const OrderDataPtr& order, const std::string& errorMsg, bool timedOut) {
  auto failed = std::make_shared<OrderData>(*order);
  failed->setStatus(OrderStatus::kPayFailed);
  failed->setErrorMsg(errorMsg);
  const OrderDataPtr stored = getProperOrderData(order->getOrderId());
  const bool wasOpen = stored && isOrderOpen(*stored);
  updateOrderData(failed);
  // Marked only if this call really closed an open order, so that acceptsMove can later take one
  // paid verdict for it.
  if (timedOut && wasOpen && stored->getStatus() == OrderStatus::kPayFailed) timedOutOrders_.insert(order->getOrderId());
}

bool PayManager::requestOrderResultJson(const OrderDataPtr& order) {
  const std::string& base = buildConfig().PayBaseUrl;
  if (!isPayServerUsable(base, kIsRelease)) {
    print_manager("PayManager: no usable pay server, the order push decides %s", order->getOrderId());
    return true;
  }
  // The answer may come after the manager is gone; the expired pointer then drops it. The captured
  // order stays alive on its own.
  std::weak_ptr<bool> alive = alive_;
  auto request = network::createHTTPRequest(
      [this, alive, order](const std::shared_ptr<pf::HttpRequest>& done) {
        if (!alive.expired()) handleOrderAnswer(done->getStatusCode(), done->getResponseData(), order);
      },
      orderQueryUrl(order->getOrderId()), "POST");
  request->setRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->setTimeout(kOrderQueryTimeout);
  request->send();
  return true;
}

// A bad status, a body that is no JSON or an answer about another order counts as code 0.
void PayManager::handleOrderAnswer(long httpStatus, const std::string& body, const OrderDataPtr& queried) {
  int code = 0;
  OrderDataPtr answer;
  if (httpStatus >= 200 && httpStatus <= 206) {
    if (const auto json = pf::parseJson(body, "pay order answer"); json && json->is_object()) {
      code = pf::TableReader::fieldOr(*json, "code", 0);
      if (code == NetCode::OK) answer = OrderData::create(pf::TableReader::field(*json, "order"));
      if (answer && answer->getOrderId() != queried->getOrderId()) {
        code = 0;
        answer = nullptr;
      }
    }
  }
  toastPayOutcome("轮询结果：orderId:" + queried->getOrderId() + " code:" + std::to_string(code));
  responseOrderResultJson(code, answer, queried);
}

// Codes not handled here change nothing: the order stays open and is asked about again until its
// tries are used up.
void PayManager::responseOrderResultJson(int code, const OrderDataPtr& answer, const OrderDataPtr& queried) {
  if (code == NetCode::OK) {
    if (!answer) {
      toastPayOutcome("轮询无订单信息");
      return;
    }
    toastPayOutcome("轮询" + answer->tostring());
    // Has to run before queried takes the new status: if queried is the stored order, its rank
    // would already equal the answer's and the move would be refused.
    updateOrderData(answer);
    didPayErrorCode(answer->getPayname().empty() ? std::nullopt : std::optional<std::string>(answer->getPayname()),
                    answer->getErrCode());
    // The server's word on the order stands, moved or not: a status still open keeps it polled,
    // any other ends its polling at the next tick.
    queried->setStatus(answer->getStatus());
  } else if (code == NetCode::SHOP::NO_FOUND_ORDER) {
    // An order with an unknown submit result fails at the first such answer and gets no timed-out
    // mark, whereas a submitted one may use all its tries first.
    if (queried->getStatus() == OrderStatus::kSubmitOrderUnkown) {
      failOrder(queried, "支付失败", false);
    } else if (queried->getPollingCount() >= kMaxPollingCount && isOrderOpen(*queried)) {
      failOrder(queried, "查询不到结果", true);
    }
  } else if (code == NetCode::SHOP::ALREADY_GET_ORDER) {
    // The server has already delivered the goods: a paid copy, so that it is announced and counted once.
    auto paid = std::make_shared<OrderData>(*queried);
    paid->setStatus(OrderStatus::kPaySucceeded);
    updateOrderData(paid);
  }
}

}  // namespace mj
