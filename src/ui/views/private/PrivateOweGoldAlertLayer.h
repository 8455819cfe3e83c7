#pragma once
#include <memory>

#include "ui/views/private/PrivateGoldAlertLayer.h"

namespace mj {

class PrivateOweGoldAlertLayer;
using PrivateOweGoldAlertLayerPtr = std::shared_ptr<PrivateOweGoldAlertLayer>;

// What the target of the short-of-gold debt dialog may offer: its settle button was pressed.
class OweGoldAlertSettleTarget : public virtual ViewTarget {
 public:
  virtual void oweGoldAlertLayerDidClickedSettle(AlertLayerBase& alert) = 0;
};

// The debt dialog for a player whose gold does not cover the debt: the settle dialog with its own
// settle answer (which leads to buying gold while the gold is short).
class PrivateOweGoldAlertLayer : public PrivateGoldAlertLayer {
 public:
  // {owe, info: the filled row}; none when the row has no message.
  static PrivateOweGoldAlertLayerPtr create(const pf::Table& params);
  static void registerView();

  explicit PrivateOweGoldAlertLayer(const pf::Table& row = {}) : PrivateGoldAlertLayer(row) {}

  void settleOnClicked() override;
};

}  // namespace mj
