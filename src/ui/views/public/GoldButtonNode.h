#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/Action.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class GoldButtonNode;

// What a currency button tells its target, the button as the argument.
class GoldButtonTarget : public virtual ViewTarget {
 public:
  // The add area was touched.
  virtual void goldDidClickedAdd(GoldButtonNode&) {}
  // The button was laid out again (its width follows its text).
  virtual void goldDidUpdatePosition(GoldButtonNode&) {}
};

// One balance of the player: an icon and an amount on a stretched background, the whole button an
// add area. The button's height is 0, so its centre line is its origin; its width follows the
// text, at least 178. This is the gold button; the other currencies change the icon and sparkle.
class GoldButtonNode : public NodeBase {
 public:
  static constexpr const char* kNoValueText = "需登录获取";
  static constexpr float kMinWidth = 178;
  static constexpr float kHeight = 30;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 0.5f;

  struct Look {
    std::string icon;
    float iconScale;
  };

  GoldButtonNode() : GoldButtonNode(Look{"res/image/icon/icon_middle_gold.png", 5.0f / 7.0f}) {}
  explicit GoldButtonNode(const Look& look);

  // Shows the value (number or text; absent or empty reads "需登录获取"). With a delay the update
  // waits; calls meanwhile only change what that update shows.
  void setString(const pf::Table& value, float delay = 0, bool pulse = false);
  // The endless sparkle over the icon.
  virtual void playGrowAnim();

  const std::string& getText() const { return text_; }
  bool getIsUpdatePending() const { return updatePending_; }
  const pf::LabelPtr& getLabel() const { return label_; }
  const pf::NodePtr& getIcon() const { return icon_; }
  const VKButtonPtr& getAddButton() const { return addButton_; }

 protected:
  // Sparkle images A and B at their start points; A's sequence ends by starting B's, and repeats.
  struct Sparkle {
    pf::NodePtr a;
    pf::NodePtr b;
  };
  Sparkle addSparkle(const std::string& imageA, const pf::Vec2& startA, const std::string& imageB,
                     const pf::Vec2& startB);
  // Grows to the scale while fading in; shrinks away while fading out; one fast double turn.
  static pf::FiniteTimeActionPtr grow(float scale, float time);
  static pf::FiniteTimeActionPtr fadeAway(float time);
  static pf::FiniteTimeActionPtr spin();
  // Runs A's sequence for ever, starting B's sequence at its end.
  using Steps = std::vector<pf::FiniteTimeActionPtr>;
  static void runSparkle(const Sparkle& sparkle, Steps sequenceA, std::function<Steps()> sequenceB);
  static constexpr float kSparkleRest = 3;

  // Lays the parts out across the button's width, then tells the target.
  virtual void updatePosition();

 private:
  void updateString();

  std::string text_;
  bool pulse_ = false;
  bool updatePending_ = false;
  pf::Scale9SpritePtr background_;
  pf::NodePtr icon_;
  pf::LabelPtr label_;
  VKButtonPtr addButton_;
};
using GoldButtonNodePtr = std::shared_ptr<GoldButtonNode>;

}  // namespace mj
