/*
 * Offers a small form for the falling-gold effect and plays it with the typed values. buildContent
 * makes one text box per entry of kInputs and stores it in inputs_, and play() reads the boxes by
 * position at each tap. Effects are independent children, so several can run at once, each
 * removing itself when done.
 */
#include "devtools/TestGoldDropAnimateNode.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {

struct InputSpec {
  const char* label;
  const char* value;
  const char* unit;
};
// The order is fixed by play(), which reads box 0 as the count, 1 and 2 as the shortest and
// longest time and 3 as the damping. An entry put in between would shift the values without any
// error.
constexpr InputSpec kInputs[] = {{"掉落金币数量:", "50", "个"},
                                 {"掉落最短时间:", "1.5", "秒"},
                                 {"掉落最长时间:", "2.5", "秒"},
                                 {"反弹衰减率:", "0.2", ""}};
constexpr float kFirstRowBelowTop = 100, kRowStep = 50;
constexpr float kBoxWidth = 100, kBoxHeight = 38;

// The typed text as a number; what is no number reads as 0, so the effect gets no garbage.
double numberOf(const pf::EditBoxPtr& box) { return std::strtod(box->getText().c_str(), nullptr); }

}  // namespace

std::shared_ptr<TestGoldDropAnimateNode> TestGoldDropAnimateNode::create() {
  return TestLayerBase::make<TestGoldDropAnimateNode>();
}

void TestGoldDropAnimateNode::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float cx = screen.width / 2;
  // y is the centre line of a row: on a screen 720 high the rows lie at 620, 570, 520 and 470.
  float y = screen.height - kFirstRowBelowTop;
  for (const InputSpec& spec : kInputs) {
    auto label = pf::Text::create(spec.label, "", 32);
    label->setAnchorPoint(pf::Vec2(1, 0.5f));
    label->setPosition(cx, y);
    addChild(label, 2);
    auto box = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kBoxWidth, kBoxHeight);
    // The label ends at the centre line of the screen and the box starts there; lowering the box
    // by half its height, 19, centres it on the row.
    box->setPosition(cx, y - kBoxHeight / 2);
    addChild(box, 2);
    auto input = getEditbox(pf::Size(90, 36));
    input->setText(spec.value);
    input->setPosition((kBoxWidth - 90) / 2, kBoxHeight / 2);
    box->addChild(input);
    inputs_.push_back(input);
    if (*spec.unit) {
      auto unit = pf::Text::create(spec.unit, "", 32);
      unit->setAnchorPoint(pf::Vec2(0, 0.5f));
      unit->setPosition(cx + kBoxWidth + 4, y);
      addChild(unit, 2);
    }
    y -= kRowStep;
  }
  auto button = ButtonHelper::createButtonWithType(kNewYellowButton, kPlayTitle);
  // Without a button the form stays up and play() can still be called from code.
  if (!button) return;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(cx, screen.height / 2 - 150);
  // shared_from_this needs an existing shared owner, so buildContent cannot run from the
  // constructor. The listener keeps a weak pointer, because the layer owns the button and a strong
  // one would form a cycle.
  std::weak_ptr<TestGoldDropAnimateNode> weak = std::static_pointer_cast<TestGoldDropAnimateNode>(shared_from_this());
  button->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->play();
  });
  addChild(button, 2);
}

// Needs the boxes made by buildContent. The count is cut to a whole number, so "50.9" drops 50
// coins.
std::shared_ptr<GoldDropAnimateNode> TestGoldDropAnimateNode::play() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto effect = std::make_shared<GoldDropAnimateNode>(
      pf::Table{{"size", {{"width", screen.width}, {"height", screen.height}}},
                {"count", static_cast<int>(numberOf(inputs_[0]))},
                {"minTotalTime", numberOf(inputs_[1])},
                {"maxTotalTime", numberOf(inputs_[2])},
                {"shuaijian", numberOf(inputs_[3])}},
      [](GoldDropAnimateNode& done) {
        // The parent may hold the last reference, so removal could destroy the effect while its
        // own callback is running; keep holds it until the callback returns.
        const auto keep = done.shared_from_this();
        done.removeFromParent();
      });
  addChild(effect, kEffectZ);
  return effect;
}

}  // namespace mj
