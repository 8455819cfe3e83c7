/*
 * Keeps an ordered list of items beside the scroll view's children and places them in a row along
 * the scroll direction. Adding, removing, a new margin or a new view size ends in doLayout(),
 * which measures the items, sizes the inner container and then sets the positions. That call is
 * virtual, so a derived view can prepare its items first.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

namespace pf {

ListViewPtr ListView::create() { return std::make_shared<ListView>(); }

ListView::ListView() = default;

void ListView::pushBackCustomItem(const NodePtr& item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(const NodePtr& item, std::size_t index) {
  if (!item) return;
  // An index past the end appends, so inserting at 9 in a list of 3 puts the item at 3.
  index = std::min(index, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
  addChild(item);
  doLayout();
}

void ListView::removeItem(std::size_t index) {
  if (index >= items_.size()) return;
  // This copy keeps the item alive after the erase, until removeChild() is done with it.
  NodePtr item = items_[index];
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  removeChild(item);
  doLayout();
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
  // Walks a copy, so the loop stays valid whatever happens to items_ while children are removed.
  for (const auto& item : std::vector<NodePtr>(items_)) removeChild(item);
  items_.clear();
  doLayout();
}

NodePtr ListView::getItem(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

int ListView::getIndex(const Node* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  doLayout();
}

void ListView::doLayout() {
  const bool vertical = getDirection() != ScrollDirection::Horizontal;
  float total = 0;
  for (const auto& item : items_) total += vertical ? item->getContentSize().height * item->getScaleY()
                                                    : item->getContentSize().width * item->getScaleX();
  if (!items_.empty()) total += margin_ * static_cast<float>(items_.size() - 1);
  const Size view = getContentSize();
  setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
  // Read back rather than taken from total, so the first item starts at the top of the size the
  // container really has.
  const Size inner = getInnerContainerSize();
  float at = vertical ? inner.height : 0;  // the next item's top (or left) edge
  for (const auto& item : items_) {
    const float w = item->getContentSize().width * item->getScaleX();
    const float h = item->getContentSize().height * item->getScaleY();
    const Vec2& a = item->getAnchorPoint();
    if (vertical) {
      // Positions refer to the anchor, so its offset is added to the item's lower edge. With inner
      // height 110, margin 10 and heights 40 and 60, the lower edges are 70 and 0.
      item->setPosition(a.x * w, at - h + a.y * h);
      at -= h + margin_;
    } else {
      item->setPosition(at + a.x * w, a.y * h);
      at += w + margin_;
    }
  }
}

}  // namespace pf
