/*
 * Lays out the stored packs as a grid of icons and keeps touches on the board from passing
 * through. updateUi throws away the old background and icons and builds new ones, so icon pointers
 * taken earlier no longer belong to the board. The content size it sets also drives getBoardRect,
 * and with it the area in which the touch listener swallows touches.
 */
#include "ui/views/home/HomePackageBoardNode.h"

#include <algorithm>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "platform/engine/Director.h"

namespace mj {

// Anything but an object is replaced by an empty one, because updateUi looks up flags by key.
HomePackageBoardNode::HomePackageBoardNode(const pf::Table& redPointData, float deltaTime)
    : redPointData_(redPointData.is_object() ? redPointData : pf::Table::object()), deltaTime_(deltaTime) {
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) {
    // Claiming the touch is what swallows it; outside the rectangle false lets it go on to the
    // block behind.
    return isVisible() && getBoardRect().containsPoint(touch.getLocation());
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// The board hangs below its origin, so its lower-left corner is (0, -height) in its own space. The
// size is taken unscaled, so the result holds for a board drawn at scale 1.
pf::Rect HomePackageBoardNode::getBoardRect() const {
  const pf::Size size = getContentSize();
  const pf::Vec2 lowerLeft = convertToWorldSpace(pf::Vec2(0, -size.height));
  return pf::Rect(lowerLeft.x, lowerLeft.y, size.width, size.height);
}

void HomePackageBoardNode::updateUi(const pf::Table& storageList) {
  if (background_) background_->removeFromParent();
  for (const auto& icon : icons_) icon->removeFromParent();
  icons_.clear();
  const int count = storageList.is_array() ? static_cast<int>(storageList.size()) : 0;
  const int columns = std::min(count, kColumns);
  // Rounds up: 5 packs give 4 columns and (5 + 3) / 4 = 2 rows; 0 packs leave just the margins, 24
  // by 24.
  const int rows = (count + kColumns - 1) / kColumns;
  const pf::Size size(columns * kCell + 2 * kMargin, rows * kCell + 2 * kMargin);
  setContentSize(size);
  background_ = CompatDisplay::newScale9Sprite(kBackground, pf::Vec2(0, 0), size, pf::Rect(20, 20, 1, 1));
  background_->setAnchorPoint(pf::Vec2(0, 1));
  addChild(background_);
  for (int i = 0; i < count; ++i) {
    const pf::Table& entry = storageList[static_cast<std::size_t>(i)];
    auto icon = std::make_shared<HomePackageIconNode>(entry, deltaTime_);
    const int pid = entry.is_object() ? entry.value("pid", 0) : 0;
    // An entry without a pid is looked up as "0"; an id without flags gets an empty array.
    icon->resetData(entry, redPointData_.value(std::to_string(pid), pf::Table::array()));
    icon->setTag(i);
    icon->setPackageId(pid);
    icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    const int row = i / kColumns;
    const int column = i % kColumns;
    // Cell centres, with y running down from the top edge: icon 5 is in row 1, column 1, at x = 12
    // + 1.5 cells and y = -12 - 1.5 cells.
    icon->setPosition(kMargin + column * kCell + kCell / 2, -kMargin - row * kCell - kCell / 2);
    // The cast holds because this listener is set on HomePackageIconNode objects only.
    icon->setClickedListener([this](VKButton& tapped, bool) { iconClicked(static_cast<HomePackageIconNode&>(tapped)); });
    addChild(icon, 1);
    icons_.push_back(icon);
  }
}

void HomePackageBoardNode::iconClicked(HomePackageIconNode& icon) {
  icon.updateRedPoint(1, 0);
  if (auto target = target_.as<HomePackageBoardTarget>()) target->homePackageBoardOnClickd(*this, icon);
}

}  // namespace mj
