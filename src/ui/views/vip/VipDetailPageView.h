#pragma once
#include <memory>
#include <vector>

#include "services/models/vip/VipData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/VipIconNode.h"
#include "platform/render/Label.h"
#include "platform/ui/PageView.h"

namespace mj {

// The rights of every VIP level, one page per level, turned only with the two arrows. Pages are
// filled lazily, one step ahead of the reader: rich text in scroll views is slow to build.
class VipDetailPageView : public NodeBase {
 public:
  static constexpr int kContentTag = 10;
  static constexpr float kScrollWidth = 632;
  static constexpr float kScrollHeight = 200;
  static constexpr float kNeighbourDelay = 0.5f;
  static constexpr float kArrowDelay = 0.1f;

  // Parameters: size ({width, height}).
  explicit VipDetailPageView(const pf::Table& params = pf::Table::object());

  void setDetailPages(const std::vector<VipDataPtr>& records, int level);
  void updateTitle(int level);
  // Fills the neighbours of the page after the delay, or scrolls the filled ones back to their top.
  void checkPage(int index, float delay);
  void insertPageContent(int index);
  bool isFilled(int index) const;

  void previousOnClicked();
  void nextOnClicked();

  const pf::PageViewPtr& getPageView() const { return pageView_; }
  const VKButtonPtr& getPreviousButton() const { return previous_; }
  const VKButtonPtr& getNextButton() const { return next_; }
  const pf::LabelPtr& getPreviousHint() const { return previousHint_; }
  const pf::LabelPtr& getNextHint() const { return nextHint_; }
  const RichLabelPtr& getTitle() const { return title_; }
  const std::shared_ptr<VipIconNode>& getBadge() const { return badge_; }
  int getFillCount() const { return fillCount_; }

 private:
  void build(const pf::Size& size);
  VKButtonPtr arrow(bool forward);
  void pageTurned();
  int pageCount() const { return static_cast<int>(records_.size()); }
  pf::LayoutPtr pageAt(int index) const;

  std::vector<VipDataPtr> records_;
  pf::PageViewPtr pageView_;
  VKButtonPtr previous_;
  VKButtonPtr next_;
  pf::LabelPtr previousHint_;
  pf::LabelPtr nextHint_;
  RichLabelPtr title_;
  std::shared_ptr<VipIconNode> badge_;
  int fillCount_ = 0;
};

}  // namespace mj
