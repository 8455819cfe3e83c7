#pragma once
#include <vector>

#include "platform/ui/ListView.h"

namespace pf {

class PageView;
using PageViewPtr = std::shared_ptr<PageView>;

enum class PageViewEventType { Turning };

// A horizontal list of pages of the view's size; a drag turns to the next or previous page once it passes
// a sixth of the width, otherwise the page springs back. The turning event is sent when a scroll to
// another page has come to rest.
class PageView : public ListView {
 public:
  using PageEventCallback = std::function<void(PageView&, PageViewEventType)>;
  static constexpr float kTurnTime = 0.3f;

  static PageViewPtr create();
  PageView();

  void addPage(const LayoutPtr& page);
  void insertPage(const LayoutPtr& page, std::size_t index);
  void removePageAtIndex(std::size_t index);
  void removeAllPages();
  std::vector<LayoutPtr> getPages() const;
  std::size_t getCurrentPageIndex() const { return current_; }
  // Scrolls there over kTurnTime (or the given time).
  void scrollToPage(std::size_t index, float seconds = kTurnTime);
  // Shows a page at once, without an event.
  void setCurrentPageIndex(std::size_t index);
  void addPageEventListener(PageEventCallback callback) { pageEvent_ = std::move(callback); }
  // Sizes every page to the view and shows the current one.
  void doLayout() override;

 protected:
  void onDragEnded() override;
  void onAutoScrollEnded() override;

 private:
  std::size_t current_ = 0;
  std::size_t reported_ = 0;
  PageEventCallback pageEvent_;
};

}  // namespace pf
