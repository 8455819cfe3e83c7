#pragma once
#include <cstdint>
#include <memory>

#include "platform/base/TableReader.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj {

class PrivateGoldAlertLayer;
using PrivateGoldAlertLayerPtr = std::shared_ptr<PrivateGoldAlertLayer>;

// What the target of the settle dialog may offer: its settle button was pressed.
class GoldAlertSettleTarget : public virtual ViewTarget {
 public:
  virtual void goldAlertDidClickedSettle(AlertLayerBase& alert) = 0;
};

// The debt dialog for a player whose gold covers the gold still owed from earlier private games: a
// text dialog of its row (gold now, the debt, what is left) whose right button settles. The left
// and close buttons work as in any text dialog. Without a settle answer of the target the right
// button does nothing and the dialog stays: the controller closes it once the debt is paid.
class PrivateGoldAlertLayer : public NormalAlertLayer {
 public:
  // {owe, info: the filled row}; none when the row has no message.
  static PrivateGoldAlertLayerPtr create(const pf::Table& params);
  static void registerView();

  explicit PrivateGoldAlertLayer(const pf::Table& row = {}) : NormalAlertLayer(row) {}

  std::int64_t getOwe() const { return owe_; }

  virtual void settleOnClicked();
  // Reached by the text dialog's create.
  void initLayout(const pf::Table& row) override;

 protected:
  template <class Self>
  static std::shared_ptr<Self> createDebtDialog(const pf::Table& params) {
    const pf::Table info = params.is_object() ? params.value("info", pf::Table()) : pf::Table();
    auto made = NormalAlertLayer::create<Self>(info);
    if (!made) return nullptr;
    made.value()->owe_ = pf::TableReader::fieldOr<std::int64_t>(params, "owe", 0);
    return made.value();
  }

 private:
  std::int64_t owe_ = 0;
};

}  // namespace mj
