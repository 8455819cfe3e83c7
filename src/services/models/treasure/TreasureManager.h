#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"

namespace mj {

class RequestBase;

// The online table's treasure chest. The server counts the games towards it and grants its award;
// the manager asks for the progress and the award over HTTP, keeps the last known progress (none
// before the first answer, 0 after an award) and announces both answers.
class TreasureManager : public ManagerBase {
 public:
  static constexpr int kMaxProgress = 5;
  static constexpr const char* kBadParameters = "参数错误";
  static constexpr const char* kInfoEvent = "responseTreasureInfo";
  static constexpr const char* kAwardEvent = "responseTreasureAward";

  void init() override;
  void didUpdateConfig(const std::string&) override { reloadConfig(); }

  std::optional<int> getProgress() const { return progress_; }
  void setProgress(std::optional<int> progress) { progress_ = progress; }
  int getMaxProgress() const { return maxProgress_; }
  void setMaxProgress(int max) { maxProgress_ = max; }

  // The old names of the send result: `sent` is `ok`.
  struct RequestResult {
    bool sent = false;
    std::string message;
  };
  // "参数错误" without the player id (or the hall and room of the claim), else what the HTTP send gives.
  virtual RequestResult requestTreasureInfo(std::optional<int> uid);
  virtual RequestResult requestTreasureAward(std::optional<int> uid, std::optional<int> hall, std::optional<int> room);

 private:
  void onInfo(RequestBase& answer);
  void onAward(RequestBase& answer);

  std::optional<int> progress_;
  int maxProgress_ = kMaxProgress;
};

}  // namespace mj
