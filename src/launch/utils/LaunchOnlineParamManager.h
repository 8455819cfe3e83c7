#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "launch/LaunchManagerBase.h"
#include "platform/base/Table.h"

namespace mj::launch {

// Fetches the game's online parameters while the logo shows and keeps the answer in memory until
// the game's own parameter manager takes it. It stores only the time of what it handed over, which
// its next launch sends with the request.
class LaunchOnlineParamManager : public LaunchManagerBase {
 public:
  // Sends the request with the stored time.
  void start();
  // GET "/client_parameter?type=%s&time=%d" on the version server; true.
  bool requestOnlineConfig(std::optional<std::int64_t> time);
  // 200 with a time keeps the parameters (an empty table when there are none) and the time; 201
  // keeps only the time; anything else, or no answer, keeps neither.
  void responseOnlineConfig(const std::optional<pf::Table>& answer);
  // The parameters (null when none) and the time; none before an accepted answer.
  std::optional<std::pair<pf::Table, std::int64_t>> getParams() const;
  // Keeps both and writes the time to the launcher store.
  void saveParams(std::int64_t time, const pf::Table& params);
  // "1" on Android, "2" on every other platform.
  std::string getOSPlatformType();

 private:
  pf::Table params_;
  std::optional<std::int64_t> time_;
  std::string osPlatformType_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mj::launch
