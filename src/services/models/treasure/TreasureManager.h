#pragma once
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"

namespace mj {

// The table's treasure chest progress. Not built yet: the progress is what was last set (none before
// the first answer), and the two requests are checked and logged but not sent, so they answer as
// not sent and no answer comes.
class TreasureManager : public ManagerBase {
 public:
  static constexpr int kMaxProgress = 5;

  std::optional<int> getProgress() const { return progress_; }
  void setProgress(std::optional<int> progress) { progress_ = progress; }
  int getMaxProgress() const { return kMaxProgress; }

  struct RequestResult {
    bool sent = false;
    std::string message;
  };
  static constexpr const char* kNotSent = "该功能暂未开放";
  // "参数错误" without the player id (or the hall and room of the claim), else kNotSent.
  virtual RequestResult requestTreasureInfo(std::optional<int> uid);
  virtual RequestResult requestTreasureAward(std::optional<int> uid, std::optional<int> hall, std::optional<int> room);

 private:
  std::optional<int> progress_;
};

}  // namespace mj
