#include "support/hall/LoopbackSignIn.h"

#include "platform/base/TableReader.h"

namespace testsupport {

namespace {
std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}
}  // namespace

LoopbackSignIn::LoopbackSignIn(LoopbackGameServer& server) {
  server.setAnswerer("user_sign_info_new", [this](const LoopbackGameServer::Received& r) {
    pf::Table answer = toTable(stateOf(uidOf(r)));
    answer["code"] = 200;
    return answer;
  });
  server.setAnswerer("user_get_sign_award_new", [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
}

pf::Table LoopbackSignIn::toTable(const State& state) {
  return {{"signType", state.signType},         {"todayIsSigned", state.todayIsSigned},
          {"todaySignDay", state.todaySignDay}, {"redSignOpen", state.redSignOpen},
          {"redSignStatus", state.redSignStatus}, {"redSignNowDay", state.redSignNowDay}};
}

pf::Table LoopbackSignIn::awardFor(const LoopbackGameServer::Received& request) {
  State& state = states_[uidOf(request)];
  const int day = state.redSignOpen ? state.redSignNowDay : state.todaySignDay;
  const std::int64_t bit = std::int64_t{1} << (day - 1);
  const bool taken = state.redSignOpen ? (state.redSignStatus & bit) != 0 : state.todayIsSigned;
  if (taken) return {{"code", kAlreadySigned}};
  state.todayIsSigned = true;
  if (state.redSignOpen) state.redSignStatus |= bit;
  pf::Table items = pf::Table::array();
  if (state.redSignOpen) items.push_back({{"id", 401}, {"count", 88}});
  items.push_back({{"id", 101}, {"count", 1000 + 100 * day}});
  return {{"code", 200}, {"items", items}};
}

}  // namespace testsupport
