/*
 * Answers a loopback game server's red-envelope requests from accounts held in memory. The
 * constructor gives the server callbacks that capture this object, so it must outlive the last
 * request the server answers through them. Each callback checks the forced failure code first,
 * then reads or changes the state kept in accounts_ and gains_.
 */
#include "support/hall/LoopbackRedEnvelopes.h"

#include <cmath>

#include "services/configs/fromExcel/PackageOfferTables.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

std::int64_t uidOf(const LoopbackGameServer::Received& request) {
  return pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
}

// Rounds instead of cutting: 0.29 * 100 is 28.999999999999996 as a double, which a cast would turn
// into 28 fen.
std::int64_t fenOf(double yuan) { return std::llround(yuan * 100); }

}  // namespace

LoopbackRedEnvelopes::LoopbackRedEnvelopes(LoopbackGameServer& server) {
  server.setAnswerer("red_get_info", [this](const LoopbackGameServer::Received& r) { return infoFor(r); });
  server.setAnswerer("red_get_record", [this](const LoopbackGameServer::Received& r) { return recordFor(r); });
  server.setAnswerer("red_recycle", [this](const LoopbackGameServer::Received& r) { return recycleFor(r); });
}

pf::Table LoopbackRedEnvelopes::infoFor(const LoopbackGameServer::Received& request) {
  if (code_ != 200) return {{"code", code_}};
  // The lookup creates a default account for a new uid, so an unknown player gets a balance of 0
  // and this method cannot be const.
  const Account& account = accountOf(uidOf(request));
  pf::Table detail = pf::Table::array();
  for (const Withdrawal& row : account.withdrawals)
    detail.push_back({{"time", row.time}, {"red", row.red}, {"status", row.status}});
  return {{"code", 200}, {"red", account.red}, {"extractDetail", detail}, {"redCode", account.code},
          {"bindWx", account.bindWx}};
}

pf::Table LoopbackRedEnvelopes::recordFor(const LoopbackGameServer::Received& request) const {
  if (code_ != 200) return {{"code", code_}};
  const auto after = pf::TableReader::fieldOr(request.record, "time", std::int64_t{0});
  pf::Table records = pf::Table::array();
  for (const Gain& gain : gains_)
    if (gain.time > after) records.push_back({{"nickname", gain.nickname}, {"red", gain.red}, {"time", gain.time}});
  return {{"code", 200}, {"redRecord", records}};
}

pf::Table LoopbackRedEnvelopes::recycleFor(const LoopbackGameServer::Received& request) {
  if (code_ != 200) return {{"code", code_}};
  Account& account = accounts_[uidOf(request)];
  const long long level = pf::TableReader::fieldOr(request.record, "level", 0LL);
  for (const pf::Table& row : mj::RedPackageRecycleClientConfig().get().rows()) {
    if (pf::TableReader::fieldOr(row, "level", 0LL) != level) continue;
    // Both ends belong to the band: low 1.0 and high 5.0 accept 100 to 500 fen.
    const bool inBand = account.red >= fenOf(pf::TableReader::fieldOr(row, "low", 0.0)) &&
                        account.red <= fenOf(pf::TableReader::fieldOr(row, "high", 0.0));
    // The first row of the level decides. Out of its band the balance stays untouched and the
    // answer is the same as for an unknown level.
    if (!inBand) break;
    account.red = 0;
    return {{"code", 200}, {"red", account.red}, {"items", pf::TableReader::field(row, "items")}};
  }
  return {{"code", kOutOfBand}};
}

}  // namespace testsupport
