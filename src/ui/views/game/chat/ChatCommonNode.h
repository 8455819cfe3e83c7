#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The speech bubble beside a head: a stretchable background turned towards the head and a black
// wrapping label. Each message grows the bubble in and ends it 3 s later; a later message does not
// cancel the end of an earlier one.
class ChatCommonNode : public NodeBase {
 public:
  static constexpr float kFontSize = 20;
  static constexpr float kTextWidth = 160;
  static constexpr float kPadding = 12;
  static constexpr float kOpenSideShift = 3;
  static constexpr float kGrowTime = 0.1f;
  static constexpr float kLifeTime = 3;
  static constexpr const char* kBackground = "#table_pace_box.png";

  // The cap rectangle of the background and its rotation (90 or 270 at the table).
  ChatCommonNode(const pf::Rect& capInsets, float rotation);
  static std::shared_ptr<ChatCommonNode> create(const pf::Rect& capInsets, float rotation);

  // Shows the text; after its life runs the call when given, otherwise hides.
  void playAnim(const std::string& text, std::function<void()> done = nullptr);
  void clear();

  const pf::LabelPtr& getLabel() const { return label_; }
  const pf::Scale9SpritePtr& getBackground() const { return background_; }

 private:
  void build();

  pf::Rect capInsets_;
  float rotation_ = 0;
  pf::Scale9SpritePtr background_;
  pf::LabelPtr label_;
};

}  // namespace mj
