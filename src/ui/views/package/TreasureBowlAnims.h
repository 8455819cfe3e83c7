#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ActionTimeline.h"

namespace mj {

// The treasure bowl's looks over the panel: empty (the panel's bowl picture greyed), full (the
// full bowl drops in, frames 0–325, then shimmers in a loop, 325–543), half (frames 0–226 in a
// loop, still or rising after a collection), with the two glow pictures turning and up to three
// coin bursts (2, 5 and 6) each restarting at a random spot after a random pause.
class TreasureBowlAnims {
 public:
  static constexpr const char* kFullFile = "res/ccs/app/anims/node_jbp_full.csb";
  static constexpr const char* kHalfFile = "res/ccs/app/anims/node_jbp_half.csb";
  static constexpr const char* kGoldFile = "res/ccs/app/anims/node_jbp_gold.csb";
  enum class Look { kNone, kEmpty, kFull, kHalf };

  // The panel hosts everything; the bowl and glow pictures are the panel layout's.
  TreasureBowlAnims(pf::Node& panel, pf::SpritePtr bowl, pf::SpritePtr glow1, pf::SpritePtr glow2);

  void playEmptyTreasureAnim();
  void playFullTreasureAnim();
  // Moving after a collection, still at opening.
  void playHalfTreasureAnim(bool moving);
  void hideFull();

  Look getLook() const { return look_; }
  const pf::NodePtr& getFullNode() const { return full_; }
  const pf::NodePtr& getHalfNode() const { return half_; }
  // Burst n (2, 5 or 6), none before its first start.
  pf::NodePtr getGoldNode(int n) const;

 private:
  pf::NodePtr bowlNode(pf::NodePtr& node, const char* file);
  void playRange(const pf::NodePtr& node, const char* file, int from, int to, bool loop,
                 std::function<void()> then = nullptr);
  void playGrowAnim();
  void stopBursts();
  void startGold(int n, float delay);
  void playGoldAnim(int n);

  pf::Node& panel_;
  pf::SpritePtr bowl_, glow1_, glow2_;
  pf::NodePtr full_, half_;
  pf::NodePtr gold_[3];
  pf::NodePtr timers_;  // runs the bursts' restarts
  Look look_ = Look::kNone;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace mj
