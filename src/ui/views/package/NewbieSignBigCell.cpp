/*
 * Builds the wide cell on the base shared with the other days, without an award node or a fallback
 * background, and gives the glow its own 13 frames.
 */
#include "ui/views/package/NewbieSignBigCell.h"

namespace mj {

NewbieSignCellPtr NewbieSignBigCell::create(const SignDayDataPtr& data) {
  auto cell = std::make_shared<NewbieSignBigCell>(pf::Table::object());
  cell->setData(data);
  cell->initLayout(pf::Table::object());
  return cell;
}

void NewbieSignBigCell::initLayout(const pf::Table&) {
  if (!getData()) return;
  buildBase(pf::Size(kWidth, kHeight), getData()->getBgName());
}

pf::NodePtr NewbieSignBigCell::newAnimation() {
  return frameAnimation("res/anims/anims_xsqd_btn_purple_xz.plist", "anims_xsqd_btn_purple_xz", 13);
}

}  // namespace mj
