#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "services/configs/ColorConfig.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/LayerBase.h"

namespace mj {

class AlertLayerBase;
using AlertLayerBasePtr = std::shared_ptr<AlertLayerBase>;

// What the one who opened a dialog (its `alertTarget`: the dialog stack, the loading layer) may
// offer: the dialog has started to close. It is told at the start of every hide, before the
// shrink animation, so a stack can drop the dialog at once.
class AlertCloseListener : public virtual ViewTarget {
 public:
  virtual void didCloseAlertLayer(AlertLayerBase& alert) = 0;
};

// The base of every modal window. It carries the dialog's number, the one to tell of its closing,
// a dimming touch sink behind it (`addBlockLayer`), a root node holding the visible body (set by
// the subclass), and the pop-in and shrink-out of that body.
//
// Timing: `show` pops the body in over 0.2 s and fades the block layer to 204; with the hold-input
// flag the back key and outside taps are held back (`showing`) for those 0.2 s. `hide` tells the
// alertTarget, then shrinks the body over 0.1 s and removes the dialog 0.1 s after the call (not
// animated: at once, removed after 0.01 s). The delayed steps are the dialog's own actions, so they
// stop when its scene starts to leave.
class AlertLayerBase : public LayerBase,
                       public BlockLayerClickTarget,
                       public BlockLayerTouchEndTarget,
                       public BlockLayerLongClickTarget {
 public:
  static constexpr float kShowTime = 0.2f;
  static constexpr float kHideTime = 0.1f;
  static constexpr float kRemoveDelay = 0.01f;  // after a hide without animation
  static constexpr std::uint8_t kBlockLayerOpacity = 204;

  // The parameters are for subclasses; the base reads none.
  explicit AlertLayerBase(const pf::Table& params = {});

  const std::optional<int>& getId() const { return id_; }
  void setId(std::optional<int> id) { id_ = id; }
  ViewTargetPtr getAlertTarget() const { return alertTarget_.get(); }
  void setAlertTarget(const ViewTargetPtr& target) { alertTarget_ = TargetRef(target); }
  const BlockLayerPtr& getBlockLayer() const { return blockLayer_; }
  void setBlockLayer(const BlockLayerPtr& layer) { blockLayer_ = layer; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  void setRootNode(const pf::NodePtr& node) { rootNode_ = node; }
  bool getEnableBackKeyToClose() const { return enableBackKeyToClose_; }
  void setEnableBackKeyToClose(bool enable) { enableBackKeyToClose_ = enable; }
  bool getEnableOutside() const { return enableOutside_; }
  void setEnableOutside(bool enable) { enableOutside_ = enable; }
  bool getShowing() const { return showing_; }
  void setShowing(bool showing) { showing_ = showing; }
  bool getHiding() const { return hiding_; }
  void setHiding(bool hiding) { hiding_ = hiding; }

  // The dim layer in the colour (the dialog shade when none), targeting this dialog, at depth 0
  // below everything else of the dialog. Needs the finished dialog (not from a constructor).
  void addBlockLayer(const std::optional<ConfigColor>& color = std::nullopt);
  void setCanBlockLayerLongClick(bool canLongClick);
  // The dialog's root node, centred on the screen above the shade, set as its root; with a size,
  // the root and the dialog take it.
  pf::NodePtr addCentredRootNode(const std::optional<pf::Size>& size = std::nullopt);

  // Ignored while hiding.
  virtual void show(bool holdInput = false, float delay = 0);
  virtual void hide(bool animated);
  // The base hides with animation; the sender is passed on by dialogs that report it.
  virtual void close(pf::Node* sender = nullptr);
  // Closes when neither showing nor hiding and the back key may close; true when it closed.
  virtual bool backKeyOnClicked();
  void rootNodeShow(float time, float delay);
  void rootNodeHide(float time);

  // A tap on the dim area closes the dialog when outside taps may and it is neither showing nor
  // hiding; the press and release reports do nothing here.
  void blockLayerDidClicked(BlockLayer& layer) override;
  void blockLayerDidLongClicked(BlockLayer& layer) override { (void)layer; }
  void blockLayerTouchEnd(BlockLayer& layer) override { (void)layer; }

 protected:
  // Wall-clock seconds at creation, for dialogs that report how long they were open.
  std::int64_t stTime_ = 0;

 private:
  void stopShowingTimer();
  void removeAfter(float delay);

  std::optional<int> id_;
  TargetRef alertTarget_;
  BlockLayerPtr blockLayer_;
  pf::NodePtr rootNode_;
  bool enableBackKeyToClose_ = true;
  bool enableOutside_ = false;
  bool showing_ = false;
  bool hiding_ = false;
  pf::ActionPtr showingTimer_;
};

}  // namespace mj
