/*
 * Shows the achievements of one title in a scroll view between a header strip and a bottom bar
 * with one state button. The owner calls setDataSource to sort and store the list, then
 * reloadListView to build the cells from it; updateStateBtn and setTitleDesc set the button and
 * the header separately. The list is the target of its own cells and passes their clicks on to its
 * own target, adding itself as the sender.
 */
#include "ui/views/title/TitleAchievementListView.h"

#include <algorithm>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kRowInset = 10;
const pf::Color4B kHeaderColour{0xfa, 0xf4, 0xde, 255};

bool completeForOrder(const AchievementData& a) { return a.isReward() || a.getIsDone(); }

}  // namespace

TitleAchievementListView::TitleAchievementListView(const pf::Size& size) : size_(size) { setContentSize(size); }

std::shared_ptr<TitleAchievementListView> TitleAchievementListView::create(const pf::Size& size) {
  auto view = std::make_shared<TitleAchievementListView>(size);
  // build calls shared_from_this, which works only once a shared_ptr owns the view, so it can't
  // run in the constructor.
  view->build();
  return view;
}

void TitleAchievementListView::build() {
  auto frame = pf::Scale9Sprite::create("image/alert/alert_frame_01.png", pf::Rect(20, 20, 20, 20));
  frame->setPreferredSize(size_);
  frame->setAnchorPoint(pf::Vec2(0, 0));
  addChild(frame, 0);
  auto strip = pf::Sprite::createWithSpriteFrameName("alert_frame_02.png");
  // The lower limit of 1 keeps the division valid if the picture reports no width.
  strip->setScaleX(size_.width / std::max(1.0f, strip->getContentSize().width));
  strip->setScaleY(kHeaderHeight / std::max(1.0f, strip->getContentSize().height));
  strip->setPosition(size_.width / 2, size_.height - kHeaderHeight / 2);
  addChild(strip, 1);
  auto bar = pf::Sprite::create("image/alert/alert_frame_03.png");
  bar->setScaleX(size_.width / std::max(1.0f, bar->getContentSize().width));
  bar->setScaleY(kBarHeight / std::max(1.0f, bar->getContentSize().height));
  bar->setPosition(size_.width / 2, kBarHeight / 2);
  addChild(bar, 1);
  header_ = pf::Label::createWithSystemFont("", "", 24);
  header_->setTextColor(kHeaderColour);
  header_->setAnchorPoint(pf::Vec2(0, 0.5f));
  header_->setPosition(20, size_.height - kHeaderHeight / 2);
  addChild(header_, 2);
  scroll_ = pf::ScrollView::create();
  scroll_->setDirection(pf::ScrollDirection::Vertical);
  // The viewport is what the strip and the bar leave: for a view 462 high, 462 - 36 - 86 = 340.
  scroll_->setContentSize(pf::Size(size_.width, size_.height - kHeaderHeight - kBarHeight));
  scroll_->setPosition(0, kBarHeight);
  addChild(scroll_, 2);
  std::weak_ptr<TitleAchievementListView> weak = std::static_pointer_cast<TitleAchievementListView>(shared_from_this());
  // The three buttons lie on the same spot and start hidden, so none is seen until updateStateBtn
  // picks one. A button the helper does not supply stays null, which the later loops skip.
  auto make = [&](int type, const char* title, bool takeOff) {
    VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
    if (!button) return button;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(size_.width / 2, kBarHeight / 2);
    button->setVisible(false);
    button->setClickedListener([weak, takeOff](VKButton& pressed, bool) {
      auto self = weak.lock();
      auto target = self ? self->target_.as<TitleAchievementListTarget>() : nullptr;
      if (!target) return;
      if (takeOff) target->titleAchievementListDidClickedTakeOff(*self, pressed);
      else target->titleAchievementListDidClickedWear(*self, pressed);
    });
    addChild(button, 3);
    return button;
  };
  notObtained_ = make(kNewYellowButton, kNotObtained, false);
  if (notObtained_) notObtained_->setEnabled(false);
  wear_ = make(kNewGreenButton, kWear, false);
  takeOff_ = make(kNewOrangeButton, kTakeOff, true);
}

void TitleAchievementListView::setDataSource(std::vector<AchievementDataPtr> list) {
  // Entries are dereferenced, so the list must hold no null. With id 3 unfinished, id 5 claimed
  // and id 7 reached but unclaimed, the order becomes 7, 5, 3: complete before unfinished, then
  // unclaimed before claimed, and the id only breaks ties.
  std::stable_sort(list.begin(), list.end(), [](const AchievementDataPtr& a, const AchievementDataPtr& b) {
    const bool ca = completeForOrder(*a), cb = completeForOrder(*b);
    if (ca != cb) return ca;
    if (ca && a->getIsDone() != b->getIsDone()) return !a->getIsDone();
    return a->getId() < b->getId();
  });
  data_ = std::move(list);
}

void TitleAchievementListView::reloadListView(bool keepOffset) {
  // Height and offset are read before the children go and the container is resized, since both are
  // needed below to restore the position.
  const float oldHeight = scroll_->getInnerContainerSize().height;
  const pf::Vec2 oldOffset = scroll_->getInnerContainerPosition();
  scroll_->removeAllChildren();
  cells_.clear();
  const pf::Size view = scroll_->getContentSize();
  const float rows = data_.empty() ? 0 : kFirstRowHeight + kRowHeight * static_cast<float>(data_.size() - 1);
  // The container is at least as high as the viewport. Four entries need 130 + 3 * 125 = 505; two
  // need 255 and get the full 340 of the window's list, and as rows are placed downwards from the
  // top, the spare room is at the bottom.
  const float height = std::max(view.height, rows);
  scroll_->setInnerContainerSize(pf::Size(view.width, height));
  float top = height;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    auto cell = TableViewCellBase::create<TitleAchievementCell>(pf::Size(size_.width - 2 * kRowInset, TitleAchievementCell::kHeight));
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    cell->resetData(data_[i]);
    const float rowHeight = i == 0 ? kFirstRowHeight : kRowHeight;
    cell->setPosition(kRowInset, top - TitleAchievementCell::kHeight + (i == 0 ? 0 : 0));
    top -= rowHeight;
    scroll_->addChild(cell);
    cells_.push_back(cell);
  }
  // The old offset fits only a container of the same height. When the number of rows changed it,
  // the list starts at the top even if the caller asked to keep the offset.
  if (keepOffset && height > 0 && height == oldHeight) {
    scroll_->setInnerContainerPosition(oldOffset);
  } else {
    scroll_->jumpToTop();
  }
}

void TitleAchievementListView::setTitleDesc(int titleId) {
  // The text is set before the picture is placed, because the picture's x comes from the label's
  // width.
  header_->setString(kHeaderText);
  if (headerPicture_) headerPicture_->removeFromParent();
  headerPicture_ = pf::Sprite::createWithSpriteFrameName("bdage_icon_" + std::to_string(titleId) + "text.png");
  headerPicture_->setScale(0.5f);
  headerPicture_->setAnchorPoint(pf::Vec2(0, 0.5f));
  headerPicture_->setPosition(header_->getPositionX() + header_->getContentSize().width + 8, header_->getPositionY());
  addChild(headerPicture_, 2);
}

void TitleAchievementListView::updateStateBtn(int state, int titleId) {
  const VKButtonPtr shown = state < 0 ? notObtained_ : state == 0 ? wear_ : takeOff_;
  for (const auto& button : {notObtained_, wear_, takeOff_}) {
    if (!button) continue;
    button->setVisible(button == shown);
    // The tag carries the title id to the click handler, which gets only the button. All the
    // buttons receive it, shown or not.
    button->setTag(titleId);
  }
}

VKButtonPtr TitleAchievementListView::getShownStateButton() const {
  for (const auto& button : {notObtained_, wear_, takeOff_}) {
    if (button && button->isVisible()) return button;
  }
  return nullptr;
}

void TitleAchievementListView::titleCellDidClickedAction(TitleAchievementCell& cell) {
  if (auto target = target_.as<TitleAchievementListTarget>()) target->titleAchievementListCellDidClickedAction(*this, cell);
}

void TitleAchievementListView::titleCellDidClickedAward(TitleAchievementCell& cell) {
  if (auto target = target_.as<TitleAchievementListTarget>()) target->titleAchievementListCellDidClickedAward(*this, cell);
}

}  // namespace mj
