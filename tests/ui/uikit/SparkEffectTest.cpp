/*
 * Pins down how SparkEffect emits, moves, fades and drops its sparks, with scripted random draws
 * so that exact numbers can be expected. The script has to be in place before the effect's first
 * update, because a burst takes its count and then its sparks' headings from those draws in order.
 * Where timing matters, the tests call unscheduleUpdate() and feed updateNode() by hand, so the
 * scene's clock adds no updates between checks. The effect's child count has to follow the number
 * of live sparks.
 */
#include "ui/uikit/SparkEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/uikit/EffectFixture.h"

namespace {

using mj::SparkEffect;

class SparkEffectTest : public testsupport::EffectFixture {
 protected:
  std::shared_ptr<SparkEffect> addEffect(const pf::Table& params = pf::Table::object(),
                                         SparkEffect::ParticleFunction shape = {}) {
    auto effect = std::make_shared<SparkEffect>(params, std::move(shape));
    scene_->addChild(effect);
    return effect;
  }
};

// The draw is divided by 100 and the remainder dropped, so 99 gives no spark and 999 gives 9. A
// fresh effect for each draw keeps the counts from adding up.
TEST_F(SparkEffectTest, ABurstMakesTheWholePartOfItsDrawInHundredths) {
  const std::pair<int, std::size_t> draws[] = {{0, 0}, {99, 0}, {100, 1}, {999, 9}, {1000, 10}};
  for (const auto& [k, sparks] : draws) {
    auto source = script({k});
    auto effect = addEffect();
    effect->updateNode(0.05f);
    EXPECT_EQ(source->ranges.front(), std::make_pair(0, 1000));  // a burst of 10 needs exactly 1000
    EXPECT_EQ(effect->getSparks().size(), sparks) << k;
    EXPECT_EQ(effect->getChildrenCount(), sparks);
  }
}

TEST_F(SparkEffectTest, ItEmitsOnlyOnceOnTheScreenAndForLifeTimeThenOnlyLetsItsSparksFly) {
  script({}, testsupport::DrawScript::Rest::Highest);  // bursts of emitMax
  auto effect = std::make_shared<SparkEffect>();
  // Time that passes before the effect is in the scene must neither emit nor use up the 0.1 s of
  // lifeTime.
  step(0.2f);
  EXPECT_TRUE(effect->getSparks().empty());
  scene_->addChild(effect);
  effect->unscheduleUpdate();  // driven by hand below
  // lifeTime 0.1 with emitTime 0: a burst at every update for the first 0.1 s.
  effect->updateNode(0.05f);
  EXPECT_EQ(effect->getSparks().size(), 10u);
  effect->updateNode(0.05f);
  EXPECT_EQ(effect->getSparks().size(), 20u);
  EXPECT_TRUE(effect->isEmitEnded());
  effect->updateNode(0.05f);
  EXPECT_EQ(effect->getSparks().size(), 20u);
  std::size_t left = 20;
  for (int i = 0; i < 20 && left > 0; ++i) {
    effect->updateNode(0.05f);
    EXPECT_LE(effect->getSparks().size(), left);
    left = effect->getSparks().size();
    EXPECT_EQ(effect->getChildrenCount(), left);
  }
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(effect->getParent(), scene_.get());  // the caller removes it
}

TEST_F(SparkEffectTest, ASparkWhoseLifeRunsOutIsMovedOnceMoreAndThenRemoved) {
  script({100});
  auto effect = addEffect({{"emitLife", 0.5}, {"lifeTime", 0.25}});
  effect->unscheduleUpdate();
  effect->updateNode(0.25f);
  ASSERT_EQ(effect->getSparks().size(), 1u);
  // This pointer keeps the holder alive after the effect drops the spark, so its last position and
  // missing parent can still be read.
  const pf::NodePtr holder = effect->getSparks().front().sprite;
  effect->updateNode(0.25f);
  ASSERT_EQ(effect->getSparks().size(), 1u);
  const pf::Vec2 before = holder->getPosition();
  // The spark is gone after this update, yet its holder has left the position noted before, so the
  // move has to come ahead of the removal.
  effect->updateNode(0.25f);
  EXPECT_TRUE(effect->getSparks().empty());
  EXPECT_EQ(holder->getParent(), nullptr);
  EXPECT_NE(holder->getPosition(), before);
}

TEST_F(SparkEffectTest, EmitTimeSpacesTheBurstsAndANegativeLifeTimeEmitsUntilTheEffectLeaves) {
  script({}, testsupport::DrawScript::Rest::Highest);
  auto spaced = addEffect({{"emitTime", 0.1}, {"lifeTime", -1}, {"emitMax", 1}, {"emitLife", 10}});
  spaced->unscheduleUpdate();
  const std::size_t expected[] = {1, 1, 2, 2, 3};  // bursts at 0, 0.1 and 0.2 s
  for (std::size_t sparks : expected) {
    spaced->updateNode(0.05f);
    EXPECT_EQ(spaced->getSparks().size(), sparks);
  }
  // With emitTime left at its default, bursts of one spark come at successive updates, and two
  // seconds must give at least 100. A life of 100 s keeps them from dying in the meantime.
  auto endless = addEffect({{"lifeTime", -1}, {"emitMax", 1}, {"emitLife", 100}});
  step(2);
  EXPECT_FALSE(endless->isEmitEnded());
  EXPECT_GE(endless->getSparks().size(), 100u);
  endless->removeFromParent(false);
  const std::size_t left = endless->getSparks().size();
  step(0.5f);
  EXPECT_EQ(endless->getSparks().size(), left);
}

TEST_F(SparkEffectTest, ASparkFliesAlongItsHeadingBentByGravityAndTurnsItsHolderThatWay) {
  struct Case {
    int i, j;           // the heading's draws
    float flotage;
    pf::Vec2 gravity;
    pf::Vec2 heading;  // after one update
  };
  // Heading draws centre on 100 and reach 1000 either way, then flotage and gravity are added to
  // y. The first case gives x = (200 - 100) * 10 = 1000 and y = 0 + 100 - 15 = 85.
  const Case cases[] = {
      {200, 100, 100, pf::Vec2(0, -15), pf::Vec2(1000, 85)},  // right, lifted, then pulled down
      {100, 200, 0, pf::Vec2(0, 0), pf::Vec2(0, 1000)},
      {100, 100, 0, pf::Vec2(0, 0), pf::Vec2(0, 1)},  // no heading at all flies straight up
      {100, 100, 0, pf::Vec2(0, -1000), pf::Vec2(0, 1)},  // nor one that gravity cancelled
      {0, 100, 100, pf::Vec2(0, -15), pf::Vec2(-1000, 85)},
  };
  for (const Case& c : cases) {
    // One spark at the origin, start scale 0.1 + 0.5.
    script({100, c.i, c.j, 50, 50, 50});
    auto effect = addEffect({{"flotage", c.flotage}, {"gracityX", c.gravity.x}, {"gracityY", c.gravity.y}});
    effect->unscheduleUpdate();
    effect->updateNode(0.05f);
    ASSERT_EQ(effect->getSparks().size(), 1u);
    const SparkEffect::Spark& spark = effect->getSparks().front();
    EXPECT_EQ(spark.sprite->getPosition(), pf::Vec2(0, 0));
    EXPECT_FLOAT_EQ(spark.scale, 0.6f);
    EXPECT_EQ(spark.sprite->getOpacity(), 255);

    effect->updateNode(0.1f);
    const pf::Node& holder = *spark.sprite;
    const float length = c.heading.length();
    // The move covers speed times time along the unit heading, 1000 * 0.1 = 100 points; for (1000,
    // 85) that is about (99.6, 8.5). The speed is 1001 afterwards, so it grows only after the
    // move.
    const pf::Vec2 step = c.heading * (1000 / length * 0.1f);
    EXPECT_NEAR(holder.getPositionX(), step.x, 1e-3) << c.i << "," << c.j;
    EXPECT_NEAR(holder.getPositionY(), step.y, 1e-3);
    const float theta = std::atan2(step.y, step.x);
    // atan2 counts anticlockwise from the x axis, the holder's rotation clockwise from straight
    // up: about 4.9 degrees in the first case becomes 85.1, and straight up becomes 0.
    EXPECT_NEAR(holder.getRotation(), -(theta * 57.2956f - 90), 1e-3);
    EXPECT_NEAR(spark.speed, 1001, 1e-3);
    EXPECT_NEAR(holder.getScale(), 0.601f, 1e-5);
  }
}

TEST_F(SparkEffectTest, TheFadeAddsUpOverFramesAndTheCallersShapingStaysOnTheSprite) {
  script({100, 200, 100, 0, 50, 50});
  auto effect = addEffect({{"particleOpacityVariance", 30}, {"emitLife", 10}},
                          [](pf::Sprite& sprite) {
                            sprite.setScaleX(0.75f);
                            sprite.setScaleY(1.5f);
                          });
  effect->unscheduleUpdate();
  effect->updateNode(1.0f / 60);
  for (int i = 0; i < 60; ++i) effect->updateNode(1.0f / 60);
  const SparkEffect::Spark& spark = effect->getSparks().front();
  // Half a step a frame is lost on a byte; the spark has lost its 30 in one second all the same.
  EXPECT_NEAR(spark.sprite->getOpacity(), 225, 1);
  // The holder takes the turn and the fade, while the sprite inside it keeps the scales set by the
  // shaping callback and stays unrotated, even though this spark flies to the right.
  const auto& sprite = spark.sprite->getChildren().front();
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.75f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
}

}  // namespace
