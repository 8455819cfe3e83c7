/*
 * Builds the column once and then spreads one info table over its parts. The arrows drive the
 * carousel, and the carousel answers through levelListViewMoveEvent, which decides which arrows
 * and whether the win-rate panel are visible. reloadView works in stages: the introduction needs
 * no level record, the carousel and win rate need the current level, and the points bar and tip
 * need the next level as well.
 */
#include "ui/views/arena/ArenaHomeLevelNode.h"

#include <cstdio>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/arena/ArenaHomeRootTarget.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

// Rows that give no record are left out, and the rows after them move up one position. Anything
// but an array gives an empty list.
std::vector<ArenaLevelDataPtr> levelList(const pf::Table& list) {
  std::vector<ArenaLevelDataPtr> rows;
  if (!list.is_array()) return rows;
  for (const auto& row : list) {
    if (auto data = ArenaLevelData::create(row)) rows.push_back(data);
  }
  return rows;
}

// Gives an empty table both for a missing key and for an info that is not an object, so callers
// can pass the result on without checking it.
pf::Table fieldOf(const pf::Table& info, const char* key) {
  return info.is_object() ? info.value(key, pf::Table()) : pf::Table();
}

}  // namespace

ArenaHomeLevelNode::ArenaHomeLevelNode() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto background = pf::Sprite::create("#arena_level_bg.png");
  background->setPosition(kCarouselX, kCarouselY);
  addChild(background, 0);

  listView_ = std::make_shared<ArenaHomeLevelListView>();
  // The list is placed by its lower left corner, at 290 - 170 = 120 and 300 - 150 = 150, which
  // centres it on the carousel point. The arrows follow from it at x 90 and 490.
  listView_->setPosition(kCarouselX - ArenaHomeLevelListView::kWidth / 2, kCarouselY - ArenaHomeLevelListView::kHeight / 2);
  addChild(listView_, 2);
  leftArrow_ = makeArrow(false);
  leftArrow_->setPosition(listView_->getPositionX() - kArrowGap, kCarouselY);
  leftArrow_->setClickedListener([this](VKButton&, bool) { listView_->moveToLeft(); });
  addChild(leftArrow_, 3);
  rightArrow_ = makeArrow(true);
  rightArrow_->setPosition(listView_->getPositionX() + ArenaHomeLevelListView::kWidth + kArrowGap, kCarouselY);
  rightArrow_->setClickedListener([this](VKButton&, bool) { listView_->moveToRight(); });
  addChild(rightArrow_, 3);

  auto title = pf::Sprite::create("#arena_font_level_title.png");
  title->setPosition(kCarouselX, kTitleY);
  addChild(title, 1);
  progressBar_ = std::make_shared<ArenaHomePointProgressBar>();
  progressBar_->setPosition(kCarouselX + 60, kBarY);
  addChild(progressBar_, 2);
  tipLabel_ = pf::Label::createWithSystemFont("", "Arial", 22);
  tipLabel_->setPosition(kCarouselX, kTipY);
  addChild(tipLabel_, 2);
  winrateNode_ = std::make_shared<ArenaLevelWinrateNode>();
  winrateNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  winrateNode_->setPosition(kWinrateX, kCarouselY);
  addChild(winrateNode_, 2);

  ruleButton_ = ButtonHelper::createButtonWithType(kA4YellowButton, "规  则");
  // The column also works without this button; getRuleButton is then null.
  if (ruleButton_) {
    ruleButton_->setAnchorPoint(pf::Vec2(1, 1));
    ruleButton_->setPosition(kWidth - 20, kTitleY + 40);
    ruleButton_->setClickedListener([this](VKButton& button, bool) {
      if (auto target = target_.as<ArenaHomeRootTarget>()) target->arenaHomeSceneMenuDidClickedRule(*this, button);
    });
    addChild(ruleButton_, 3);
  }
  introPanel_ = std::make_shared<ArenaHomeIntroPanel>();
  // Anchored at its upper left corner, so the panel extends right and down from the intro point
  // whatever its size.
  introPanel_->setAnchorPoint(pf::Vec2(0, 1));
  introPanel_->setPosition(kIntroLeft, kIntroTop);
  introPanel_->setVisible(false);
  addChild(introPanel_, 2);
}

// Both arrows share one picture; the right one is its mirror image.
VKButtonPtr ArenaHomeLevelNode::makeArrow(bool flipped) {
  auto face = pf::Sprite::create("#arena_btn_arrow.png");
  face->setFlippedX(flipped);
  auto arrow = ButtonHelper::createScaleButton(face, kPressScale, face->getContentSize());
  arrow->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return arrow;
}

void ArenaHomeLevelNode::reloadView(const pf::Table& info) {
  // Comes before the level check so that the introduction is updated even when there is no level
  // record.
  reloadIntro(info);
  auto level = ArenaLevelData::create(fieldOf(info, "arenaLevelData"));
  if (!level) return;
  winrateNode_->reloadView(fieldOf(info, "winrateInfo"));
  // shared_from_this needs an owning shared_ptr, so this cannot be done in the constructor. It
  // must precede the list's reload, whose first call reports at once and thereby sets the arrows
  // and the win-rate panel.
  listView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The level number is used as a position counted from 1, so the list has to start at level 1 and
  // have no gaps.
  listView_->reloadView(levelList(fieldOf(info, "arenaLevelDataList")), level->getLevel());
  auto next = ArenaLevelData::create(fieldOf(info, "nextArenaLevelData"));
  // Without a next level the bar and the tip keep what they last showed.
  if (!next) return;
  progressBar_->reloadView({{"level", level->getLevel()},
                            {"minPoint", level->getMinPoint()},
                            {"point", level->getPoint()},
                            {"targetPoint", next->getMinPoint()},
                            {"targetTitle", next->getTitle()}});
  // With 850 points and a next minimum of 1000, 150 are missing and the tip is shown; at 1000 or
  // more the tip goes.
  const long long missing = next->getMinPoint() - level->getPoint();
  if (missing > 0) {
    char text[256];
    // The format takes two strings, so the number is converted first. Text beyond 255 bytes is cut
    // off.
    std::snprintf(text, sizeof text, kTipFormat, std::to_string(missing).c_str(), next->getTitle().c_str());
    tipLabel_->setString(text);
    tipLabel_->setVisible(true);
    progressBar_->setPositionY(kBarY);
  } else {
    tipLabel_->setString("");
    tipLabel_->setVisible(false);
    // Without a tip the bar takes its place.
    progressBar_->setPositionY(kTipY);
  }
}

void ArenaHomeLevelNode::reloadIntro(const pf::Table& info) {
  const pf::Table text = fieldOf(info, "arenaIntro");
  // The type test comes first because get_ref may only be asked for a string when the value is
  // one.
  const bool shown = text.is_string() && !text.get_ref<const std::string&>().empty();
  if (shown) introPanel_->reloadView({{"intro", text}});
  introPanel_->setVisible(shown);
}

void ArenaHomeLevelNode::levelListViewMoveEvent(ArenaHomeLevelListView& list, int event) {
  // A normal event shows both arrows, an end event hides the one that leads no further.
  leftArrow_->setVisible(event != ArenaHomeLevelListView::endLeft);
  rightArrow_->setVisible(event != ArenaHomeLevelListView::endRight);
  winrateNode_->setVisible(list.isDefaultCell());
}

}  // namespace mj
