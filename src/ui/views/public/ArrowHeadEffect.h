#pragma once
#include <memory>
#include <optional>

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"

namespace mj {

// A bobbing green arrow pointing at the node's centre, with an optional pulsing glow frame around
// the target. Built from one parameter record, then adjusted through setters that return it.
class ArrowHeadEffect : public pf::Node {
 public:
  enum class Dir { Up = 1, Down = 2, Left = 3, Right = 4 };  // where the arrow points
  enum class LightModel { Null = 0, Side = 1 };               // no glow, or a glow frame

  static constexpr float kBaseLight = 200;

  struct Params {
    float moveActionTime = 0.5f;  // one bob
    float moveLen = 10;
    float faceActionTime = 1.5f;  // one glow pulse
    Dir dir = Dir::Down;
    float mode = -1;  // -1: the first move goes towards the target
    float dirSpace = 100;
    LightModel lightModel = LightModel::Side;
    std::optional<pf::Size> lightSize;  // else lightScale on the base glow
    pf::Vec2 lightScale{1, 1};
  };

  static std::shared_ptr<ArrowHeadEffect> create() { return create(Params()); }
  static std::shared_ptr<ArrowHeadEffect> create(const Params& params);
  explicit ArrowHeadEffect(const Params& params);

  // An absent direction keeps the current one and changes nothing.
  std::shared_ptr<ArrowHeadEffect> setDir(std::optional<Dir> dir);
  std::shared_ptr<ArrowHeadEffect> setDirMoveLen(std::optional<float> length);
  std::shared_ptr<ArrowHeadEffect> setDirSpace(std::optional<float> distance);
  std::shared_ptr<ArrowHeadEffect> setLightScaleOfSize(const pf::Size& size);
  // Both factors given: x and y; only x: both; only y: x stays 1.
  std::shared_ptr<ArrowHeadEffect> setLightScale(std::optional<float> x, std::optional<float> y);
  std::shared_ptr<ArrowHeadEffect> setLightScale(float both) { return setLightScale(both, std::nullopt); }
  std::shared_ptr<ArrowHeadEffect> setLightScale(const pf::Vec2& factors) { return setLightScale(factors.x, factors.y); }

  // Replaces the glow by one of w × h; nothing without a glow mode.
  void checkAndCreateLight(float w, float h);

  const pf::SpritePtr& getArrow() const { return arrow_; }
  const pf::NodePtr& getLight() const { return light_; }

 private:
  std::shared_ptr<ArrowHeadEffect> self();

  Params params_;
  std::optional<Dir> dir_;
  pf::SpritePtr arrow_;
  pf::NodePtr light_;
};

}  // namespace mj
