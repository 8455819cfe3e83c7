/*
 * Draws particles over the filled pixels of a map that is read from JSON once and then shared by
 * effects through a static cache. The constructor loads the map and schedules the tick; each
 * particle then takes a weighted choice of region group and an even choice of pixel inside it. A
 * sprite moves between its running action and the free list, carrying that action in its user
 * data. Leaving the screen clears this data and stops the ticks, so a sprite taken from the list
 * afterwards is not restarted. Clipped region rows are cached per effect.
 */
#include "ui/uikit/ImageEffect.h"

#include <algorithm>

#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

// A parse that never throws: a missing or broken file gives null.
pf::Table readJson(const std::string& fileName) {
  const std::string text = pf::FileUtils::getInstance().getStringFromFile(fileName);
  if (text.empty()) return nullptr;
  return pf::readJson(text).valueOr(nullptr);
}

std::vector<ImageEffect::Line> linesOf(const pf::Table& lineList) {
  std::vector<ImageEffect::Line> lines;
  if (!lineList.is_array()) return lines;
  for (const auto& row : lineList) {
    // Malformed rows and runs are skipped one by one, so a bad entry costs only itself. A row left
    // without runs is still kept; it yields no pixels when it is clipped later.
    if (!row.is_object()) continue;
    ImageEffect::Line line{pf::TableReader::fieldOr(row, "line", 0), {}};
    for (const auto& run : row.value("pixelList", pf::Table::array()))
      if (run.is_array() && run.size() >= 2)
        line.runs.emplace_back(pf::TableReader::valueOr(run[0], 0), pf::TableReader::valueOr(run[1], 0));
    lines.push_back(std::move(line));
  }
  return lines;
}

// A random whole number from 0 to 1000, as a fraction.
float thousandth() { return static_cast<float>(pf::random().next(0, 1000)) / 1000; }

}  // namespace

ImageEffect::ImageEffect(const pf::Table& params) : NodeBase(params) {
  // Anything but an object is replaced by an empty one, so that each lookup below gives its
  // default.
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  rectList_ = p.value("rectList", pf::Table());
  startParticleCount_ = p.value("startParticleCount", 0);
  updateCount_ = p.value("updateCount", 1);
  particleFileName_ = p.value("particleFileName", std::string("particle/search_blue.png"));
  maxSize_ = p.value("maxSize", 10.0f);
  initParticleFile(p.value("fileName", std::string()));
  schedule([this](float) { updateNode(); }, kTickInterval);
}

std::map<std::string, std::shared_ptr<const ImageEffect::PixelMap>>& ImageEffect::pixelList() {
  // Built on the first call. The maps are held as pointers to const, so effects sharing one cannot
  // change it for each other.
  static std::map<std::string, std::shared_ptr<const PixelMap>> maps;
  return maps;
}

pf::Table ImageEffect::readRegionTable(const std::string& fileName) { return readJson(fileName); }

void ImageEffect::initParticleFile(const std::string& fileName) {
  auto& maps = pixelList();
  const auto found = maps.find(fileName);
  if (found != maps.end()) {
    pixelMap_ = found->second;
  } else {
    pixelMap_ = readPixelListOfFile(fileName);
    // A failure is not kept, so the next effect of that file reads it again.
    if (pixelMap_) maps.emplace(fileName, pixelMap_);
  }
  if (pixelMap_ && pixelMap_->size) setContentSize(*pixelMap_->size);
}

std::shared_ptr<const ImageEffect::PixelMap> ImageEffect::readPixelListOfFile(const std::string& fileName) {
  const pf::Table data = readJson(fileName);
  if (!data.is_object()) return nullptr;
  auto map = std::make_shared<PixelMap>();
  // The size is set only when both sides are numbers. Without it the map is still valid and
  // cached, and the node keeps the content size it had.
  if (data.contains("width") && data.contains("height") && data["width"].is_number() && data["height"].is_number())
    map->size = pf::Size(data["width"].get<float>(), data["height"].get<float>());
  map->lines = linesOf(data.value("lineList", pf::Table()));
  return map;
}

void ImageEffect::updateNode() {
  // The opening burst replaces the normal rate until it is used up. With startParticleCount 12 the
  // ticks try 5, 5 and 2 particles, and updateCount_ applies from the fourth tick. An attempt
  // counts even when no particle could be placed.
  if (startParticleCount_ > 0) {
    for (int i = 0; i < kOpeningPerTick && startParticleCount_ > 0; ++i) {
      --startParticleCount_;
      addOneParticle();
    }
    return;
  }
  for (int i = 0; i < updateCount_; ++i) addOneParticle();
}

void ImageEffect::onExitTransitionStart() {
  // Emptying the user data drops the kept actions, which is what the check in addOneParticle looks
  // for.
  for (const auto& child : getChildren()) child->setUserData({});
  unscheduleAllCallbacks();
  NodeBase::onExitTransitionStart();
}

void ImageEffect::addOneParticle() {
  const WeightList* list = getWeightList();
  // A chosen group that covers no filled pixel gives no particle this time; no other group is
  // drawn instead. This check also keeps the pixel draw's range of 1 to pixelCount from being
  // empty.
  if (!list || list->pixelCount <= 0) return;
  const pf::Vec2 at = getFillPosOfWeightList(*list);
  if (pf::SpritePtr particle = getFreeOneParticle()) {
    // The pointer form of any_cast gives null for emptied user data instead of throwing.
    auto* kept = std::any_cast<pf::ActionPtr>(&particle->getUserData());
    if (!kept || !*kept) return;  // released on leaving the screen
    // The same action object is run again, so whatever is still attached to the sprite is stopped
    // first. The move comes before the run because the action's first step makes the sprite
    // visible.
    particle->stopAllActions();
    particle->setPosition(at);
    particle->runAction(*kept);
    return;
  }
  newParticleNode(at);
}

const ImageEffect::WeightList* ImageEffect::getWeightList() {
  if (!rectList_.is_object() || !pixelMap_) return nullptr;
  const pf::Table groups = rectList_.value("rectList", pf::Table());
  if (!groups.is_array()) return nullptr;
  // The draw includes 0, so the first group has one chance more than its weight.
  int r = pf::random().next(0, rectList_.value("weightCount", 100));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const int weight = pf::TableReader::fieldOr(groups[i], "weight", 0);
    // With weights 30 and 70, draws 0 to 30 take the first group; a draw of 31 leaves 1 for the
    // second, which takes the rest up to 100. With weights 30 and 50, draws 81 to 100 match no
    // group and give no particle. After a group is passed over r is at least 1, so a later group
    // of weight 0 is never taken.
    if (r <= weight) {
      auto found = weightLists_.find(i);
      // Clipping is done once per group, keyed by its index, which holds because rectList_ is not
      // changed after construction. Map entries stay in place when others are added, so the
      // returned pointer remains valid.
      if (found == weightLists_.end()) found = weightLists_.emplace(i, getFillOneLineWeightList(groups[i])).first;
      return &found->second;
    }
    r -= weight;
  }
  return nullptr;
}

// Needs pixelMap_ to be set, which getWeightList checks. Where rectangles of a group overlap, the
// shared pixels are listed once for each rectangle and are drawn that much more often.
ImageEffect::WeightList ImageEffect::getFillOneLineWeightList(const pf::Table& group) const {
  WeightList list;
  const pf::Table rects = group.value("rectList", pf::Table::array());
  for (const Line& row : pixelMap_->lines) {
    for (const auto& rect : rects) {
      if (!rect.is_object()) continue;
      const int x = pf::TableReader::fieldOr(rect, "x", 0), y = pf::TableReader::fieldOr(rect, "y", 0);
      const int right = x + pf::TableReader::fieldOr(rect, "width", 0);
      const int top = y + pf::TableReader::fieldOr(rect, "height", 0);
      if (row.line < y || row.line > top) continue;
      Line clipped{row.line, {}};
      for (const auto& [first, last] : row.runs) {
        // Both ends are included: a run [5, 20] under a rectangle with x 10 and width 4 becomes
        // [10, 14], which counts as 5 pixels. An empty overlap gives from > to and is dropped.
        const int from = std::max(first, x), to = std::min(last, right);
        if (from <= to) clipped.runs.emplace_back(from, to);
      }
      if (clipped.runs.empty()) continue;
      for (const auto& [from, to] : clipped.runs) list.pixelCount += to - from + 1;
      list.lines.push_back(std::move(clipped));
    }
  }
  return list;
}

pf::Vec2 ImageEffect::getFillPosOfWeightList(const WeightList& list) {
  // Numbers the pixels from 1 across all runs, so each listed pixel is equally likely. For runs
  // [3, 5] and [10, 11], a draw of 4 passes the first run's 3 pixels, leaves 1 and lands on column
  // 10.
  long long n = pf::random().next(1, static_cast<int>(list.pixelCount));
  for (const Line& row : list.lines) {
    for (const auto& [first, last] : row.runs) {
      const long long length = last - first + 1;
      if (n <= length) return pf::Vec2(static_cast<float>(first + n - 1), static_cast<float>(row.line));
      n -= length;
    }
  }
  return pf::Vec2();  // not reached: n is at most the pixel count
}

void ImageEffect::newParticleNode(const pf::Vec2& at) {
  auto particle = pf::Sprite::create(particleFileName_);
  particle->setVisible(false);
  particle->setOpacity(0);
  particle->setPosition(at);
  // A life of 1.5, 2.5, 3.5 or 4.5 seconds, split into equal thirds for growing, holding and
  // shrinking.
  const float life = 1.5f + static_cast<float>(pf::random().next(0, 3));
  const pf::Size image = particle->getContentSize();
  // The smaller ratio keeps the whole image inside the square: a 40 by 20 image with maxSize_ 10
  // gets 0.25, and its target scale then falls between two thirds of that and all of it. An image
  // without size gets 1, which avoids dividing by zero.
  const float fit = image.width > 0 && image.height > 0 ? std::min(maxSize_ / image.width, maxSize_ / image.height) : 1;
  const float target = fit * 2 / 3 + thousandth() * fit / 3;
  const float third = life / 3;
  // A plain pointer, because the action is stored in the sprite's own user data: a shared pointer
  // captured there would keep the sprite alive in a cycle.
  pf::Sprite* self = particle.get();
  // The start scale is drawn at every run; life and target scale stay with the particle.
  auto swell = pf::Sequence::create({pf::Show::create(),
                                     pf::CallFunc::create([self, fit] { self->setScale(fit / 4 + thousandth() * fit / 4); }),
                                     pf::ScaleTo::create(third, target), pf::DelayTime::create(third),
                                     pf::ScaleTo::create(third, 0)});
  auto glow = pf::Sequence::create({pf::FadeIn::create(third), pf::DelayTime::create(third), pf::FadeOut::create(third)});
  // The delay equals the three thirds together, so the sprite is handed back when it has shrunk
  // and faded out. It remains a child of the effect while it waits.
  auto finish = pf::Sequence::create(
      {pf::DelayTime::create(life), pf::CallFunc::create([this, self] { addFreeOneParticle(std::static_pointer_cast<pf::Sprite>(self->shared_from_this())); })});
  // Declared as exactly pf::ActionPtr, since the any_cast in addOneParticle finds the action under
  // that type alone.
  pf::ActionPtr kept = pf::Spawn::create({swell, glow, finish});
  particle->setUserData(kept);
  addChild(particle);
  particle->runAction(kept);
}

void ImageEffect::addFreeOneParticle(const pf::SpritePtr& particle) {
  if (particle) freeList_.push_back(particle);
}

pf::SpritePtr ImageEffect::getFreeOneParticle() {
  if (freeList_.empty()) return nullptr;
  pf::SpritePtr particle = freeList_.front();
  freeList_.pop_front();
  return particle;
}

}  // namespace mj
