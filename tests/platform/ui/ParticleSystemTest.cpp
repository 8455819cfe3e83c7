/*
 * Drives the particle system two ways: from a property-list file written on the fly, and from a
 * table of fields run on the virtual clock. The first way checks how file keys become
 * configuration and what a bad file gives. The second follows one system from birth through its
 * full load to its own removal. Particle counts are read between calls of step, so each
 * expectation rests on the time added up so far.
 */
#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"
#include "platform/base/Random.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

// The property-list text of a particle file from its fields (numbers as reals, text as strings).
std::string plist(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [key, value] : fields) {
    // A value made up of digits, minus signs and dots becomes a real, so "-50" is a number while
    // "star.png" and the empty string become strings.
    const bool number = !value.empty() && value.find_first_not_of("-0123456789.") == std::string::npos;
    body += "<key>" + key + "</key>" + (number ? "<real>" + value + "</real>" : "<string>" + value + "</string>");
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

class ParticleSystemTest : public testsupport::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // A fixed seed makes the random numbers repeat from run to run. TearDown takes the generator
    // out again before the base fixture goes down.
    setRandom(std::make_shared<Random>(7));
  }
  void TearDown() override {
    setRandom(nullptr);
    UiFixture::TearDown();
  }
};

TEST_F(ParticleSystemTest, FieldsOfTheParticleFileConfigureTheEmitter) {
  writeFile("res/particle/win.plist",
            plist({{"emitterType", "1"}, {"maxParticles", "40"}, {"duration", "2"}, {"particleLifespan", "0.8"},
                   {"maxRadius", "120"}, {"minRadius", "10"}, {"rotatePerSecond", "90"},
                   {"startColorRed", "1"}, {"startColorGreen", "0.5"}, {"startColorBlue", "0"}, {"startColorAlpha", "1"},
                   {"finishParticleSize", "4"}, {"startParticleSize", "32"}, {"blendFuncSource", "770"},
                   {"blendFuncDestination", "1"}, {"textureFileName", "star.png"}, {"gravityy", "-50"}}));
  writeFile("res/particle/star.png", "");
  auto system = ParticleSystem::create("res/particle/win.plist");
  ASSERT_NE(system, nullptr);
  const auto& c = system->getConfig();
  EXPECT_EQ(c.mode, ParticleSystem::EmitterMode::Radius);
  EXPECT_EQ(c.maxParticles, 40);
  // 40 particles / 0.8 s of life = 50 a second.
  EXPECT_FLOAT_EQ(c.emissionRate, 50) << "max particles over their life when the file gives no rate";
  EXPECT_FLOAT_EQ(c.maxRadius, 120);
  EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
  EXPECT_FLOAT_EQ(c.endSize, 4);
  EXPECT_EQ(c.gravity, Vec2(0, -50));
  EXPECT_TRUE(c.additive) << "destination factor one is additive light";
  EXPECT_EQ(c.texture, "res/particle/star.png") << "the texture lies beside the file";

  testsupport::LogCapture log;
  // Both a file that does not exist and one cut off inside its dict give null, and together they
  // must leave at least two log lines.
  EXPECT_EQ(ParticleSystem::create("res/particle/none.plist"), nullptr);
  writeFile("res/particle/broken.plist", "<plist><dict><key>a</key>");
  EXPECT_EQ(ParticleSystem::create("res/particle/broken.plist"), nullptr);
  EXPECT_GE(log.lines.size(), 2u);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximumAndEndsAfterItsDuration) {
  auto system = ParticleSystem::createWithFields(Table{{"maxParticles", 20}, {"particleLifespan", 1.0},
                                                       {"duration", 1.5}, {"speed", 0}, {"gravityy", -100.0}});
  system->setAutoRemoveOnFinish(true);
  int seen = 0;
  bool allSprites = true;
  system->setParticleCallback([&](Sprite& particle, const ParticleSystem::ParticleInfo& info) {
    // Counts calls, not particles. About 25 are born in the first 1.25 s, so passing 100 takes
    // repeated calls for the living ones.
    ++seen;
    allSprites = allSprites && particle.getParent() == system.get() && info.age <= info.lifetime;
  });
  scene_->addChild(system);
  step(0.5f);
  EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 10, 1) << "20 a second";
  // At 1.25 s about 25 have been born and the first 5 have outlived their second, which leaves
  // about 20.
  step(0.75f);
  EXPECT_LE(system->getParticleCount(), 20u) << "never more than the maximum";
  EXPECT_GE(system->getParticleCount(), 18u) << "one dies as the next is born";
  EXPECT_EQ(system->getChildrenCount(), system->getParticleCount()) << "every particle is a sprite child";
  EXPECT_GT(seen, 100);
  EXPECT_TRUE(allSprites);
  // Gravity pulls the oldest particles down.
  float lowest = 0;
  for (const auto& child : system->getChildren()) lowest = std::min(lowest, child->getPositionY());
  // With no speed of its own a particle falls 0.5 × 100 × t², nearly 50 points at the end of its
  // second, so -30 leaves room.
  EXPECT_LT(lowest, -30);

  step(0.5f);
  EXPECT_FALSE(system->isActive()) << "stopped after 1.5 s";
  // The last particles are born by 1.5 s and live one second, so at 2.85 s none is left. The local
  // pointer keeps the system alive after it leaves the scene, so its parent can still be read.
  step(1.1f);
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), nullptr) << "removed itself once finished";
}

}  // namespace
}  // namespace pf
