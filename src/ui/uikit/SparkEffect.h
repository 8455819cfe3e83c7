#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A short burst of sparks thrown outward from the node's origin: each spark a streak turned along
// its flight, bent by gravity, growing and fading slightly. Emits from the end of its entry until
// its emission time runs out (never, for a negative lifeTime), then lets the live sparks fly out.
// It never removes itself.
//
// Parameters (all optional): lifeTime 0.1, emitTime 0 (0: a burst every update), emitMax 10,
// emitRadius 50, emitLife 0.4, particleSpeed 1000, particleSpeedVariance 10, gracityX 0,
// gracityY -15, flotage 100, particleStartScale 0.1, particleStartScaleVariance 0.7,
// particleScaleVariance 0.01, particleOpacityVariance 0.5 (per second), spriteFile
// "res/particle/gain_lizi.png". setParticleFunction, given apart, shapes each new spark's sprite.
class SparkEffect : public NodeBase {
 public:
  static constexpr int precisionBit = 100;
  using ParticleFunction = std::function<void(pf::Sprite&)>;

  struct Spark {
    float speed = 0;
    float speedVariance = 0;
    pf::Vec2 dir;
    pf::Vec2 gracity;
    float lifeTime = 0;
    float scale = 0;
    float scaleVariance = 0;
    // Kept apart from the holder's byte so a fade of less than one step a frame still adds up.
    float opacity = 255;
    pf::NodePtr sprite;  // the holder of the spark's sprite
  };

  explicit SparkEffect(const pf::Table& params = pf::Table::object(), ParticleFunction setParticleFunction = {});

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void update(float dt) override { updateNode(dt); }
  void updateNode(float dt);

  bool isEmitEnded() const { return emitEnded_; }
  float getParticleSpeed() const { return particleSpeed_; }
  const std::vector<Spark>& getSparks() const { return sparks_; }

 private:
  void updateOneNode__(Spark& spark, float dt) const;
  void createSparkEffect__();
  Spark getOneSparkEffect__() const;

  float lifeTime_ = 0.1f;
  float emitTime_ = 0;
  float emitMax_ = 10;
  float emitRadius_ = 50;
  float emitLife_ = 0.4f;
  float particleSpeed_ = 1000;
  float particleSpeedVariance_ = 10;
  pf::Vec2 gracity_{0, -15};
  float flotage_ = 100;
  float particleStartScale_ = 0.1f;
  float particleStartScaleVariance_ = 0.7f;
  float particleScaleVariance_ = 0.01f;
  float particleOpacityVariance_ = 0.5f;
  std::string spriteFile_ = "res/particle/gain_lizi.png";
  ParticleFunction setParticleFunction_;

  bool emitEnded_ = false;
  float remainingTime_ = 0;
  float countdown_ = 0;
  std::vector<Spark> sparks_;
};

}  // namespace mj
