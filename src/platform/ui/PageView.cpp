#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace pf {

PageViewPtr PageView::create() { return std::make_shared<PageView>(); }

PageView::PageView() {
  setDirection(ScrollDirection::Horizontal);
  setBounceEnabled(true);
}

void PageView::addPage(const LayoutPtr& page) { insertPage(page, pages_.size()); }

void PageView::insertPage(const LayoutPtr& page, std::size_t index) {
  if (!page) return;
  index = std::min(index, pages_.size());
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), page);
  addChild(page);
  layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
  if (index >= pages_.size()) return;
  LayoutPtr page = pages_[index];
  pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
  removeChild(page);
  layoutPages();
}

void PageView::removeAllPages() {
  for (const auto& page : std::vector<LayoutPtr>(pages_)) removeChild(page);
  pages_.clear();
  layoutPages();
}

void PageView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  layoutPages();
}

void PageView::layoutPages() {
  const Size view = getContentSize();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setAnchorPoint(Vec2(0, 0));
    pages_[i]->setContentSize(view);
    pages_[i]->setPosition(view.width * static_cast<float>(i), 0);
  }
  setInnerContainerSize(Size(view.width * static_cast<float>(pages_.size()), view.height));
  if (!pages_.empty()) current_ = std::min(current_, pages_.size() - 1);
  else current_ = 0;
  setInnerContainerPosition(Vec2(-view.width * static_cast<float>(current_), 0));
}

void PageView::scrollToPage(std::size_t index, float seconds) {
  if (pages_.empty()) return;
  current_ = std::min(index, pages_.size() - 1);
  scrollToPosition(Vec2(-getContentSize().width * static_cast<float>(current_), 0), seconds);
}

void PageView::setCurrentPageIndex(std::size_t index) {
  if (pages_.empty()) return;
  current_ = reported_ = std::min(index, pages_.size() - 1);
  stopAutoScroll();
  setInnerContainerPosition(Vec2(-getContentSize().width * static_cast<float>(current_), 0));
}

void PageView::onDragEnded() {
  const float width = getContentSize().width;
  const float moved = dragOffset().x;
  std::size_t target = current_;
  if (moved < -width / 6 && current_ + 1 < pages_.size()) ++target;
  if (moved > width / 6 && current_ > 0) --target;
  scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
  if (current_ == reported_) return;
  reported_ = current_;
  if (pageEvent_) pageEvent_(*this, PageViewEventType::Turning);
}

}  // namespace pf
