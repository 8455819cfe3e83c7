/*
 * Sells a timed item as one lot, using the inherited frame, head and row helpers and treating the
 * item's count as its days.
 */
#include "ui/views/bag/SaleTimeItemLayer.h"

#include "ui/uikit/AlertViewRegistry.h"

namespace mj {

// Hides the inherited create(), which would build a SaleItemLayer.
std::shared_ptr<SaleTimeItemLayer> SaleTimeItemLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<SaleTimeItemLayer>(params);
  layer->initLayout();
  return layer;
}

void SaleTimeItemLayer::registerView() {
  AlertViewRegistry::registerView("SaleTimeItemLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void SaleTimeItemLayer::initLayout() {
  auto root = addFrame(true);
  const bool timed = row_ && row_->getHasLastDate();
  addHead(*root, timed ? "剩余" + std::to_string(maxCount_) + "天" : std::string(), 280);
  totalLabel_ = addRow(*root, "出售可获得:", 170);
  // Needs totalLabel_ set first: 7 days at 20 show 140.
  setSaleCount(maxCount_);
}

}  // namespace mj
