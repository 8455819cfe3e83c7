/*
 * Turns the list into pages by giving every item the view's size and moving the inner container by
 * whole view widths. current_ is the page aimed at and changes as soon as a scroll starts, while
 * reported_ is the page last announced. The turning event is sent when a scroll ends and the two
 * differ.
 */
#include "platform/ui/PageView.h"

#include <algorithm>

namespace pf {

PageViewPtr PageView::create() { return std::make_shared<PageView>(); }

PageView::PageView() {
  setDirection(ScrollDirection::Horizontal);
  setBounceEnabled(true);
}

void PageView::addPage(const LayoutPtr& page) { pushBackCustomItem(page); }

void PageView::insertPage(const LayoutPtr& page, std::size_t index) { insertCustomItem(page, index); }

void PageView::removePageAtIndex(std::size_t index) { removeItem(index); }

void PageView::removeAllPages() { removeAllItems(); }

std::vector<LayoutPtr> PageView::getPages() const {
  std::vector<LayoutPtr> pages;
  for (const auto& item : getItems())
    if (auto page = std::dynamic_pointer_cast<Layout>(item)) pages.push_back(page);
  return pages;
}

void PageView::doLayout() {
  const Size view = getContentSize();
  for (const auto& page : getItems()) {
    // Must come before the base layout, which measures the items to place them.
    page->setAnchorPoint(Vec2(0, 0));
    page->setContentSize(view);
  }
  ListView::doLayout();
  const std::size_t count = getItems().size();
  // Removing pages can leave current_ past the end, so it falls back to the last page.
  current_ = count == 0 ? 0 : std::min(current_, count - 1);
  setInnerContainerPosition(Vec2(-view.width * static_cast<float>(current_), 0));
}

void PageView::scrollToPage(std::size_t index, float seconds) {
  if (getItems().empty()) return;
  current_ = std::min(index, getItems().size() - 1);
  scrollToPosition(Vec2(-getContentSize().width * static_cast<float>(current_), 0), seconds);
}

void PageView::setCurrentPageIndex(std::size_t index) {
  if (getItems().empty()) return;
  // Setting both together keeps a later scroll end from announcing this page.
  current_ = reported_ = std::min(index, getItems().size() - 1);
  stopAutoScroll();
  setInnerContainerPosition(Vec2(-getContentSize().width * static_cast<float>(current_), 0));
}

void PageView::onDragEnded() {
  const float width = getContentSize().width;
  const float moved = dragOffset().x;
  std::size_t target = current_;
  // At width 300 the limit is 50: a drag of -60 goes to the next page, one of exactly -50 stays.
  if (moved < -width / 6 && current_ + 1 < getItems().size()) ++target;
  if (moved > width / 6 && current_ > 0) --target;
  scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
  if (current_ == reported_) return;
  // Updated before the callback, so a page change made inside it starts from a settled state.
  reported_ = current_;
  if (pageEvent_) pageEvent_(*this, PageViewEventType::Turning);
}

}  // namespace pf
