#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// A red badge: a plain dot, or a bubble with a number or a short text. Its size is its image's and
// its anchor is its alignment; it starts hidden.
class RedPointNode : public NodeBase {
 public:
  enum class Align { kCenter, kCenterLeft, kCenterRight };
  static constexpr float kBubbleHeight = 36;
  static constexpr float kMinInnerWidth = 34;
  static constexpr float kPadding = 10;

  // Params: `content` (number or text; given, 0 included, makes the bubble form) and `align`
  // ("left", "right", anything else centre).
  explicit RedPointNode(const pf::Table& params = pf::Table::object());

  // A number above 99 reads "99+"; other numbers their digits; a text as given.
  static std::string contentText(const pf::Table& content);

  bool isBubble() const { return label_ != nullptr; }
  const pf::LabelPtr& getLabel() const { return label_; }
  const pf::NodePtr& getImage() const { return image_; }
  // New bubble text and size; nothing on a dot.
  void setContent(const pf::Table& content);
  void show();
  void hide();

 private:
  pf::Vec2 anchor() const;
  void layoutBubble();

  Align align_ = Align::kCenter;
  pf::NodePtr image_;
  pf::LabelPtr label_;
};

}  // namespace mj
