/*
 * Pairs each answer with its noted send time by session and folds the duration into the stored
 * record of that message name. The list is searched by name, changed and put back under its key,
 * and the save is then requested through saveVKDataLater.
 */
#include "services/network/SocketRequestTimes.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/utils/VKData.h"

namespace mj {

void SocketRequestTimes::noteAnswer(std::int64_t session, const std::string& name, double clock) {
  const auto it = sentAt_.find(session);
  if (it == sentAt_.end()) return;
  // A clock that has gone back since the send gives 0, not a negative duration.
  const double seconds = std::max(0.0, clock - it->second);
  sentAt_.erase(it);
  record(name, seconds);
}

void SocketRequestTimes::record(const std::string& name, double seconds) {
  pf::Table& data = VKData();
  pf::Table records = data.contains(kKey) ? data[kKey] : pf::Table();
  if (!records.is_array()) records = pf::Table::array();
  auto found = std::find_if(records.begin(), records.end(), [&](const pf::Table& r) {
    return pf::TableReader::fieldOr(r, "name", "") == name;
  });
  if (found == records.end()) {
    records.push_back({{"name", name}, {"clock", seconds}, {"count", 1}, {"maxClock", seconds},
                       {"minClock", seconds}, {"totalClock", seconds}});
  } else {
    pf::Table& r = *found;
    r["clock"] = seconds;
    r["count"] = pf::TableReader::fieldOr<long long>(r, "count", 0) + 1;
    // A record lacking this field takes the new duration. Durations 0.2 and then 0.5 leave a
    // maximum of 0.5, a minimum of 0.2 and a total of 0.7.
    r["maxClock"] = std::max(pf::TableReader::fieldOr<double>(r, "maxClock", seconds), seconds);
    r["minClock"] = std::min(pf::TableReader::fieldOr<double>(r, "minClock", seconds), seconds);
    r["totalClock"] = pf::TableReader::fieldOr<double>(r, "totalClock", 0) + seconds;
  }
  data[kKey] = std::move(records);
  saveVKDataLater();
}

}  // namespace mj
