/*
 * Shows the records as a centred scrolling column and hands the tapped one to a callback. Row
 * handlers carry just an index into the window's own dataSource_, so that table must stay
 * unchanged once the rows exist. The callback is read at tap time and may be set after the rows
 * are built; closing the window is left to it.
 */
#include "devtools/TestItemPickerNode.h"

#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "devtools/TestItemPicker.h"

namespace mj {

namespace {
constexpr float kRowFontSize = 30;
}

TestItemPickerNodePtr TestItemPickerNode::create(std::optional<std::string> selectedId, const pf::Table& dataSource) {
  return TestLayerBase::make<TestItemPickerNode>(std::move(selectedId), dataSource);
}

// Anything but an array becomes an empty one, so the code below can use size() and indexes without
// checking the type.
TestItemPickerNode::TestItemPickerNode(std::optional<std::string> selectedId, const pf::Table& dataSource)
    : selectedId_(std::move(selectedId)), dataSource_(dataSource.is_array() ? dataSource : pf::Table::array()) {}

TestItemPickerNode& TestItemPickerNode::setCallBack(Callback callback) {
  callback_ = std::move(callback);
  return *this;
}

void TestItemPickerNode::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  list_ = pf::ListView::create();
  list_->setDirection(pf::ScrollDirection::Vertical);
  list_->setContentSize(pf::Size(kListWidth, screen.height));
  // On a screen 1280 wide this gives 640 - 250 = 390.
  list_->setPosition(screen.width / 2 - kListWidth / 2, 0);
  addChild(list_, 2);
  std::weak_ptr<TestItemPickerNode> weak = std::static_pointer_cast<TestItemPickerNode>(shared_from_this());
  for (std::size_t i = 0; i < dataSource_.size(); ++i) {
    const pf::Table& record = dataSource_[i];
    const std::string id = TestItemPicker::getDataId(record);
    auto row = pf::Layout::create();
    row->setContentSize(pf::Size(kListWidth, kRowHeight));
    row->setTouchEnabled(true);
    auto label = pf::Text::create(TestItemPicker::getDataName(record) + "_" + id, "", kRowFontSize);
    // Without a selected id no row is red; records that share the id are all red.
    const bool selected = selectedId_ && *selectedId_ == id;
    label->setTextColor(selected ? pf::Color4B(255, 25, 25, 255) : pf::Color4B(255, 255, 255, 255));
    label->setPosition(kListWidth / 2, kRowHeight / 2);
    row->addChild(label);
    // The index is copied for each row, and the window is held weakly because it owns the rows.
    row->addClickEventListener([weak, i](pf::Widget&) {
      auto self = weak.lock();
      if (self && self->callback_) self->callback_(*self, self->dataSource_[i]);
    });
    list_->pushBackCustomItem(row);
  }
}

pf::NodePtr TestItemPickerNode::getRow(std::size_t index) const { return list_ ? list_->getItem(index) : nullptr; }

// Does what a tap on the row does, without a touch; an index past the end or an unset callback is
// ignored.
void TestItemPickerNode::selectRow(std::size_t index) {
  if (callback_ && index < dataSource_.size()) callback_(*this, dataSource_[index]);
}

}  // namespace mj
