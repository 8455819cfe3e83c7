/*
 * Fills the private room's settlement card with the round's gold and heart changes. Registration
 * ties the class name to a factory for these cells, and newModeUi adds both labels once a cell has
 * data.
 */
#include "ui/views/private/table/PrivateSettleCell.h"

#include <cstdlib>

#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"

namespace mj {

namespace {

constexpr const char* kGainColor = "#fef73f";  // yellow (254, 247, 63)
constexpr const char* kLossColor = "#add4e6";  // light blue (173, 212, 230)

}  // namespace

void PrivateSettleCell::registerClass() {
  registerCell(kClassName, [](SeatLocalSettlePlayerDataPtr data, int index) -> SettleCellPtr {
    return create<PrivateSettleCell>(std::move(data), index);
  });
}

std::string PrivateSettleCell::heartText(long long delta) {
  if (delta == 0) return "";
  const std::string icon = "<img src='" + std::string(kHeartIcon) + "' scale=0.5 />";
  // The sign is written by hand and the number passed without it: for -30 the icon is followed by
  // " -" and the text for 30.
  return icon + (delta > 0 ? " +" : " -") + stringWithNumer(std::llabs(delta));
}

// 0 falls to the loss colour, which does not show because heartText is empty then.
std::string PrivateSettleCell::heartColor(long long delta) { return delta > 0 ? kGainColor : kLossColor; }

void PrivateSettleCell::newModeUi() {
  if (!getData()) return;
  addGoldLabel();
  addHeartLabel();
}

void PrivateSettleCell::addHeartLabel() {
  const auto& panel = getOtherAddPanel();
  const auto delta = getData()->getDeltaHeart();
  // A missing change adds no label, whereas a change of 0 still adds one with empty text.
  if (!panel || !delta) return;
  auto label = RichLabel::create(pf::Table{{"fontSize", kHeartFontSize}, {"fontColor", heartColor(*delta)}});
  label->setString(heartText(*delta));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Size size = panel->getContentSize();
  label->setPosition(size.width / 2, size.height / 2);
  panel->addChild(label);
  deltaHeartLabel_ = label;
}

}  // namespace mj
