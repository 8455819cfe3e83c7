#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// The texts the native layer sends back later. Neither is handled inside the native call: an event
// is handed on 0.05 s later and a payment result 0.1 s later, each through its own one-shot timer.
void Event_callBack(const std::string& text);
void Pay_callBack(const std::string& text);

inline constexpr float kEventCallbackDelay = 0.05f;
inline constexpr float kPayCallbackDelay = 0.1f;

#if !MJ_IS_RELEASE
// Developer switch: show every payment callback text, order push and order query outcome as a
// toast too.
inline bool kToastPayError = false;
#endif

// One event text cut at every "|": the key, the code (0 when absent or no number) and the fields.
struct EventCallbackText {
  std::vector<std::string> fields;  // field 1 is fields[0]
  std::string key;
  pf::Table code = 0;
  // Field n (from 1) as text, empty when absent.
  std::string text(std::size_t n) const;
  bool has(std::size_t n) const { return n >= 1 && n <= fields.size(); }
  static EventCallbackText parse(const std::string& text);
};

// Where an event text goes: the program's bus or the launcher's, the event name and its payload;
// "app.exit" ends the program; no route for unknown keys and "app.enterScene".
struct EventCallbackRoute {
  enum class Bus { App, Launcher, Exit };
  Bus bus = Bus::App;
  std::string event;
  pf::Table payload;
};
std::optional<EventCallbackRoute> routeEventCallback(const EventCallbackText& parsed);

// The ten fields of a payment result, in field order.
struct PayCallbackResult {
  std::int64_t code = 0;
  std::string message;
  std::int64_t uid = 0;
  std::int64_t goodsId = 0;
  std::int64_t price = 0;
  std::int64_t payType = 0;
  std::string orderId;
  std::string extra1;
  std::string extra2;
  std::string errorCode;
  bool operator==(const PayCallbackResult&) const = default;
  static PayCallbackResult parse(const std::string& text);
};

// The pay manager's didPay with the ten values; bound by the pay manager. Unbound, results are dropped.
using PayResultHandler = std::function<void(const PayCallbackResult&)>;
void setPayResultHandler(PayResultHandler handler);

}  // namespace mj
