/*
 * Turns the tab, text and reward records into a page laid out from the top down. The constructor
 * only reads the records; build creates the nodes, handing each helper the top edge of its part,
 * and without a text record the page stays empty. Joining writes the details page's name into the
 * tab's data, opens the details scene with that data and then notes the tab to reopen.
 */
#include "ui/views/activity/ZhaoShangCardIntroductionLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/activity/ActivityPageSupport.h"
#include "ui/views/activity/ZhaoShangCardDetailsLayer.h"
#include "ui/views/package/PackageDialogSupport.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr float kBandHeight = 64;
constexpr float kIntroWidth = ZhaoShangCardIntroductionLayer::kWidth - 40;
constexpr float kItemSide = ItemNode::kSize * ZhaoShangCardIntroductionLayer::kItemScale;
// Each button is followed by a gap of 10; addRewards takes the last gap off again when it measures
// the row.
constexpr float kItemStep = kItemSide + 10;
constexpr float kRowHeight = kItemSide + 8;
// The reward heading and row take the left of the lower band, the join button its right.
constexpr float kJoinSpace = 230;
// 676 − 40 − 230 = 406, the width in which a short row is centred.
constexpr float kRowWidth = ZhaoShangCardIntroductionLayer::kWidth - 40 - kJoinSpace;
const pf::Color4B kTitleYellow{255, 224, 64, 255};
const pf::Color3B kIntroBrown{110, 60, 30};

std::string text(const pf::Table& record, const char* key) { return TableReader::fieldOr(record, key, std::string()); }

}  // namespace

ZhaoShangCardIntroductionLayer::ZhaoShangCardIntroductionLayer(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  const pf::Table& data = TableReader::field(params, "data");
  data_ = ActivityData::create(TableReader::field(data, "data"));
  const pf::Table& info = TableReader::field(data, "info");
  // Anything but an object leaves info_ at its default, which build takes as the sign to create
  // nothing.
  if (info.is_object()) info_ = info;
  const pf::Table& reward = TableReader::field(data, "reward");
  if (reward.is_array()) {
    for (const pf::Table& row : reward) {
      // Rows that make no item are skipped, so there can be fewer rewards than rows.
      if (auto item = ItemData::create(row)) rewards_.push_back(item);
    }
  }
}

void ZhaoShangCardIntroductionLayer::build() {
  if (!info_.is_object()) return;
  // The helpers create sprites by frame name from this atlas, so it has to be loaded before they
  // run.
  KitAtlas::addPlist(kAtlas);
  ActivityPageSupport::addPanel(*this, 0);
  addTitle(kHeight - 6);
  addIntro(kHeight - 6 - kBandHeight - 6);
  // 460 − 6 − 64 − 6 − 210 − 6 = 168, the top edge shared by the reward part and the join button.
  const float lowerTop = kHeight - 6 - kBandHeight - 6 - kIntroHeight - 6;
  addRewards(lowerTop);
  addJoinButton(lowerTop);
}

void ZhaoShangCardIntroductionLayer::addTitle(float top) {
  auto band = pf::Sprite::create(kTitleBand);
  band->setAnchorPoint(pf::Vec2(0.5f, 1));
  band->setPosition(kWidth / 2, top);
  addChild(band, 1);
  auto card = pf::Sprite::create(kCardPicture);
  card->setPosition(70, top - kBandHeight / 2);
  addChild(card, 2);
  title_ = pf::Label::createWithSystemFont(text(info_, "activityTitle"), "", 34);
  title_->setTextColor(kTitleYellow);
  title_->enableOutline(pf::Color4B(120, 30, 10, 255), 2);
  title_->setPosition(kWidth / 2, top - kBandHeight / 2);
  addChild(title_, 2);
}

// A text shorter than the area sits at its top; a longer one scrolls.
void ZhaoShangCardIntroductionLayer::addIntro(float top) {
  introArea_ = pf::ScrollView::create();
  introArea_->setDirection(pf::ScrollDirection::Vertical);
  introArea_->setContentSize(pf::Size(kIntroWidth, kIntroHeight));
  introArea_->setPosition(pf::Vec2((kWidth - kIntroWidth) / 2, top - kIntroHeight));
  addChild(introArea_, 1);
  intro_ = RichLabel::create(pf::Table{{"fontSize", 22}, {"maxWidth", kIntroWidth}});
  intro_->getDefaults().fontColor = kIntroBrown;
  intro_->setAnchorPoint(pf::Vec2(0, 1));
  intro_->setString(text(info_, "activityIntro"));
  // The text has to be set before it is measured. One 120 high gives a container of 210 with the
  // text's top at 210; one 500 high gives 500 for both, and the area scrolls.
  const float height = std::max(kIntroHeight, intro_->getSize().height);
  intro_->setPosition(0, height);
  introArea_->setInnerContainerSize(pf::Size(kIntroWidth, height));
  introArea_->addChild(intro_);
  // Comes after the container has its size, so that the text opens at its first line.
  introArea_->jumpToTop();
}

void ZhaoShangCardIntroductionLayer::addRewards(float top) {
  auto heading = pf::Sprite::create(kRewardHeading);
  heading->setAnchorPoint(pf::Vec2(0.5f, 1));
  heading->setPosition(20 + kRowWidth / 2, top);
  addChild(heading, 1);
  const float width = kRowWidth;
  rewardRow_ = pf::ScrollView::create();
  rewardRow_->setDirection(pf::ScrollDirection::Horizontal);
  rewardRow_->setContentSize(pf::Size(width, kRowHeight));
  rewardRow_->setPosition(pf::Vec2(20, top - heading->getContentSize().height - 4 - kRowHeight));
  addChild(rewardRow_, 1);
  float x = 0;
  for (const ItemDataPtr& item : rewards_) {
    auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
    icon->resetData(item);
    icon->setScale(kItemScale);
    // Inside the row the buttons let the touches through, so the row still scrolls.
    auto button = ButtonHelper::createScaleButton(icon, kPressedScale, pf::Size(kItemSide, kItemSide), false);
    button->setPosition(x, (kRowHeight - kItemSide) / 2);
    button->setClickedListener([item](VKButton& pressed, bool) { PackageDialogSupport::openItemDetail(item, pressed); });
    rewardRow_->addChild(button);
    itemButtons_.push_back(button);
    x += kItemStep;
  }
  // A short row starts at the centre.
  const float used = rewards_.empty() ? 0 : x - 10;
  if (used < width) {
    // A row using 200 of the 406 moves right by 103. A row that fills the width or more keeps its
    // start at the left edge and scrolls.
    for (const VKButtonPtr& button : itemButtons_) button->setPositionX(button->getPositionX() + (width - used) / 2);
  }
  rewardRow_->setInnerContainerSize(pf::Size(std::max(used, width), kRowHeight));
}

void ZhaoShangCardIntroductionLayer::addJoinButton(float top) {
  ButtonTitle title(text(info_, "joinBtnTxt"));
  // The second text is the title for the button's disabled state.
  title.disabled = text(info_, "joinBtnTxtGray");
  joinButton_ = ButtonHelper::createButtonWithType(kOrangeButton, title, kJoinWidth);
  if (!joinButton_) return;
  joinButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The centre of the space kept free at the right: 676 − 20 − 115 = 541 across and, with top at
  // 168, 94 up.
  joinButton_->setPosition(kWidth - 20 - kJoinSpace / 2, top / 2 + 10);
  joinButton_->setClickedListener([this](VKButton&, bool) { joinOnClicked(); });
  addChild(joinButton_, 2);
}

// Does nothing until build has made the button, and the wish is not remembered, so call it after
// build.
void ZhaoShangCardIntroductionLayer::setJoinBtnEnabled(bool enabled) {
  if (joinButton_) joinButton_->setEnabled(enabled);
}

void ZhaoShangCardIntroductionLayer::joinOnClicked() {
  // The method is public and can be called without a click, so it tests the button's state itself.
  if (!data_ || !joinButton_ || !joinButton_->getEnabled()) return;
  // Has to be set before toTable below, so that the record given to the scene names the page to
  // show. The change stays in the shared data object.
  data_->setContextFileName(ZhaoShangCardDetailsLayer::kModuleName);
  AppContext* application = app();
  if (!application) return;
  application->enterScene(kDetailsScene, AppContext::Args{pf::Table{{"data", data_->toTable()}}});
  // The lobby reopens the centre on this tab when the player comes back.
  gMgr().getActivityManager()->setOpenActivityId(data_->getId());
}

}  // namespace mj
