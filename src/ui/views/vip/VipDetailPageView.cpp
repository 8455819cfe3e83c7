/*
 * Shows the VIP levels' rights as a row of pages that start empty and get their rich text on
 * demand. setDetailPages makes one page per record in the same order, so a page index also selects
 * its record, and level n is expected at index n - 1. An arrow tap prepares the pages around the
 * target, changes the title and scrolls; the page view's event then brings the arrows and their
 * hints in line through pageTurned.
 */
#include "ui/views/vip/VipDetailPageView.h"

#include <algorithm>

#include "services/configs/PlistResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/vip/VipTopBarNode.h"
#include "platform/base/TableReader.h"
#include "platform/ui/ScrollView.h"

namespace mj {

namespace {

constexpr const char* kArrowFrame = "#btn_jt_shang.png";
// The default height of 278 leaves the page view 278 - 62 = 216 points, and a scroll area of 200
// is centred in it with 8 above and below.
constexpr float kTitleBand = 62;
// The arrows stand outside the node's own width: at 662 their centres are at x = -56 and x = 718.
constexpr float kArrowOut = 56;
const pf::Color4B kHintColor(113, 56, 21, 255);

std::string hintText(int level) { return "查看\nVIP" + std::to_string(level); }

}  // namespace

VipDetailPageView::VipDetailPageView(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  build(pf::Size(pf::TableReader::fieldOr(size, "width", 662.0f), pf::TableReader::fieldOr(size, "height", 278.0f)));
}

void VipDetailPageView::build(const pf::Size& size) {
  KitAtlas::addPlist(PlistResConfig::TABLE_SETTLE_PLIST);
  KitAtlas::addPlist(PlistResConfig::VIP_NUM_PLIST);
  setContentSize(size);
  pageView_ = pf::PageView::create();
  pageView_->setContentSize(pf::Size(size.width, size.height - kTitleBand));
  // A swipe would turn the page without checkPage and updateTitle, leaving an old title above a
  // page that may still be empty.
  pageView_->setTouchEnabled(false);
  pageView_->addPageEventListener([this](pf::PageView&, pf::PageViewEventType) { pageTurned(); });
  addChild(pageView_, 1);

  badge_ = std::make_shared<VipIconNode>();
  badge_->setScale(0.5f);
  badge_->setPosition(size.width / 2 - 130, size.height - kTitleBand / 2);
  addChild(badge_, 2);
  title_ = RichLabel::create({{"fontSize", 28}, {"fontColor", "#713815"}});
  title_->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  title_->setAnchorPoint(pf::Vec2(0, 0.5f));
  title_->setPosition(size.width / 2 - 90, size.height - kTitleBand / 2);
  addChild(title_, 2);

  previous_ = arrow(false);
  previous_->setPosition(-kArrowOut, pageView_->getContentSize().height / 2 + 20);
  next_ = arrow(true);
  next_->setPosition(size.width + kArrowOut, pageView_->getContentSize().height / 2 + 20);
  // Hangs a hint below its arrow by copying the button's position, so the arrow must be placed
  // first.
  auto hint = [this](const VKButtonPtr& button) {
    auto label = pf::Label::createWithSystemFont("", "", 20, pf::Size(), pf::TextHAlignment::Center);
    label->setTextColor(kHintColor);
    label->setAnchorPoint(pf::Vec2(0.5f, 1));
    label->setPosition(button->getPositionX(), button->getPositionY() - 30);
    addChild(label, 2);
    return label;
  };
  previousHint_ = hint(previous_);
  nextHint_ = hint(next_);

  // The state before records arrive: the title and next hint name levels 1 and 2, and there is
  // nothing to go back to. It needs the badge, title, arrows and hints created above.
  updateTitle(1);
  previous_->setEnabled(false);
  previousHint_->setVisible(false);
  nextHint_->setString(hintText(2));
}

VKButtonPtr VipDetailPageView::arrow(bool forward) {
  auto sprite = CompatDisplay::newSprite(kArrowFrame);
  // The picture points up: turned left for the previous page, mirrored and turned right for the next.
  if (forward) {
    sprite->setScaleX(-1);
    sprite->setRotation(90);
  } else {
    sprite->setRotation(-90);
  }
  auto button = ButtonHelper::createScaleButton(sprite, 1.06f, pf::Size(100, 100));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([this, forward](VKButton&, bool) { forward ? nextOnClicked() : previousOnClicked(); });
  addChild(button, 3);
  return button;
}

void VipDetailPageView::setDetailPages(const std::vector<VipDataPtr>& records, int level) {
  records_ = records;
  pageView_->removeAllPages();
  for (std::size_t i = 0; i < records_.size(); ++i) {
    auto page = pf::Layout::create();
    page->setContentSize(pageView_->getContentSize());
    pageView_->addPage(page);
  }
  // A player without VIP reads level 1's page, under level 1's title and badge.
  updateTitle(std::max(level, 1));
  // Levels count from 1 and pages from 0: level 3 opens index 2, while levels 0 and 1 both open
  // index 0. That page is filled at once and its neighbours after kNeighbourDelay, so only one
  // page of rich text is built during the opening.
  const int index = std::max(level - 1, 0);
  insertPageContent(index);
  checkPage(index, kNeighbourDelay);
  scheduleOnce([this, index] { pageView_->scrollToPage(static_cast<std::size_t>(index)); }, 0.05f);
}

void VipDetailPageView::updateTitle(int level) {
  // Matches the level stored in the record, not its position. A level without a record leaves the
  // present title and badge untouched.
  const auto found = std::find_if(records_.begin(), records_.end(), [level](const VipDataPtr& r) { return r->getLevel() == level; });
  // Before the pages exist the title still names level 1.
  if (level <= 0 || (!records_.empty() && found == records_.end())) return;
  const std::string icon = found != records_.end() ? "#" + (*found)->getIcon() : badge_->getCrownFrame();
  badge_->setLevelIcon(VipTopBarNode::badgeMarkup(level), icon);
  title_->setString("VIP" + std::to_string(level) + "福利一览");
}

// Null for an index outside the row, so callers can ask for the neighbours of the first and last
// page without a range check.
pf::LayoutPtr VipDetailPageView::pageAt(int index) const {
  const auto pages = pageView_->getPages();
  if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
  return pages[static_cast<std::size_t>(index)];
}

// The tagged content root doubles as the mark of a filled page; insertPageContent sets the tag and
// tests it too.
bool VipDetailPageView::isFilled(int index) const {
  const pf::LayoutPtr page = pageAt(index);
  return page && page->getChildByTag(kContentTag);
}

// The page at index itself is not touched. For index 0 the neighbour -1 is skipped and page 1 is
// handled; for index 2 it is pages 1 and 3.
void VipDetailPageView::checkPage(int index, float delay) {
  for (int neighbour : {index - 1, index + 1}) {
    const pf::LayoutPtr page = pageAt(neighbour);
    if (!page) continue;
    if (isFilled(neighbour)) {
      auto root = page->getChildByTag(kContentTag);
      if (auto scroll = std::dynamic_pointer_cast<pf::ScrollView>(root->getChildByName("scrollView"))) scroll->scrollToTop(0.1f);
      continue;
    }
    scheduleOnce([this, neighbour] { insertPageContent(neighbour); }, delay);
  }
}

void VipDetailPageView::insertPageContent(int index) {
  const pf::LayoutPtr page = pageAt(index);
  // Quick taps can schedule the same page twice, so the tag is tested again here and the later
  // call does nothing. The count check protects the access to records_.
  if (!page || page->getChildByTag(kContentTag) || index >= pageCount()) return;
  const VipDataPtr& record = records_[static_cast<std::size_t>(index)];
  auto root = std::make_shared<pf::Node>();
  root->setName("PageRootNode");
  root->setTag(kContentTag);
  page->addChild(root);

  auto scroll = pf::ScrollView::create();
  scroll->setName("scrollView");
  scroll->setDirection(pf::ScrollDirection::Vertical);
  scroll->setBounceEnabled(true);
  scroll->setContentSize(pf::Size(kScrollWidth, kScrollHeight));
  scroll->setPosition((page->getContentSize().width - kScrollWidth) / 2, (page->getContentSize().height - kScrollHeight) / 2);
  root->addChild(scroll);
  auto column = [](const std::string& text) {
    auto label = RichLabel::create({{"fontSize", 23}, {"lineSpace", 3}, {"maxWidth", kScrollWidth / 2}});
    label->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
    label->setAnchorPoint(pf::Vec2(0, 1));
    label->setString(text);
    return label;
  };
  auto left = column(record->getLeftDesc());
  auto right = column(record->getRightDesc());
  // The 10 points are a margin of 5 above and below the taller column. Texts of 250 and 180 give
  // 260, with both tops at 255; texts of 120 and 90 give the full view height of 200.
  const float height = std::max(kScrollHeight, std::max(left->getSize().height, right->getSize().height) + 10);
  scroll->setInnerContainerSize(pf::Size(kScrollWidth, height));
  // Short content sits at the top of the view.
  left->setPosition(0, height - 5);
  right->setPosition(kScrollWidth / 2, height - 5);
  scroll->addChild(left);
  scroll->addChild(right);
  // The top depends on the inner height, so this follows setInnerContainerSize.
  scroll->jumpToTop();
  ++fillCount_;
}

// From index 3 the target is 2: pages 1 and 3 are prepared and the title names level 3. On the
// first page the target stays 0 and the title is left alone.
void VipDetailPageView::previousOnClicked() {
  const int index = static_cast<int>(pageView_->getCurrentPageIndex());
  int target = index;
  if (index > 0) {
    target = index - 1;
    checkPage(target, kArrowDelay);
    updateTitle(target + 1);
  }
  pageView_->scrollToPage(static_cast<std::size_t>(target));
}

void VipDetailPageView::nextOnClicked() {
  const int index = static_cast<int>(pageView_->getCurrentPageIndex());
  // The last page has no next one, also before the first page turn has set the arrows.
  if (index + 1 >= pageCount()) return;
  const int target = index + 1;
  checkPage(target, kArrowDelay);
  // The title changes with the tap, while the arrows and hints wait for the page event.
  updateTitle(target + 1);
  pageView_->scrollToPage(static_cast<std::size_t>(target));
}

// The previous level's number equals the zero-based index and the next one's is index + 2: at
// index 3, which shows level 4, the hints name VIP3 and VIP5. At either end the arrow is disabled,
// greyed and loses its hint.
void VipDetailPageView::pageTurned() {
  const int index = static_cast<int>(pageView_->getCurrentPageIndex());
  const bool first = index == 0;
  previous_->setEnabled(!first);
  NodeHelpers::setGray(*previous_, first);
  previousHint_->setVisible(!first);
  if (!first) previousHint_->setString(hintText(index));
  const bool last = index + 1 >= pageCount();
  next_->setEnabled(!last);
  NodeHelpers::setGray(*next_, last);
  nextHint_->setVisible(!last);
  if (!last) nextHint_->setString(hintText(index + 2));
}

}  // namespace mj
