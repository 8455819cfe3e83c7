#pragma once
#include <functional>
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The tip after a won round that raised the player in the ranked match: the score and the places
// gained, which flies into the rank-match panel, bursts and removes itself.
class RankChangeTipNode : public NodeBase {
 public:
  static constexpr float kLineOffset = 18;
  static constexpr float kValueFontSize = 28;

  // `pm` places gained, `jf` score gained; a line shows only for a gain above 0.
  RankChangeTipNode(int pm, int jf);
  static std::shared_ptr<RankChangeTipNode> create(int pm, int jf) {
    return std::make_shared<RankChangeTipNode>(pm, jf);
  }

  // Flies the spark to the world point, calls `arrived`, bursts and removes itself.
  void playAnim(float worldX, float worldY, std::function<void()> arrived);

  const pf::NodePtr& getScoreLine() const { return scoreLine_; }
  const pf::NodePtr& getRankLine() const { return rankLine_; }
  const pf::SpritePtr& getSpark() const { return spark_; }

 private:
  pf::NodePtr addLine(const char* caption, const char* icon, int amount);

  pf::NodePtr scoreLine_;
  pf::NodePtr rankLine_;
  pf::SpritePtr spark_;
  pf::SpritePtr mask_;
};
using RankChangeTipNodePtr = std::shared_ptr<RankChangeTipNode>;

}  // namespace mj
