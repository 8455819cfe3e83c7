#pragma once
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// A speech-bubble badge with a short text, or a number capped at "99+". Starts hidden and takes no
// touches. Made without content it has neither label nor background, and setContent leaves it so.
class BubbleNode : public NodeBase {
 public:
  static inline const pf::Vec2 kLeftMiddle{0, 0.5f};
  static inline const pf::Vec2 kRightMiddle{1, 0.5f};

  // `content` is a text or a number; an align other than right-middle counts as left-middle.
  explicit BubbleNode(const pf::Table& content = nullptr, const pf::Vec2& align = kLeftMiddle);

  // A number above 99 reads "99+"; anything else as it stands.
  static std::string textOf(const pf::Table& content);

  void setContent(const pf::Table& content);
  void show();
  void hide();

  const pf::LabelPtr& getLabel() const { return label_; }
  const pf::Scale9SpritePtr& getBackground() const { return background_; }

 private:
  void fitToText();

  pf::LabelPtr label_;
  pf::Scale9SpritePtr background_;
  bool mirrored_ = false;
};

}  // namespace mj
