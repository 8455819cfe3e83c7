#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mj {

// Stand-in for the statistics manager until it exists: keeps the client-error events in memory.
class StatisticsStandIn {
 public:
  static constexpr int kLEClientError = 156;

  static StatisticsStandIn& getInstance();
  void stLEClientError(const std::string& message) { events_.emplace_back(kLEClientError, message); }
  const std::vector<std::pair<int, std::string>>& getEvents() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::vector<std::pair<int, std::string>> events_;
};

}  // namespace mj
