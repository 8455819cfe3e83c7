#include "services/utils/AppMiddleManagerCallbacks.h"

#include <cmath>
#include <map>

#include "services/ScreenHost.h"
#include "services/launcher/LaunchSide.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/Utils.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

PayResultHandler& payResultHandler() {
  static PayResultHandler handler;
  return handler;
}

// Integral numbers stay integers in payloads, so a code compares equal to 200.
pf::Table numberTable(double value) {
  double whole = 0;
  if (std::modf(value, &whole) == 0.0 && std::fabs(whole) < 9.0e15) {
    return static_cast<std::int64_t>(whole);
  }
  return value;
}

std::optional<pf::Table> numberField(const EventCallbackText& parsed, std::size_t n) {
  if (!parsed.has(n)) return std::nullopt;
  const std::optional<double> value = Utils::toNumber(parsed.text(n));
  if (!value) return std::nullopt;
  return numberTable(*value);
}

std::int64_t integerField(const std::vector<std::string>& fields, std::size_t n) {
  if (n > fields.size()) return 0;
  const std::optional<double> value = Utils::toNumber(fields[n - 1]);
  // A value beyond the whole-number range has no meaning here; it reads as missing.
  if (!value || std::fabs(*value) >= 9.0e18) return 0;
  return static_cast<std::int64_t>(std::trunc(*value));
}

std::string textField(const std::vector<std::string>& fields, std::size_t n) {
  return n <= fields.size() ? fields[n - 1] : std::string();
}

pf::Table authorizePayload(const EventCallbackText& parsed) {
  pf::Table payload = {{"code", parsed.code}, {"msg", parsed.text(3)}};
  if (auto type = numberField(parsed, 4)) payload["authorizeType"] = *type;
  return payload;
}

pf::Table statusPayload(const EventCallbackText& parsed) {
  return {{"updateStatus", parsed.code}, {"msg", parsed.text(3)}};
}

using Route = EventCallbackRoute;
using Builder = std::function<Route(const EventCallbackText&)>;

Route appEvent(const char* name, pf::Table payload) { return {Route::Bus::App, name, payload}; }
Route launcherEvent(const char* name, pf::Table payload) {
  return {Route::Bus::Launcher, name, payload};
}

const std::map<std::string, Builder>& routes() {
  static const std::map<std::string, Builder> table = {
      {"profile.uplaodHead",
       [](const EventCallbackText& p) {
         pf::Table payload = pf::Table::object();
         payload[p.code == 200 ? "filePath" : "errorMsg"] = p.text(3);
         if (p.has(4)) payload["info"] = p.text(4);
         return appEvent("e_middle_image_picker_result", payload);
       }},
      {"app.exit", [](const EventCallbackText&) { return Route{Route::Bus::Exit, "", nullptr}; }},
      {"app.authorizeFinished",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_auth_finished", authorizePayload(p));
       }},
      {"app.authorizeSwitchAccountFinished",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_auth_switch_account_finished", authorizePayload(p));
       }},
      {"app.authorizeExit",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_auth_exit", authorizePayload(p));
       }},
      {"recorder.recordStart",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_speech_record_start", {{"code", p.code}});
       }},
      {"recorder.recordFinish",
       [](const EventCallbackText& p) {
         const pf::Table info = {
             {"time", p.text(3)}, {"result", p.text(4)}, {"recordPath", p.text(5)}};
         return appEvent("e_middle_speech_record_finish", {{"code", p.code}, {"info", info}});
       }},
      {"on.qq_invite_result",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_qq_share_result", {{"code", p.code}});
       }},
      {"on.wx_invite_result",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_wx_share_result", {{"code", p.code}});
       }},
      {"on.share_result",
       [](const EventCallbackText& p) {
         return appEvent("e_middle_pyq_share_result", {{"code", p.code}});
       }},
      {"update.downloadStart",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_download_start", statusPayload(p));
       }},
      {"update.downloadUpdateProgress",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_download_update_progress",
                              {{"progress", numberField(p, 3).value_or(0)}});
       }},
      {"update.downloadPause",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_download_pause", statusPayload(p));
       }},
      {"update.downloadFinished",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_download_finished", {{"result", p.code}});
       }},
      {"update.installFinished",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_install_finished", {{"result", p.code}});
       }},
      {"update.downloadFail",
       [](const EventCallbackText& p) {
         return launcherEvent("e_middle_did_download_fail", statusPayload(p));
       }},
  };
  return table;
}

void deliver(const EventCallbackRoute& route) {
  switch (route.bus) {
    case EventCallbackRoute::Bus::App: sendMsg(route.event, route.payload); break;
    case EventCallbackRoute::Bus::Launcher:
      if (LaunchSide* launcher = getLaunchSide()) launcher->sendLaunchMsg(route.event, route.payload);
      break;
    case EventCallbackRoute::Bus::Exit: Utils::exit(); break;
  }
}

}  // namespace

std::string EventCallbackText::text(std::size_t n) const { return has(n) ? fields[n - 1] : ""; }

EventCallbackText EventCallbackText::parse(const std::string& text) {
  EventCallbackText parsed;
  parsed.fields = Utils::split(text, '|');
  parsed.key = parsed.fields.front();
  parsed.code = numberField(parsed, 2).value_or(0);
  return parsed;
}

std::optional<EventCallbackRoute> routeEventCallback(const EventCallbackText& parsed) {
  const auto it = routes().find(parsed.key);
  if (it == routes().end()) return std::nullopt;
  return it->second(parsed);
}

PayCallbackResult PayCallbackResult::parse(const std::string& text) {
  const std::vector<std::string> f = Utils::split(text, '|');
  return {integerField(f, 1), textField(f, 2),  integerField(f, 3), integerField(f, 4),
          integerField(f, 5), integerField(f, 6), textField(f, 7),  textField(f, 8),
          textField(f, 9),    textField(f, 10)};
}

void setPayResultHandler(PayResultHandler handler) { payResultHandler() = std::move(handler); }

void Event_callBack(const std::string& text) {
  print_app("Event_callBack %s", text);
  const EventCallbackText parsed = EventCallbackText::parse(text);
  pf::Director::getInstance().getScheduler().scheduleOnce(
      [parsed] {
        if (const std::optional<EventCallbackRoute> route = routeEventCallback(parsed)) {
          deliver(*route);
        }
      },
      kEventCallbackDelay);
}

void Pay_callBack(const std::string& text) {
  const PayCallbackResult result = PayCallbackResult::parse(text);
  pf::Director::getInstance().getScheduler().scheduleOnce(
      [result, text] {
        if (payResultHandler()) payResultHandler()(result);
#if !MJ_IS_RELEASE
        if (kToastPayError) ScreenHost::get().addToast(text, 5);
#endif
      },
      kPayCallbackDelay);
}

}  // namespace mj
