#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Animation.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/views/game/arena/MatchGroupNode.h"
#include "ui/views/game/arena/RedEnvelopeSavingAmin.h"

namespace mj {

// The team-formed screen that opens the arena table: the three tables of the match, the pool
// envelope and the entry gold. Its pooling animation flies every player's entry coin into the
// envelope in four waves while the pool's total rises, and calls back at 4 s; until it is removed
// no touch reaches the table beneath.
class MatchGroupSucceedLayer : public LayerBase {
 public:
  static constexpr int kRows = 3;
  static constexpr float kSavingsScale = 0.66f;
  static constexpr float kGlowFadeTime = 1;
  static constexpr float kCallbackTime = 4;
  static constexpr const char* kGoldAnimName = "anims_gold_xz";
  static constexpr const char* kFlySound = "sound/match_succ_fly_gold_1.";
  static constexpr const char* kCoinName = "fly_gold";

  // A counter step of the pool: at `time`, `multiple` × the entry gold.
  struct CounterStep {
    float time;
    int multiple;
  };
  static constexpr std::array<CounterStep, 4> kCounterSteps{{{0.8f, 1}, {1.3f, 4}, {2.1f, 8}, {2.8f, 12}}};

  static std::shared_ptr<MatchGroupSucceedLayer> create();
  MatchGroupSucceedLayer();

  // Rows 1 to 3 of the match (an empty row where one is missing) and the tip with the entry gold.
  void reloadView(const GameArenaManager::Layout& rows, long long matchGold);
  // The pooling animation; the callback runs at 4 s, at once without a savings node.
  void playHongbaoAmin(std::function<void()> callback, long long matchGold);
  // Stops the savings node and removes the screen.
  void close();
  // The turning coin, built once and kept in the animation cache.
  static pf::AnimationPtr getGoldAnim();

  static std::string tipText(long long matchGold);

  const BlockLayerPtr& getBlockLayer() const { return blockLayer_; }
  const RedEnvelopeSavingAminPtr& getSavingsNode() const { return savings_; }
  const MatchGroupNodePtr& getRowNode(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  const pf::LabelPtr& getTipLabel() const { return tip_; }
  const pf::SpritePtr& getGlow() const { return glow_; }

 private:
  void initLayout();
  void addFrame(const pf::NodePtr& frame);
  void later(float delay, std::function<void()> step);
  // The centre of a member's head in this layer.
  pf::Vec2 headPosition(int row, int slot) const;
  // A point of the envelope's opening drawn at random, in this layer.
  pf::Vec2 randomEnvelopePoint() const;
  pf::SpritePtr newCoin(const pf::Vec2& from);
  // Coins straight from the heads to the envelope.
  void flyWave(float start, int row, const std::array<int, 4>& slots, int coins, float flight);
  // Coins that gather above a row, then fly one after another, the k-th in k/10 + 0.2 s.
  void gatherWave(float start, int row, int coins);

  BlockLayerPtr blockLayer_;
  pf::NodePtr frame_;
  pf::SpritePtr glow_;
  RedEnvelopeSavingAminPtr savings_;
  std::array<MatchGroupNodePtr, kRows> rows_;
  pf::LabelPtr tip_;
};

using MatchGroupSucceedLayerPtr = std::shared_ptr<MatchGroupSucceedLayer>;

}  // namespace mj
