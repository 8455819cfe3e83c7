/*
 * Throws sparks in timed bursts and moves, grows and fades each one by hand on every update. The
 * constructor reads the parameters over the header's defaults, and the entry and exit hooks switch
 * the updates on and off. updateNode advances the live sparks and drops the spent ones, then emits
 * new ones until the emission time is used up. Each spark is held both in sparks_ and as a child
 * node, so the two must be changed together.
 */
#include "ui/uikit/SparkEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace mj {
namespace {

// A heading without direction (a draw of the zero vector, or gravity cancelling it) flies up.
pf::Vec2 unit(const pf::Vec2& v) {
  const float length = v.length();
  return length > 0 ? v * (1 / length) : pf::Vec2(0, 1);
}

}  // namespace

SparkEffect::SparkEffect(const pf::Table& params, ParticleFunction setParticleFunction)
    : NodeBase(params), setParticleFunction_(std::move(setParticleFunction)) {
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  lifeTime_ = p.value("lifeTime", lifeTime_);
  emitTime_ = p.value("emitTime", emitTime_);
  emitMax_ = p.value("emitMax", emitMax_);
  emitRadius_ = p.value("emitRadius", emitRadius_);
  emitLife_ = p.value("emitLife", emitLife_);
  particleSpeed_ = p.value("particleSpeed", particleSpeed_);
  particleSpeedVariance_ = p.value("particleSpeedVariance", particleSpeedVariance_);
  gracity_ = pf::Vec2(p.value("gracityX", gracity_.x), p.value("gracityY", gracity_.y));
  flotage_ = p.value("flotage", flotage_);
  particleStartScale_ = p.value("particleStartScale", particleStartScale_);
  particleStartScaleVariance_ = p.value("particleStartScaleVariance", particleStartScaleVariance_);
  particleScaleVariance_ = p.value("particleScaleVariance", particleScaleVariance_);
  particleOpacityVariance_ = p.value("particleOpacityVariance", particleOpacityVariance_);
  spriteFile_ = p.value("spriteFile", spriteFile_);
  // Must follow the reading of lifeTime, or the countdown would start from the default instead of
  // the given value.
  remainingTime_ = lifeTime_;
}

void SparkEffect::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  scheduleUpdate();
}

// The sparks stand still during the exit transition. Nothing is reset, so a later entry goes on
// with the same sparks and the remaining emission time.
void SparkEffect::onExitTransitionStart() {
  unscheduleUpdate();
  NodeBase::onExitTransitionStart();
}

void SparkEffect::updateNode(float dt) {
  for (Spark& spark : sparks_) updateOneNode__(spark, dt);
  // Removed only after all have moved, so a spark whose life ran out moved once more.
  std::erase_if(sparks_, [this](const Spark& spark) {
    if (spark.lifeTime > 0) return false;
    removeChild(spark.sprite, true);
    return true;
  });
  if (emitEnded_) return;
  // The countdown starts at zero, so the first update emits at once, and even a lifeTime of 0
  // yields one burst. Sparks made here first move in the next update.
  if (countdown_ <= 0) {
    // The draw is in hundredths and the division below is between integers, so a draw of 250 gives
    // 2 sparks and one below 100 gives none.
    const int k = pf::random().next(0, static_cast<int>(std::lround(emitMax_ * precisionBit)));
    for (int i = 0; i < k / precisionBit; ++i) createSparkEffect__();
    countdown_ += emitTime_;
  }
  countdown_ -= dt;
  if (lifeTime_ >= 0) {
    remainingTime_ -= dt;
    if (remainingTime_ <= 0) emitEnded_ = true;
  }
}

void SparkEffect::updateOneNode__(Spark& spark, float dt) const {
  spark.lifeTime -= dt;
  // The heading keeps its own length, about particleSpeed at the start, so gravity bends it
  // gradually. The distance covered comes from speed alone, as unit() drops that length.
  spark.dir += spark.gracity;
  const pf::Vec2 step = unit(spark.dir) * (spark.speed * dt);
  const float theta = std::atan2(step.y, step.x);
  // The floor at zero keeps the byte conversion below defined. With the defaults a spark loses
  // only 0.2 in its 0.4 seconds and is shown at 254.
  spark.opacity = std::max(0.0f, spark.opacity - dt * particleOpacityVariance_);
  spark.speed += spark.speedVariance * dt;
  spark.scale += spark.scaleVariance * dt;
  pf::Node& holder = *spark.sprite;
  holder.setPosition(holder.getPosition() + step);
  // Radians to degrees, measured from straight up: a flight upward gives 0, one to the right gives
  // 90.
  holder.setRotation(-(theta * 57.2956f - 90));
  holder.setScale(spark.scale);
  holder.setOpacity(static_cast<std::uint8_t>(spark.opacity));
}

void SparkEffect::createSparkEffect__() {
  Spark spark = getOneSparkEffect__();
  // The offset is drawn per axis, so sparks start in a square, not a circle: with radius 50 a draw
  // of 0 becomes -50 and one of 100 becomes 50.
  const int r = static_cast<int>(std::lround(emitRadius_));
  const int i = pf::random().next(0, 2 * r);
  const int j = pf::random().next(0, 2 * r);
  spark.sprite->setPosition(static_cast<float>(i - r), static_cast<float>(j - r));
  spark.sprite->setScale(spark.scale);
  addChild(spark.sprite);
  sparks_.push_back(std::move(spark));
}

SparkEffect::Spark SparkEffect::getOneSparkEffect__() const {
  Spark spark;
  const int i = pf::random().next(0, 200);
  const int j = pf::random().next(0, 200);
  spark.dir = unit(pf::Vec2(static_cast<float>(i - 100), static_cast<float>(j - 100))) * particleSpeed_;
  spark.dir.y += flotage_;
  spark.gracity = gracity_;
  spark.lifeTime = emitLife_;
  spark.speed = particleSpeed_;
  spark.speedVariance = particleSpeedVariance_;
  spark.scaleVariance = particleScaleVariance_;
  // With the defaults a draw of 35 gives a start scale of 0.1 + 0.35 = 0.45.
  const int k = pf::random().next(0, static_cast<int>(std::lround(particleStartScaleVariance_ * precisionBit)));
  spark.scale = particleStartScale_ + static_cast<float>(k) / precisionBit;
  auto sprite = pf::Sprite::create(spriteFile_);
  if (setParticleFunction_) setParticleFunction_(*sprite);
  // Rotation, scale and opacity act on the holder, so the caller's shaping turns with the flight.
  spark.sprite = pf::Node::create();
  spark.sprite->setCascadeOpacityEnabled(true);
  spark.sprite->addChild(sprite);
  return spark;
}

}  // namespace mj
