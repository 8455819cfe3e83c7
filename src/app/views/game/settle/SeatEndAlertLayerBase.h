#pragma once
#include <memory>
#include <string>

#include "app/uikit/AlertLayerBase.h"

namespace mj {

class SeatEndAlertLayerBase;

// What a result banner tells its target (the seat layer) when its animation is over.
struct SeatEndAlertLayerCallback : public virtual ViewTarget {
  virtual void settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) { (void)banner; }
};

// The short full-screen result banner shown when a hand ends, before the settlement screen. It
// swallows every touch; neither the back key nor an outside tap closes it, and closing it from
// elsewhere ends it. `play` runs the banner's animation and then `finish`, which hands over to the
// target (or, without one, removes the banner).
class SeatEndAlertLayerBase : public AlertLayerBase {
 public:
  static constexpr float kWordSize = 72;

  template <class Self>
  static std::shared_ptr<Self> create() {
    auto banner = LayerBase::create<Self>();
    banner->initLayout();
    return banner;
  }

  // Builds the banner; called once by create.
  virtual void initLayout();
  virtual void play();
  void finish();
  void close(pf::Node* sender = nullptr) override;
  // The big word across the screen's centre.
  const pf::NodePtr& getWordNode() const { return word_; }

 protected:
  // The banner's word, shown in large outlined text until its animation is drawn.
  void addWord(const std::string& text);

 private:
  pf::NodePtr word_;
};

}  // namespace mj
