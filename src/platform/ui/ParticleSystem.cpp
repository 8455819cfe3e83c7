/*
 * Reads an emitter's settings from a property list and runs its particles as sprite children. Each
 * update first emits what the rate allows, then ages every particle, moves it with advance() and
 * copies its state to the sprite with show(). emit() draws the random values once and turns start
 * and end values into changes per second, so advance() only adds them up. Sprites of dead
 * particles wait in spare_ for reuse, and resetSystem() puts the live ones there too.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PlatformLog.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PlistReader.h"

namespace pf {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kGlOne = 1;  // blend factor values the particle files use

// Reads four fields such as "startColorRed", and each missing part falls back on its own.
ParticleSystem::Rgba colour(const Table& t, const std::string& prefix, const ParticleSystem::Rgba& fallback) {
  return {TableReader::fieldOr<float>(t, prefix + "Red", fallback.r),
          TableReader::fieldOr<float>(t, prefix + "Green", fallback.g),
          TableReader::fieldOr<float>(t, prefix + "Blue", fallback.b),
          TableReader::fieldOr<float>(t, prefix + "Alpha", fallback.a)};
}

// base ± variance, evenly.
float vary(float base, float variance) {
  // The draw is stretched from 0..1 to -1..1: base 100, variance 20 and a draw of 0.75 give 110.
  return base + variance * static_cast<float>(random().nextDouble() * 2 - 1);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

ParticleSystem::Config ParticleSystem::configFromFields(const Table& t) {
  Config c;
  // Any value other than 1, or none, means a gravity emitter.
  c.mode = TableReader::fieldOr<float>(t, "emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  // Read as a float and cut to a whole number. A negative count becomes 0, and then update() emits
  // nothing.
  c.maxParticles =
      std::max(0, static_cast<int>(TableReader::fieldOr<float>(t, "maxParticles", static_cast<float>(c.maxParticles))));
  c.duration = TableReader::fieldOr<float>(t, "duration", c.duration);
  c.life = std::max(0.0f, TableReader::fieldOr<float>(t, "particleLifespan", c.life));
  c.lifeVar = TableReader::fieldOr<float>(t, "particleLifespanVariance", 0);
  c.emissionRate = TableReader::fieldOr<float>(t, "emissionRate", 0);
  c.angle = TableReader::fieldOr<float>(t, "angle", c.angle);
  c.angleVar = TableReader::fieldOr<float>(t, "angleVariance", 0);
  c.speed = TableReader::fieldOr<float>(t, "speed", c.speed);
  c.speedVar = TableReader::fieldOr<float>(t, "speedVariance", 0);
  c.gravity = Vec2(TableReader::fieldOr<float>(t, "gravityx", 0), TableReader::fieldOr<float>(t, "gravityy", 0));
  c.radialAccel = TableReader::fieldOr<float>(t, "radialAcceleration", 0);
  c.radialAccelVar = TableReader::fieldOr<float>(t, "radialAccelVariance", 0);
  c.tangentialAccel = TableReader::fieldOr<float>(t, "tangentialAcceleration", 0);
  c.tangentialAccelVar = TableReader::fieldOr<float>(t, "tangentialAccelVariance", 0);
  c.sourceVar = Vec2(TableReader::fieldOr<float>(t, "sourcePositionVariancex", 0),
                     TableReader::fieldOr<float>(t, "sourcePositionVariancey", 0));
  c.startColor = colour(t, "startColor", c.startColor);
  c.startColorVar = colour(t, "startColorVariance", c.startColorVar);
  c.endColor = colour(t, "finishColor", c.endColor);
  c.endColorVar = colour(t, "finishColorVariance", c.endColorVar);
  c.startSize = TableReader::fieldOr<float>(t, "startParticleSize", c.startSize);
  c.startSizeVar = TableReader::fieldOr<float>(t, "startParticleSizeVariance", 0);
  c.endSize = TableReader::fieldOr<float>(t, "finishParticleSize", c.endSize);
  c.endSizeVar = TableReader::fieldOr<float>(t, "finishParticleSizeVariance", 0);
  c.startSpin = TableReader::fieldOr<float>(t, "rotationStart", 0);
  c.startSpinVar = TableReader::fieldOr<float>(t, "rotationStartVariance", 0);
  c.endSpin = TableReader::fieldOr<float>(t, "rotationEnd", 0);
  c.endSpinVar = TableReader::fieldOr<float>(t, "rotationEndVariance", 0);
  c.maxRadius = TableReader::fieldOr<float>(t, "maxRadius", 0);
  c.maxRadiusVar = TableReader::fieldOr<float>(t, "maxRadiusVariance", 0);
  c.minRadius = TableReader::fieldOr<float>(t, "minRadius", 0);
  c.rotatePerSecond = TableReader::fieldOr<float>(t, "rotatePerSecond", 0);
  c.rotatePerSecondVar = TableReader::fieldOr<float>(t, "rotatePerSecondVariance", 0);
  c.texture = t.contains("textureFileName") && t["textureFileName"].is_string() ? t["textureFileName"].get<std::string>() : "";
  // Without this field the default differs from kGlOne, so the particles use normal alpha
  // blending.
  c.additive = TableReader::fieldOr<float>(t, "blendFuncDestination", 771) == kGlOne;
  return c;
}

// Gives nullptr when the file can't be read or parsed, so callers must check the result.
ParticleSystemPtr ParticleSystem::create(const std::string& plistFile) {
  auto text = FileUtils::getInstance().readFile(plistFile);
  const Result<Table> fields = text ? PlistReader::parse(*text) : Result<Table>::failure("not found");
  if (!fields || !fields.value().is_object()) {
    const std::string error = fields ? "not found" : fields.error();
    platformLog(LogLevel::Error, "particle file not loaded: " + plistFile + " (" + error + ")");
    return nullptr;
  }
  const std::size_t slash = plistFile.rfind('/');
  // The folder keeps its slash: "fx/fire.plist" gives "fx/". A bare file name gives an empty
  // folder.
  return createWithFields(fields.value(), slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

// The folder is joined to the texture name as it stands, so it must end with a slash.
ParticleSystemPtr ParticleSystem::createWithFields(const Table& fields, const std::string& folder) {
  Config config = configFromFields(fields);
  // Particle files name their texture beside themselves.
  if (!config.texture.empty() && !folder.empty() && !FileUtils::getInstance().isFileExist(config.texture) &&
      FileUtils::getInstance().isFileExist(folder + config.texture))
    config.texture = folder + config.texture;
  return std::make_shared<ParticleSystem>(config);
}

ParticleSystem::ParticleSystem(Config config) : config_(std::move(config)) {
  // Without a rate of its own the emitter gets one that fills it within one lifetime: 100
  // particles living 2 seconds give 50 per second. A life of 0 leaves the rate at 0, and nothing
  // is emitted.
  if (config_.emissionRate <= 0)
    config_.emissionRate = config_.life > 0 ? static_cast<float>(config_.maxParticles) / config_.life : 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Starts the emitter afresh, also after stopSystem() or the end of its duration. Live particles
// vanish at once, but their sprites are kept for reuse.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  for (auto& p : particles_) {
    removeChild(p.sprite);
    spare_.push_back(p.sprite);
  }
  particles_.clear();
}

void ParticleSystem::emit() {
  Particle p;
  const Config& c = config_;
  p.lifetime = std::max(0.0f, vary(c.life, c.lifeVar));
  p.position = Vec2(vary(0, c.sourceVar.x), vary(0, c.sourceVar.y));
  const Rgba start{clamp01(vary(c.startColor.r, c.startColorVar.r)), clamp01(vary(c.startColor.g, c.startColorVar.g)),
                   clamp01(vary(c.startColor.b, c.startColorVar.b)), clamp01(vary(c.startColor.a, c.startColorVar.a))};
  const Rgba end{clamp01(vary(c.endColor.r, c.endColorVar.r)), clamp01(vary(c.endColor.g, c.endColorVar.g)),
                 clamp01(vary(c.endColor.b, c.endColorVar.b)), clamp01(vary(c.endColor.a, c.endColorVar.a))};
  p.color = start;
  // Keeps the divisions below finite for a lifetime of 0. Such a particle is removed again in the
  // update that emits it.
  const float life = std::max(p.lifetime, 1e-6f);
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};
  p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
  // A negative end size means this particle's own start size, variance included, so its size
  // doesn't change. Otherwise 16 shrinking to 0 over 2 seconds gives a deltaSize of -8.
  const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVar));
  p.deltaSize = (endSize - p.size) / life;
  p.spin = vary(c.startSpin, c.startSpinVar);
  p.deltaSpin = (vary(c.endSpin, c.endSpinVar) - p.spin) / life;
  // From degrees to radians; 90 points along positive y.
  const float angle = vary(c.angle, c.angleVar) * kPi / 180;
  if (c.mode == EmitterMode::Gravity) {
    const float speed = vary(c.speed, c.speedVar);
    p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
  } else {
    p.radius = vary(c.maxRadius, c.maxRadiusVar);
    // The radius goes from its varied maximum to minRadius over the particle's life.
    p.deltaRadius = (c.minRadius - p.radius) / life;
    p.angle = angle;
    // Holds radians per second despite its name, since advance() adds it to an angle in radians.
    p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar) * kPi / 180;
    // Replaces the position drawn from sourceVar above, which therefore counts only for gravity
    // emitters.
    p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
  }
  if (!spare_.empty()) {
    // A reused sprite keeps its texture and blend mode. show() sets only position, scale,
    // rotation, colour and opacity, so anything else a callback changed carries over to the next
    // particle.
    p.sprite = spare_.back();
    spare_.pop_back();
  } else {
    p.sprite = c.texture.empty() ? Sprite::create() : Sprite::create(c.texture);
    p.sprite->setBlendMode(c.additive ? BlendMode::Additive : BlendMode::Alpha);
  }
  addChild(p.sprite);
  particles_.push_back(std::move(p));
  // Needs the sprite set above. The callback thus sees a new particle at age 0, and again later in
  // the same update after its first step.
  show(particles_.back());
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (config_.mode == EmitterMode::Gravity) {
    const float len = p.position.length();
    // Radial means away from the system's origin, not from where the particle started. Exactly at
    // the origin there is no direction, so both accelerations are left out instead of dividing by
    // zero.
    const Vec2 radial = len > 0 ? p.position * (1 / len) : Vec2();
    // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential(-radial.y, radial.x);
    // The velocity changes first, and the step below already uses the new one.
    p.direction += (radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity) * dt;
    p.position += p.direction * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
  }
  // Kept within 0 to 1 so that show() can scale the parts to 255 and still fit a byte.
  p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
             clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.spin += p.deltaSpin * dt;
}

void ParticleSystem::show(Particle& p) {
  Sprite& s = *p.sprite;
  s.setPosition(p.position);
  const float w = s.getContentSize().width;
  // The particle's size is its width in points: size 16 on a picture 32 wide gives a scale of 0.5.
  // A sprite without width stays at 1, as there is nothing to divide by.
  s.setScale(w > 0 ? p.size / w : 1);
  s.setRotation(p.spin);
  s.setColor(Color3B(static_cast<std::uint8_t>(p.color.r * 255), static_cast<std::uint8_t>(p.color.g * 255),
                     static_cast<std::uint8_t>(p.color.b * 255)));
  s.setOpacity(static_cast<std::uint8_t>(p.color.a * 255));
  // Runs last, so the callback's changes to the sprite win until the next show(). They don't feed
  // back into the particle's motion, which is kept in p.
  if (callback_) callback_(s, ParticleInfo{p.age, p.lifetime});
}

void ParticleSystem::update(float dt) {
  if (active_ && config_.emissionRate > 0) {
    const float interval = 1 / config_.emissionRate;
    emitCounter_ += dt;
    // Time left over is carried to the next update: at 4 per second the interval is 0.25, so a
    // step of 0.625 emits 2 and keeps 0.125.
    while (static_cast<int>(particles_.size()) < config_.maxParticles && emitCounter_ >= interval) {
      emit();
      emitCounter_ -= interval;
    }
    // While the system is full, time would pile up and come out as a burst once places are free,
    // so at most one interval is kept.
    if (static_cast<int>(particles_.size()) >= config_.maxParticles) emitCounter_ = std::min(emitCounter_, interval);
    elapsed_ += dt;
    // A negative duration never ends. Stopping ends only the emission, and live particles finish
    // their lives.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
  }
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      removeChild(p.sprite);
      // The sprite must be saved before the next line overwrites this slot.
      spare_.push_back(p.sprite);
      // The last particle fills the gap, which avoids shifting the rest but doesn't keep their
      // order. The index stays where it is so that the moved particle is handled next, and p must
      // not be used after this.
      particles_[i] = std::move(particles_.back());
      particles_.pop_back();
      continue;
    }
    advance(p, dt);
    show(p);
    ++i;
  }
  if (autoRemove_ && !active_ && particles_.empty()) {
    // The parent may hold the last reference, so this one keeps the object alive until update()
    // returns.
    auto self = shared_from_this();
    removeFromParent();
  }
}

}  // namespace pf
