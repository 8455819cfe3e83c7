#pragma once
#include <functional>
#include <memory>

#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/LayerBase.h"

namespace mj {

// Interim: the team-formed screen's interface until its view lands.
class MatchGroupSucceedLayer : public LayerBase {
 public:
  static std::shared_ptr<MatchGroupSucceedLayer> create() { return LayerBase::create<MatchGroupSucceedLayer>(); }
  void reloadView(const GameArenaManager::Layout& rows, long long matchGold) { (void)rows; (void)matchGold; }
  void playHongbaoAmin(std::function<void()> callback, long long matchGold) { (void)matchGold; callback_ = std::move(callback); }
  void close() { removeFromParent(); }
  std::function<void()> callback_;
};

}  // namespace mj
