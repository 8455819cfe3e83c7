#include "devtools/TestQuanzhong.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "services/utils/RandomFunctions.h"

namespace mj {

namespace {
constexpr float kRowGap = 70;
constexpr float kBoxWidth = 120;
const char* const kDefaults[] = {"10", "80", "10", "0", "0"};
const pf::Color4B kWhite(255, 255, 255, 255);

// A text that is not a number reads as 0; a fraction is dropped.
long long weightOf(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end != '\0' || !std::isfinite(value)) return 0;
  return static_cast<long long>(value);
}

pf::TextPtr whiteText(const std::string& text, float size) {
  auto label = pf::Text::create(text, "", size);
  label->setTextColor(kWhite);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}
}  // namespace

std::shared_ptr<TestQuanzhong> TestQuanzhong::create() { return TestLayerBase::make<TestQuanzhong>(); }

void TestQuanzhong::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float left = screen.width / 2 - 300;
  float y = screen.height / 2 + 2 * kRowGap;
  for (int i = 0; i < kCount; ++i, y -= kRowGap) {
    auto title = whiteText("类别" + std::to_string(i + 1), 30);
    title->setPosition(left, y);
    addChild(title, 2);
    auto field = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kBoxWidth, kRowHeight);
    field->setPosition(left + 100, y - kRowHeight / 2);
    addChild(field, 2);
    auto box = getEditbox(pf::Size(kBoxWidth - 4, kRowHeight));
    box->setMaxLength(5);
    box->setText(kDefaults[i]);
    box->setPosition(left + 102, y);
    addChild(box, 3);
    boxes_[static_cast<std::size_t>(i)] = box;
    auto count = whiteText("x 0次", 30);
    count->setPosition(left + 100 + kBoxWidth + 20, y);
    addChild(count, 2);
    counts_[static_cast<std::size_t>(i)] = count;
  }
  std::weak_ptr<TestQuanzhong> weak = std::static_pointer_cast<TestQuanzhong>(shared_from_this());
  const std::pair<const char*, int> presses[] = {{"选择一次", 1}, {"选择100次", 100}, {"选择1000次", 1000}};
  float by = screen.height / 2 + kRowGap;
  for (const auto& [title, times] : presses) {
    auto button = getButton(title, 36);
    button->setPosition(screen.width / 2 + 280, by);
    const int n = times;
    button->setClickedListener([weak, n](VKButton&, bool) {
      if (auto self = weak.lock()) self->test(n);
    });
    addChild(button, 2);
    buttons_.push_back(button);
    by -= kRowGap;
  }
}

std::vector<int> TestQuanzhong::countDraws(const std::vector<long long>& weights, int times) {
  std::vector<int> counts(weights.size(), 0);
  std::optional<long long> total;
  for (int i = 0; i < times; ++i) {
    const WeightedIndex drawn = RandomWithWeight(weights, total);
    total = drawn.total;
    if (drawn.index >= 1 && drawn.index <= static_cast<int>(counts.size())) ++counts[static_cast<std::size_t>(drawn.index - 1)];
  }
  return counts;
}

void TestQuanzhong::test(int times) {
  std::vector<long long> weights;
  for (const auto& box : boxes_) weights.push_back(weightOf(box->getText()));
  const std::vector<int> counts = countDraws(weights, times);
  for (int i = 0; i < kCount; ++i)
    counts_[static_cast<std::size_t>(i)]->setString("x " + std::to_string(counts[static_cast<std::size_t>(i)]) + "次");
}

}  // namespace mj
