#pragma once
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"
#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The scrolling notice strip: takes marked-up texts one by one from the marquee manager and moves
// them from right to left through a clipped window over a half-transparent background.
//
// A box of W x H has its window from x 160 to W - 125; a text enters at the window's right edge,
// the next follows 80 points behind it, and once the queue is dry and the last text has left the
// window (and 80 points more have passed) the strip stops, empties and the background hides. The
// speed is points per frame.
//
// Parameters (all optional): speed (1), size {width, height} (the screen width x 30), and for a short
// strip windowLeft and windowRight, the window's margins (160 and 125).
class MarqueeBox : public NodeBase {
 public:
  static constexpr float kWindowLeft = 160;
  static constexpr float kWindowRightMargin = 125;
  static constexpr float kGap = 80;
  static constexpr float kFontSize = 20;

  explicit MarqueeBox(const pf::Table& params = pf::Table::object());
  ~MarqueeBox() override;

  // Starts the tick timer and shows the background, unless on the app-store build or running.
  void showMessage();
  // Stops the timer and hides the background; the texts stay on the strip.
  void stopScroll();
  // Empties the strip and puts it back on the window's right edge; the timer keeps running.
  void clearShowContent();
  bool isShowing() const;
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }

  float getScrollWidth() const { return scrollWidth_; }
  const pf::NodePtr& getContentNode() const { return contentNode_; }
  const pf::ClippingRectangleNodePtr& getWindow() const { return window_; }

  void onExitTransitionStart() override;

 private:
  void tick();
  void addNextMessage();
  void moveStrip();
  void resetStrip();

  float speed_ = 1;
  pf::Size size_;
  float scrollWidth_ = 0;
  pf::Timer handleScroll_;
  bool isScrolling_ = false;
  pf::ClippingRectangleNodePtr window_;
  pf::NodePtr contentNode_;
  float perWidth_ = 0;  // the strip x where the next text goes
  float nextPosX_ = 0;  // the strip x at which the newest text's right end meets the window's edge
  pf::Scale9SpritePtr bg_;
};

}  // namespace mj
