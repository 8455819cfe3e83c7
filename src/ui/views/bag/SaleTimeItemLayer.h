#pragma once
#include <memory>

#include "ui/views/bag/SaleItemLayer.h"

namespace mj {

// The sale of a timed item, whole: its icon and name, the days left and the gold for all of them
// (unit price × days). No stepper; the sale button sells every day.
class SaleTimeItemLayer : public SaleItemLayer {
 public:
  static std::shared_ptr<SaleTimeItemLayer> create(const pf::Table& params);
  static void registerView();
  explicit SaleTimeItemLayer(const pf::Table& params) : SaleItemLayer(params) {}

 protected:
  void initLayout() override;
};

}  // namespace mj
