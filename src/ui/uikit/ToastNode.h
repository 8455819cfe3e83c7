#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/Text.h"

namespace mj {

class ToastNode;
using ToastNodePtr = std::shared_ptr<ToastNode>;

// One toast: a line of text on a stretched background that waits and then fades out. The node is
// the background's size: the text with 118 points each side and 22 above and below; a text too
// wide for the screen is scaled down so the toast spans the screen width.
class ToastNode : public pf::Node {
 public:
  static constexpr float kMarginX = 118;
  static constexpr float kMarginY = 22;
  static constexpr float kDefaultDelay = 1;
  static constexpr float kDefaultFadeTime = 0.3f;

  struct Options {
    float fontSize = 24;
    std::string fontName;  // empty: the system font
    pf::Color4B fontColor{255, 255, 255, 255};
  };
  using Callback = std::function<void(const ToastNodePtr& toast)>;

  // A text of none is a caller's mistake: refused with "ToastNode msg is nil" (std::invalid_argument).
  static ToastNodePtr create(const std::optional<std::string>& msg);
  static ToastNodePtr create(const std::optional<std::string>& msg, const Options& options);
  ToastNode(const std::string& msg, const Options& options);

  // The text and the background wait `delay`, fade out over `fadeTime`; then the callback gets the
  // toast (the caller removes it there).
  void moveOut(Callback callback, float delay = kDefaultDelay, float fadeTime = kDefaultFadeTime);

  const pf::TextPtr& getLabel() const { return label_; }
  const pf::Scale9SpritePtr& getBackground() const { return background_; }

 private:
  pf::TextPtr label_;
  pf::Scale9SpritePtr background_;
};

}  // namespace mj
