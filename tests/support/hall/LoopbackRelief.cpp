/*
 * Serves online relief from an offer kept per uid, created with default values on first use. The
 * requests and pushSystemInfo read the same offers_ entry, so an award shows up in the next
 * information answer or push. The server is kept by reference and holds callbacks into this
 * object, so neither may be used after the other is gone.
 */
#include "support/hall/LoopbackRelief.h"

#include "platform/base/TableReader.h"

namespace testsupport {

LoopbackRelief::LoopbackRelief(LoopbackGameServer& server) : server_(server) {
  server.setAnswerer("user_get_relief_info", [this](const LoopbackGameServer::Received& r) { return infoFor(r); });
  server.setAnswerer("user_get_relief_award", [this](const LoopbackGameServer::Received& r) { return awardFor(r); });
}

// Starts from an explicit array, so that an empty list is still sent as an array.
pf::Table LoopbackRelief::list(const std::vector<std::int64_t>& values) {
  pf::Table out = pf::Table::array();
  for (std::int64_t value : values) out.push_back(value);
  return out;
}

void LoopbackRelief::pushSystemInfo(int connection, std::int64_t uid, const pf::Table& others) {
  const Offer& offer = offerOf(uid);
  pf::Table record = others;
  // The same offer travels under other field names than in infoFor, such as showRelief for show
  // and indexRelief for index, so a new field has to be added in both places.
  record.update({{"relief", list(offer.relief)},
                 {"showRelief", list({offer.show.begin(), offer.show.end()})},
                 {"maxReliefAwardTimes", offer.maxAwardTimes},
                 {"didReliefAwardTimes", offer.didAwardTimes},
                 {"goldPerRelief", offer.goldPer},
                 {"indexRelief", offer.index}});
  server_.pushTo(connection, "on_user_system_info", record);
}

pf::Table LoopbackRelief::infoFor(const LoopbackGameServer::Received& request) {
  const Offer& offer = offerOf(pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0}));
  if (offer.didAwardTimes >= offer.maxAwardTimes) return {{"code", kUseUp}};
  return {{"code", 200},
          {"relief", list(offer.relief)},
          {"show", list({offer.show.begin(), offer.show.end()})},
          {"maxAwardTimes", offer.maxAwardTimes},
          {"didAwardTimes", offer.didAwardTimes},
          {"goldPer", offer.goldPer},
          {"index", offer.index}};
}

pf::Table LoopbackRelief::awardFor(const LoopbackGameServer::Received& request) {
  const auto uid = pf::TableReader::fieldOr(request.record, "uid", std::int64_t{0});
  Offer& offer = offers_[uid];
  if (offer.didAwardTimes >= offer.maxAwardTimes) return {{"code", kUseUp}};
  // The request's index, counted from 1, picks the amount: with the default list, 2 pays 5000. An
  // index outside the list pays 0 and still counts as an award taken.
  const int index = pf::TableReader::fieldOr(request.record, "index", 0);
  const bool known = index >= 1 && index <= static_cast<int>(offer.relief.size());
  const std::int64_t gold = known ? offer.relief[static_cast<std::size_t>(index - 1)] : 0;
  ++offer.didAwardTimes;
  // The next relief pays the next amount of the list, round again after the last.
  if (!offer.relief.empty()) offer.index = offer.index % static_cast<int>(offer.relief.size()) + 1;
  // Called after the count and the index have moved on, so a callback that reads or pushes the
  // offer sees the state after this award.
  if (onPaid_) onPaid_(uid, gold);
  return {{"code", 200}, {"gold", gold}};
}

}  // namespace testsupport
