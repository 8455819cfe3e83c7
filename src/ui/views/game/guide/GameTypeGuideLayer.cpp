/*
 * Steps the player through numbered pictures, one press at a time. The constructor turns the row
 * into sorted ranges and their total, and initLayout fills the page view with that many empty
 * pages. A press before the last page advances curPage_, loads that page's picture, scrolls to it
 * and rewrites the counter; the press on the last page tells the target and removes the guide.
 * curPage_ counts from 1, while the page view's index counts from 0.
 */
#include "ui/views/game/guide/GameTypeGuideLayer.h"

#include <algorithm>
#include <cstdio>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr std::uint8_t kDimOpacity = 204;

}  // namespace

GameTypeGuideLayer::GameTypeGuideLayer(const pf::Table& row) : NodeBase(row) {
  pattern_ = row.is_object() ? row.value("msg", "") : "";
  gameType_ = pf::TableReader::wholeOr(row, "id", 0);
  ranges_ = rangesOf(row);
  for (const Range& range : ranges_) total_ += range.length;
}

std::shared_ptr<GameTypeGuideLayer> GameTypeGuideLayer::create(const pf::Table& row) {
  auto guide = std::make_shared<GameTypeGuideLayer>(row);
  // Runs after construction because addBlockLayer and newButton call shared_from_this, which needs
  // an owning shared_ptr to exist already.
  guide->initLayout();
  return guide;
}

std::vector<GameTypeGuideLayer::Range> GameTypeGuideLayer::rangesOf(const pf::Table& row) {
  std::vector<Range> ranges;
  if (pf::TableReader::wholeOr(row, "publicStart", -1) > -1)
    ranges.push_back(
        {pf::TableReader::wholeOr(row, "publicStart", -1), pf::TableReader::wholeOr(row, "publicLength", 0)});
  if (pf::TableReader::wholeOr(row, "privateStart", -1) > -1)
    ranges.push_back(
        {pf::TableReader::wholeOr(row, "privateStart", -1), pf::TableReader::wholeOr(row, "privateLength", 0)});
  // The smaller start is shown first, whichever pair it came from: public 20 and private 5 put the
  // private pages in front. Equal starts keep public before private.
  std::stable_sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
  return ranges;
}

// Walks the ranges, taking each length off the page until the rest fits. With ranges {3, 2} and
// {10, 3}, page 4 becomes 4 - 2 = 2 and gives 10 + 2 - 1 = 11; page 6 fits neither and gives 0.
int GameTypeGuideLayer::getCurIndex(int page) const {
  for (const Range& range : ranges_) {
    if (page <= range.length) return range.start + page - 1;
    page -= range.length;
  }
  return 0;
}

std::string GameTypeGuideLayer::pictureName(int number) const {
  char name[256];
  std::snprintf(name, sizeof name, pattern_.c_str(), number);
  return name;
}

void GameTypeGuideLayer::addBlockLayer() {
  blockLayer_ = LayerBase::create<BlockLayer>();
  blockLayer_->color(0, 0, 0, kDimOpacity);
  blockLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(blockLayer_, -1);
}

void GameTypeGuideLayer::initLayout() {
  addBlockLayer();
  layout_ = pf::LayoutReader::createNode(getCocosName());
  // An empty node stands in for a layout that could not be made; the parts looked up below may
  // then be null, and their users check for that.
  if (!layout_) layout_ = pf::Node::create();
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  layout_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  layout_->setPosition(visible.width / 2, visible.height / 2);
  addChild(layout_);
  btnNode_ = pf::LayoutReader::findChild(*layout_, "rootPanel/btnNode");
  pageView_ = std::dynamic_pointer_cast<pf::PageView>(pf::LayoutReader::findChild(*layout_, "rootPanel/pageView"));
  pageNumLabel_ = std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*layout_, "rootPanel/pageNumLabel"));
  if (pageView_) {
    for (int page = 0; page < total_; ++page) {
      pf::LayoutPtr empty = pf::Layout::create();
      empty->setContentSize(pageView_->getContentSize());
      pageView_->addPage(empty);
    }
  }
  updatePageNumLabel();
  getContinuedBtn();
  insertPageContent(curPage_);
}

VKButtonPtr GameTypeGuideLayer::newButton(const char* title) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(kNewYellowButton, title);
  if (!button) return nullptr;
  std::weak_ptr<GameTypeGuideLayer> self = std::static_pointer_cast<GameTypeGuideLayer>(shared_from_this());
  // The layer holds the button, so the callback holds the layer weakly; a shared pointer here
  // would form a cycle and neither would be freed.
  button->setClickedListener([self](VKButton&, bool) {
    if (auto guide = self.lock()) guide->continuedBtnOnClicked();
  });
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  if (btnNode_) btnNode_->addChild(button);
  return button;
}

const VKButtonPtr& GameTypeGuideLayer::getContinuedBtn() {
  if (!continuedBtn_) continuedBtn_ = newButton(kContinueTitle);
  return continuedBtn_;
}

const VKButtonPtr& GameTypeGuideLayer::getFinishedBtn() {
  if (!finishedBtn_) finishedBtn_ = newButton(kFinishTitle);
  return finishedBtn_;
}

void GameTypeGuideLayer::continuedBtnOnClicked() {
  ++curPage_;
  if (curPage_ == total_ + 1) {
    // The target may drop the layer's last owner during the call, and hide still has to run on it.
    const auto keepAlive = shared_from_this();
    if (auto target = target_.as<GameTypeGuideTarget>()) target->guideFinishedOnClicked(gameType_);
    hide(false);
    return;
  }
  // The layer lingers for kRemoveDelay after finishing. Presses in that time end here, so the
  // target is told once.
  if (curPage_ > total_ + 1) return;
  // With three pages, the second press reaches page 3 and swaps the buttons; the third makes
  // curPage_ 4 and finishes.
  if (curPage_ == total_) {
    if (getContinuedBtn()) getContinuedBtn()->setVisible(false);
    if (getFinishedBtn()) getFinishedBtn()->setVisible(true);
  }
  insertPageContent(curPage_);
  scrollToPage(curPage_);
  updatePageNumLabel();
}

void GameTypeGuideLayer::insertPageContent(int page) {
  if (!pageView_) return;
  const std::vector<pf::LayoutPtr> pages = pageView_->getPages();
  if (page < 1 || page > static_cast<int>(pages.size())) return;
  const pf::LayoutPtr& holder = pages[page - 1];
  // The tag marks a page that already has its picture, so a repeated call adds no second one.
  if (holder->getChildByTag(kPictureTag)) return;
  const int number = getCurIndex(page);
  if (number <= 0) return;
  pf::NodePtr picture = CompatDisplay::newSprite(pictureName(number));
  picture->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
  holder->addChild(picture, 0, kPictureTag);
}

void GameTypeGuideLayer::scrollToPage(int page) {
  std::weak_ptr<pf::PageView> view = pageView_;
  runAction(pf::Sequence::create({pf::DelayTime::create(kScrollDelay), pf::CallFunc::create([view, page] {
                                    if (auto pages = view.lock()) pages->scrollToPage(static_cast<std::size_t>(page - 1));
                                  })}));
}

void GameTypeGuideLayer::updatePageNumLabel() {
  if (pageNumLabel_) pageNumLabel_->setString(getPageNumTxt(curPage_, total_));
}

void GameTypeGuideLayer::hide(bool animated) {
  if (blockLayer_) {
    if (animated) blockLayer_->hide(kHideTime);
    else blockLayer_->setVisible(false);
  }
  runAction(pf::Sequence::create({pf::DelayTime::create(animated ? kHideTime : kRemoveDelay), pf::RemoveSelf::create()}));
}

}  // namespace mj
