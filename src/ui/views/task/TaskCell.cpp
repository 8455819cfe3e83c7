/*
 * Builds the nodes of a task row once and refills them for whichever task the row currently shows.
 * The constructor places everything from the row size; resetData() then joins the server's record
 * with the configured row of the same id and picks the button or stamp. Clicks hand the cell
 * itself to its target, which reads the task back through getTaskData(). Rows are recycled by the
 * list, so whatever depends on the task has to be set on each reset, including for a null task.
 */
#include "ui/views/task/TaskCell.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/task/TaskManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/vip/VipTaskAtlas.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr const char* kBackImage = "res/image/alert/alert_public_b_01.png";
constexpr const char* kTrackImage = "image/alert/public_load_b_02.png";
constexpr const char* kFillImage = "image/public/public_load_b_01.png";
constexpr float kIconSide = 99;
constexpr float kTextX = 150;
// Measured to the button's centre: in a row 884 wide it sits at x 774.
constexpr float kButtonFromRight = 110;
const pf::Color4B kTextColor(113, 56, 21, 255);
const pf::Color3B kAwardColor(160, 70, 20);  // the amounts on the award box's light face

// Anchored at the left middle, so x is where the text starts and y is the centre of the line.
pf::LabelPtr text(float size, float x, float y) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setTextColor(kTextColor);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(x, y);
  return label;
}

// Only the one-unit centre at (21, 18) stretches lengthwise, so the ends keep their shape at
// different widths. Track and fill share the left anchor and therefore start at the same edge.
pf::Scale9SpritePtr barPart(const char* image) {
  auto part = pf::Scale9Sprite::create(image, pf::Rect(21, 18, 1, 1));
  part->setPreferredSize(pf::Size(TaskCell::kBarWidth, TaskCell::kBarHeight));
  part->setAnchorPoint(pf::Vec2(0, 0.5f));
  return part;
}

}  // namespace

TaskCell::TaskCell(const pf::Table& params) : TableViewCellBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  // These defaults serve a cell made without a size; the task list passes its own width and row
  // height.
  const float screen = pf::Director::getInstance().getVisibleSize().width;
  build(pf::Size(pf::TableReader::fieldOr(size, "width", screen - 100), pf::TableReader::fieldOr(size, "height", 138.0f)));
}

float TaskCell::fillWidth(int progress, int goal) {
  // Testing this first also covers a goal of 0, which counts as full, and keeps the division below
  // away from a zero goal.
  if (progress >= goal) return kBarWidth;
  if (progress <= 0) return 0;
  // Small progress is raised to kLeastFill: 1 of 10 would be 23.8 and becomes 42, while 5 of 10
  // gives 119.
  return std::max(kLeastFill, kBarWidth * static_cast<float>(progress) / static_cast<float>(goal));
}

void TaskCell::build(const pf::Size& size) {
  // Loaded ahead of the nodes below, so frames they take from this atlas exist by then.
  KitAtlas::addPlist(kVipTaskAtlas);
  setContentSize(size);
  auto back = pf::Scale9Sprite::create(kBackImage, pf::Rect(20, 58, 1, 1));
  back->setPreferredSize(size);
  back->setAnchorPoint(pf::Vec2(0, 0));
  addChild(back);

  icon_ = std::make_shared<NetImage>(std::nullopt, "#" + std::string(kDefaultIcon));
  icon_->setContentSize(pf::Size(kIconSide, kIconSide));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  icon_->setPosition(75, size.height / 2);
  addChild(icon_, 1);
  special_ = CompatDisplay::newSprite(ImageResConfig::TASK_ICON_TESHU_PNG);
  special_->setAnchorPoint(pf::Vec2(0, 1));
  special_->setPosition(4, size.height - 4);
  addChild(special_, 3);

  content_ = text(24, kTextX, size.height - 26);
  addChild(content_, 1);
  mode_ = text(24, kTextX, size.height / 2 + 2);
  addChild(mode_, 1);
  auto caption = text(24, kTextX, 24);
  caption->setString("进度");
  addChild(caption, 1);
  auto track = barPart(kTrackImage);
  // Track, fill and number lie over each other at z 1, 2 and 3. The bar starts at x 206, and the
  // number is centred on it at 206 + 119 = 325.
  track->setPosition(kTextX + 56, 24);
  addChild(track, 1);
  fill_ = barPart(kFillImage);
  fill_->setPosition(kTextX + 56, 24);
  addChild(fill_, 2);
  number_ = std::make_shared<NumberLabelNode>();
  number_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  number_->setPosition(kTextX + 56 + kBarWidth / 2, 24);
  addChild(number_, 3);

  vipMark_ = CompatDisplay::newSprite("#public_jb_vip4.png");
  vipMark_->setAnchorPoint(pf::Vec2(0, 1));
  vipMark_->setPosition(size.width / 2 + 40, size.height - 4);
  addChild(vipMark_, 3);
  award_ = std::make_shared<NewAwardInfoNode>();
  award_->setPosition(size.width / 2 + 150, (size.height - NewAwardInfoNode::kHeight) / 2);
  addChild(award_, 2);

  const pf::Vec2 right(size.width - kButtonFromRight, size.height / 2);
  goButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, std::string(kGoTitle));
  claimButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kClaimTitle));
  // Both buttons and the claimed stamp share one spot, which works because resetData() shows
  // exactly one of the three.
  for (const VKButtonPtr& button : {goButton_, claimButton_}) {
    button->setScale(0.86f);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(right);
    addChild(button, 4);
  }
  // The raw this avoids a cycle: a shared pointer held by the listener would let the cell's own
  // button keep the cell alive. The target is looked up at click time, and without one the click
  // does nothing.
  goButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<TaskCellTarget>()) target->taskCellDidClickedAction(*this);
  });
  claimButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<TaskCellTarget>()) target->taskCellDidClickedAward(*this);
  });
  claimedMark_ = CompatDisplay::newSprite("#btn_ylq_01.png", right);
  addChild(claimedMark_, 4);
}

void TaskCell::resetData(const TaskDataPtr& task) {
  task_ = task;
  const TaskDataPtr row = task ? gMgr().getTaskManager()->getTaskConfigDataWithId(task->getId()) : nullptr;
  // Without a configured row the goal falls back to 0, which any progress from 0 up reaches.
  // TaskListView::comesBefore() uses the same fallback, so the order and the buttons agree.
  const int goal = row ? row->getMaxProgress() : 0;
  const int progress = task ? task->getProgress() : 0;
  const bool reached = progress >= goal;
  const bool claimed = task && task->getIsDone();
  icon_->setUrl(row ? std::optional<std::string>(row->getIconUrl()) : std::nullopt);
  content_->setString(getContentText(row ? row->getTaskContent() : std::string()));
  mode_->setString(getModeText(row ? row->getMode() : std::string()));
  const float width = fillWidth(progress, goal);
  // A width of 0 hides the fill and leaves its old size, which the next visible width replaces.
  fill_->setVisible(width > 0);
  if (width > 0) fill_->setPreferredSize(pf::Size(width, kBarHeight));
  // Progress beyond the goal is capped for display: 12 of 10 reads as 10 of 10.
  number_->updateProgressLabel(std::min(progress, goal), goal);
  special_->setVisible(row && row->getIsSpecial());
  award_->resetDataArr(row ? std::optional<ItemDataArr>(row->getItemDataArr()) : std::nullopt, kAwardColor);
  // Progress decides first, then the claim: 3 of 5 shows go-to, 5 of 5 shows claim, and 5 of 5
  // already claimed shows the stamp.
  goButton_->setVisible(!reached);
  claimButton_->setVisible(reached && !claimed);
  claimedMark_->setVisible(reached && claimed);
}

}  // namespace mj
