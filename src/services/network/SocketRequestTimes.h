#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// Developer builds time every socket request from its send to its answer and keep, per message
// name, the latest, longest, shortest and total durations and the count in the local value
// "socketRequestTimes" (a list of records), which the request timing viewer lists.
class SocketRequestTimes {
 public:
  static constexpr const char* kKey = "socketRequestTimes";

  void noteSend(std::int64_t session, double clock) { sentAt_[session] = clock; }
  // Records the duration of an answered session; a session never noted records nothing.
  void noteAnswer(std::int64_t session, const std::string& name, double clock);
  void forget(std::int64_t session) { sentAt_.erase(session); }

  // Adds one duration to the stored record of the name (a new record at the end when none).
  static void record(const std::string& name, double seconds);

 private:
  std::map<std::int64_t, double> sentAt_;
};

}  // namespace mj
