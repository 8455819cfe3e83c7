#pragma once
#include <memory>

#include "ui/uikit/LayerBase.h"
#include "platform/engine/EventListener.h"
#include "platform/render/LayerColor.h"

namespace mj {

class BlockLayer;
using BlockLayerPtr = std::shared_ptr<BlockLayer>;

// What a block layer's target may offer; each is called only when the target has it.
class BlockLayerClickTarget : public virtual ViewTarget {
 public:
  virtual void blockLayerDidClicked(BlockLayer& layer) = 0;
};
class BlockLayerTouchEndTarget : public virtual ViewTarget {
 public:
  virtual void blockLayerTouchEnd(BlockLayer& layer) = 0;
};
class BlockLayerLongClickTarget : public virtual ViewTarget {
 public:
  virtual void blockLayerDidLongClicked(BlockLayer& layer) = 0;
};

// The modal touch sink behind a dialog or an overlay: it takes every touch that reaches it (while it
// and its parents are visible), dims the screen with an optional colour layer, and reports taps,
// releases and long presses to its target. Nothing is reported while a fade-in started by `show` runs.
class BlockLayer : public LayerBase {
 public:
  static constexpr float kTickInterval = 0.2f;
  static constexpr int kLongClickTicks = 3;

  explicit BlockLayer(const pf::Table& params = {});

  // The first call creates the full-screen colour layer; later calls change nothing.
  BlockLayer& color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t opacity);
  BlockLayer& show(float fadeTime, std::uint8_t opacity, float delay = 0);
  BlockLayer& hide(float fadeTime);
  // One long-press tick: the third in a row, 0.2 s apart, makes the press a long press.
  void tick();

  const pf::LayerColorPtr& getColorLayer() const { return colorLayer_; }
  bool getShowing() const { return showing_; }
  void setShowing(bool showing) { showing_ = showing; }
  int getTickTimes() const { return tickTimes_; }
  void setTickTimes(int times) { tickTimes_ = times; }
  bool getIsLongClick() const { return isLongClick_; }
  void setIsLongClick(bool longClick) { isLongClick_ = longClick; }
  bool getIsCanLongClick() const { return isCanLongClick_; }
  void setIsCanLongClick(bool canLongClick) { isCanLongClick_ = canLongClick; }

 private:
  bool touchBegan();
  void touchEnded();
  void tickElapsed();
  void stopTicking();
  void stopShowingTimer();
  void reportClicked();

  pf::LayerColorPtr colorLayer_;
  bool showing_ = false;
  int tickTimes_ = 0;
  bool isLongClick_ = false;
  bool isCanLongClick_ = false;
  pf::ActionPtr pendingTick_;
  pf::ActionPtr showingTimer_;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
