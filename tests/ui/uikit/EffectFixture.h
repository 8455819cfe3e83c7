#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "ui/uikit/ImageEffect.h"
#include "platform/base/Random.h"
#include "ui/uikit/KitFixture.h"
#include "support/SourceTree.h"

namespace testsupport {

// A random source that answers from a script and, once it runs dry, with the lowest (or highest)
// whole number asked for; every range asked is kept, so a test can read what was drawn from.
class DrawScript : public pf::Random {
 public:
  enum class Rest { Lowest, Highest };
  explicit DrawScript(std::deque<int> answers = {}, Rest rest = Rest::Lowest) : answers_(std::move(answers)), rest_(rest) {}
  int next(int lo, int hi) override {
    ranges.emplace_back(lo, hi);
    if (!answers_.empty()) {
      const int value = answers_.front();
      answers_.pop_front();
      return value;
    }
    return rest_ == Rest::Lowest ? std::min(lo, hi) : std::max(lo, hi);
  }
  std::vector<std::pair<int, int>> ranges;

 private:
  std::deque<int> answers_;
  Rest rest_;
};

// The kit's running scene with the effects' random draws scripted and the pixel maps read anew.
class EffectFixture : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    mj::ImageEffect::pixelList().clear();
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    mj::ImageEffect::pixelList().clear();
    KitFixture::TearDown();
  }
  std::shared_ptr<DrawScript> script(std::deque<int> answers = {}, DrawScript::Rest rest = DrawScript::Rest::Lowest) {
    auto source = std::make_shared<DrawScript>(std::move(answers), rest);
    pf::setRandom(source);
    return source;
  }
  // Puts the source tree itself on the search paths, where names beginning "res/" are found.
  static void useSourceRoot() { pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/"); }
};

}  // namespace testsupport
