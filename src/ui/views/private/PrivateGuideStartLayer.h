#pragma once
#include <memory>

#include "ui/uikit/NormalAlertLayer.h"

namespace mj {

class PrivateGuideStartLayer;
using PrivateGuideStartLayerPtr = std::shared_ptr<PrivateGuideStartLayer>;

// What the target of the guide's start dialog may offer: the player chose to follow the guide.
class PrivateGuideStartTarget : public virtual ViewTarget {
 public:
  virtual void guideStartOnClicked(AlertLayerBase& alert) = 0;
};

// The first-visit guide's start dialog: the text dialog of its row. The left button starts the
// guide (the target's answer, then the dialog closes); the right button, the close button and the
// back key only close it, which leaves the guide to be offered again at the next visit.
class PrivateGuideStartLayer : public NormalAlertLayer {
 public:
  // {info: the row}; none when the row has no message.
  static PrivateGuideStartLayerPtr create(const pf::Table& params);
  static void registerView();

  explicit PrivateGuideStartLayer(const pf::Table& row = {}) : NormalAlertLayer(row) {}

  void startOnClicked();
  void close(pf::Node* sender = nullptr) override;

  // Reached by the text dialog's create.
  void initLayout(const pf::Table& row) override;
};

}  // namespace mj
