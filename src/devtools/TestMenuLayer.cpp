#include "devtools/TestMenuLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace mj {

TestMenuLayerPtr TestMenuLayer::create(std::vector<TestMenuEntry> entries) {
  return TestLayerBase::make<TestMenuLayer>(std::move(entries));
}

TestMenuLayer::TestMenuLayer(std::vector<TestMenuEntry> entries) : entries_(std::move(entries)) {}

TestMenuLayer& TestMenuLayer::setCallBack(Callback callback) {
  callback_ = std::move(callback);
  return *this;
}

TestMenuLayer& TestMenuLayer::setHiddenListener(HiddenListener listener) {
  hidden_ = std::move(listener);
  return *this;
}

void TestMenuLayer::hide(bool animated) {
  const bool closing = !getHiding();
  TestLayerBase::hide(animated);
  if (closing && hidden_) hidden_(*this);
}

pf::Size TestMenuLayer::tileSize(const pf::Size& screen) {
  return {(screen.width - kPadLeft - kPadRight - (kColumns - 1) * kGap) / kColumns,
          (screen.height - kPadTop - kPadBottom - (kRows - 1) * kGap) / kRows};
}

pf::Vec2 TestMenuLayer::tileOrigin(int index, const pf::Size& screen) {
  const pf::Size tile = tileSize(screen);
  const int onPage = (index - 1) % kPerPage;
  const int row = onPage / kColumns, column = onPage % kColumns;
  return {kPadLeft + column * (tile.width + kGap), screen.height - kPadTop - (row + 1) * tile.height - row * kGap};
}

void TestMenuLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Size tile = tileSize(screen);
  pageView_ = pf::PageView::create();
  pageView_->setContentSize(screen);
  pageView_->setPosition(0, 0);
  addChild(pageView_, 1);
  const int count = static_cast<int>(entries_.size());
  const int pages = (count + kPerPage - 1) / kPerPage;
  std::vector<pf::LayoutPtr> pageList;
  for (int p = 0; p < pages; ++p) {
    auto page = pf::Layout::create();
    page->setContentSize(screen);
    pageList.push_back(page);
  }
  std::weak_ptr<TestMenuLayer> weak = std::static_pointer_cast<TestMenuLayer>(shared_from_this());
  for (int index = 1; index <= count; ++index) {
    auto cell = pf::Layout::create();
    cell->setContentSize(tile);
    cell->setPosition(tileOrigin(index, screen));
    cell->setTouchEnabled(true);
    cell->addChild(pf::LayerColor::create(pf::Color4B(200, 200, 200, 250), tile.width, tile.height));
    auto label = pf::Text::create(entries_[index - 1].name, "", kTileFontSize);
    label->setTextColor(pf::Color4B(0, 0, 0, 255));
    label->setPosition(tile.width / 2, tile.height / 2);
    cell->addChild(label, 1);
    cell->addClickEventListener([weak, index](pf::Widget&) {
      if (auto self = weak.lock()) self->tapped(index);
    });
    pageList[pageOf(index)]->addChild(cell);
    tiles_.push_back(cell);
  }
  for (const auto& page : pageList) pageView_->addPage(page);
}

pf::NodePtr TestMenuLayer::getTile(int index) const {
  return index >= 1 && index <= static_cast<int>(tiles_.size()) ? tiles_[index - 1] : nullptr;
}

void TestMenuLayer::tapped(int index) {
  if (index < 1 || index > static_cast<int>(entries_.size())) return;
  lastTapped_ = index;
  if (callback_) callback_(*this, entries_[index - 1]);
}

}  // namespace mj
