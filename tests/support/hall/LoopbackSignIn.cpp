/*
 * Keeps one sign state per uid and serves it in two ways: the info request returns the state as a
 * table, and the award request marks today as taken and builds the award from the calendar row
 * dayRow picks. Both go through states_, where a uid not set before starts with the default State,
 * so a test that needs another day or calendar calls setState first.
 */
#include "support/hall/LoopbackSignIn.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/SignClientConfigs.h"

namespace testsupport {

namespace {
std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}

// The lines of a row's list, each {id, count}; of a list to draw from, the line of the largest weight.
pf::Table lines(const pf::Table& row, const char* list) {
  pf::Table out = pf::Table::array();
  const pf::Table& given = pf::TableReader::field(row, list);
  if (!given.is_array()) return out;
  for (const pf::Table& line : given) out.push_back({{"id", line.value("id", 0)}, {"count", line.value("count", 0LL)}});
  // Weights 10, 50, 40 leave the second line alone; a missing weight counts as 0 and the first of
  // equal largest ones wins. The position found in given fits out because the loop above copies
  // every line in order.
  if (pf::TableReader::fieldOr(row, "isRandom", false) && !out.empty()) {
    const auto likeliest = std::max_element(given.begin(), given.end(), [](const pf::Table& a, const pf::Table& b) {
      return a.value("weight", 0) < b.value("weight", 0);
    });
    out = pf::Table::array({out[static_cast<std::size_t>(likeliest - given.begin())]});
  }
  return out;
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

const pf::Table* LoopbackSignIn::dayRow(const State& state) {
  // An open red calendar wins over signType, and any signType other than 1 uses the normal
  // calendar.
  mj::DataTableHolder& calendar = state.redSignOpen ? mj::SignRedClientConfig()
                                  : state.signType == 1 ? mj::SignNewbieClientConfig()
                                                        : mj::SignNormalClientConfig();
  const int day = state.redSignOpen ? state.redSignNowDay : state.todaySignDay;
  for (const pf::Table& row : calendar.get().rows()) {
    if (pf::TableReader::fieldOr(row, "day", 0) == day) return &row;
  }
  return nullptr;
}

pf::Table LoopbackSignIn::awardFor(const LoopbackGameServer::Received& request) {
  const std::int64_t uid = uidOf(request);
  State& state = states_[uid];
  const int day = state.redSignOpen ? state.redSignNowDay : state.todaySignDay;
  // Day 1 is bit 0, so day 3 sets the value 4; a day must be at least 1 for the shift.
  const std::int64_t bit = std::int64_t{1} << (day - 1);
  const bool taken = state.redSignOpen ? (state.redSignStatus & bit) != 0 : state.todayIsSigned;
  if (taken) return {{"code", kAlreadySigned}};
  // Marked before the row is looked up: a day with no row is still used up and answers 200 with
  // empty items.
  state.todayIsSigned = true;
  if (state.redSignOpen) state.redSignStatus |= bit;
  pf::Table items = pf::Table::array();
  pf::Table answer = {{"code", 200}};
  if (const pf::Table* row = dayRow(state)) {
    if (pf::TableReader::fieldOr(*row, "hasRed", false)) items.push_back({{"id", mj::ItemId::kHongBao}, {"count", kRedEnvelope}});
    for (const pf::Table& line : lines(*row, "items")) items.push_back(line);
    const bool vip = vipLevel_ && vipLevel_(uid) > 0;
    if (vip && pf::TableReader::fieldOr(*row, "isVipDouble", false)) answer["vipItems"] = lines(*row, "vipItems");
  }
  answer["items"] = items;
  return answer;
}

}  // namespace testsupport
