/*
 * Builds a sub-tab button from three stacked backgrounds, which the button base swaps by state,
 * and a name label above them. The label's colour is kept in step by hand, through the press
 * listeners and setLit. Cells come from create(), since the label that resetData and setLit write
 * to is made in build().
 */
#include "ui/views/store/StoreSubTabCell.h"

#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

const pf::Color4B kLight(255, 240, 210, 255);
const pf::Color4B kDark(100, 50, 16, 255);

}  // namespace

StoreSubTabCellPtr StoreSubTabCell::create(const pf::Size& size, int indexType) {
  auto cell = std::make_shared<StoreSubTabCell>();
  cell->build(size, indexType);
  return cell;
}

void StoreSubTabCell::build(const pf::Size& size, int indexType) {
  indexType_ = indexType;
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto add = [this, &size](const char* image, bool mirrored) {
    auto node = pf::Scale9Sprite::create(image);
    node->setPreferredSize(size);
    node->setPosition(size.width / 2, size.height / 2);
    if (mirrored) node->setScaleX(-1);
    addChild(node);
    return node;
  };
  // Type 1 mirrors the end piece; 2, like any value other than 1 and 3, shows it as drawn.
  setNormalBackground(add(indexType == 3 ? kMiddleImage : kEndImage, indexType == 1));
  setOnBackground(add(kOnImage, false));
  setSelectedBackground(add(kOnImage, false));
  name_ = pf::Label::createWithSystemFont("", "", kFontSize);
  name_->setTextColor(kLight);
  name_->setPosition(size.width / 2, size.height / 2);
  addChild(name_, 1);
  setPressedListener([this](VKButton&) { name_->setTextColor(kDark); });
  // A press that ends without a choice must give back the colour of the state the cell is in.
  setPressedEndedListener([this](VKButton&) { name_->setTextColor(getSelected() ? kDark : kLight); });
}

void StoreSubTabCell::setLit(bool lit) {
  setSelected(lit);
  name_->setTextColor(lit ? kDark : kLight);
}

void StoreSubTabCell::resetData(const StoreTabDataPtr& tab) {
  data_ = tab;
  name_->setString(tab ? tab->getName() : "");
}

}  // namespace mj
