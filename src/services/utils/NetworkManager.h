#pragma once
#include <cstdint>
#include <optional>

namespace mj {

// Network types as the bridge reports them.
inline constexpr int kNetworkStatusNotReachable = 0;
inline constexpr int kNetworkStatusReachableViaWiFi = 1;
inline constexpr int kNetworkStatusReachableViaWWAN = 2;

// Knows the kind of network the device is on: asks the bridge every 2 s and announces each change
// on the bus as EVENT_NETWORK_STATUS_CHANGE with {status}.
class NetworkManager {
 public:
  static constexpr float kPollInterval = 2.0f;

  static NetworkManager& getInstance();
  // Stops the poll and forgets the known type.
  static void reset();

  int getNetStatus();
  void setNetStatus(int status) { netStatus_ = status; }
  void startLinstener();
  void stopLinstener();
  void tick();
  bool isListening() const;

 private:
  std::optional<int> netStatus_;
  std::optional<std::uint64_t> schedulerHandle_;
};

}  // namespace mj
