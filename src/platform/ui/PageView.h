#pragma once
#include <vector>

#include "platform/ui/ScrollView.h"

namespace pf {

class PageView;
using PageViewPtr = std::shared_ptr<PageView>;

enum class PageViewEventType { Turning };

// Pages of the view's size side by side; a drag turns to the next or previous page once it passes
// a sixth of the width, otherwise the page springs back. The turning event is sent when a scroll to
// another page has come to rest.
class PageView : public ScrollView {
 public:
  using PageEventCallback = std::function<void(PageView&, PageViewEventType)>;
  static constexpr float kTurnTime = 0.3f;

  static PageViewPtr create();
  PageView();

  void addPage(const LayoutPtr& page);
  void insertPage(const LayoutPtr& page, std::size_t index);
  void removePageAtIndex(std::size_t index);
  void removeAllPages();
  const std::vector<LayoutPtr>& getPages() const { return pages_; }
  std::size_t getCurrentPageIndex() const { return current_; }
  // Scrolls there over kTurnTime (or the given time).
  void scrollToPage(std::size_t index, float seconds = kTurnTime);
  // Shows a page at once, without an event.
  void setCurrentPageIndex(std::size_t index);
  void addPageEventListener(PageEventCallback callback) { pageEvent_ = std::move(callback); }
  void setContentSize(const Size& size) override;

 protected:
  void onDragEnded() override;
  void onAutoScrollEnded() override;

 private:
  void layoutPages();

  std::vector<LayoutPtr> pages_;
  std::size_t current_ = 0;
  std::size_t reported_ = 0;
  PageEventCallback pageEvent_;
};

}  // namespace pf
