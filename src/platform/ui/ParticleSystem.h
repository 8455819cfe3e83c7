#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/render/Sprite.h"

namespace pf {

class ParticleSystem;
using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

// A simple emitter configured by the fields of a particle .plist file (gravity or radius emitter,
// rate, life, speed, angle, gravity, radial and tangential acceleration, start and finish colours
// and sizes with their variances, spin, texture). Every live particle is a sprite child of the
// system placed in the system's own coordinates; a callback may look at and change each one after
// every update. Runs on the scheduler clock while the node is in the running scene.
class ParticleSystem : public Node {
 public:
  enum class EmitterMode { Gravity = 0, Radius = 1 };
  static constexpr float kDurationInfinity = -1;

  // Colour parts from 0 to 1, as the particle files write them.
  struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
  };
  struct Config {
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 100;
    float duration = kDurationInfinity;
    float emissionRate = 0;  // per second; 0: maxParticles / life
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    float speed = 100, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 sourceVar;
    Rgba startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float startSize = 16, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1: the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    std::string texture;
    bool additive = false;
  };
  // What the callback knows of a particle besides its sprite.
  struct ParticleInfo {
    float age = 0;       // seconds since it was emitted
    float lifetime = 0;  // seconds it lives in all
  };
  using ParticleCallback = std::function<void(Sprite& particle, const ParticleInfo& info)>;

  // nullptr (and a log line) when the file is missing or no property list.
  static ParticleSystemPtr create(const std::string& plistFile);
  // `folder` is where a texture named in the fields is looked for first.
  static ParticleSystemPtr createWithFields(const Table& fields, const std::string& folder = "");
  static Config configFromFields(const Table& fields);
  explicit ParticleSystem(Config config);

  const Config& getConfig() const { return config_; }
  void setParticleCallback(ParticleCallback callback) { callback_ = std::move(callback); }
  void stopSystem() { active_ = false; }
  void resetSystem();
  bool isActive() const { return active_; }
  std::size_t getParticleCount() const { return particles_.size(); }
  // Removes itself once it has stopped and its last particle has died.
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

  void onEnter() override;
  void update(float dt) override;

 private:
  struct Particle {
    Vec2 position, direction;
    Rgba color, deltaColor;
    float size = 0, deltaSize = 0, spin = 0, deltaSpin = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    float age = 0, lifetime = 0;
    SpritePtr sprite;
  };
  void emit();
  void advance(Particle& p, float dt) const;
  void show(Particle& p);

  Config config_;
  std::vector<Particle> particles_;
  std::vector<SpritePtr> spare_;
  ParticleCallback callback_;
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
};

}  // namespace pf
