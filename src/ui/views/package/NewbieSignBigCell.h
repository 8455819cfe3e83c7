#pragma once
#include <memory>

#include "ui/views/package/NewbieSignCell.h"

namespace mj {

// The seventh day: three columns wide; its award is part of the background picture.
class NewbieSignBigCell : public NewbieSignCell {
 public:
  static constexpr float kWidth = 462;
  static constexpr float kHeight = 174;

  static NewbieSignCellPtr create(const SignDayDataPtr& data);
  using NewbieSignCell::NewbieSignCell;

  void initLayout(const pf::Table& params) override;
  pf::NodePtr newAnimation() override;
};

}  // namespace mj
