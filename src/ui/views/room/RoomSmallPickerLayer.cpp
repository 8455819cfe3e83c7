/*
 * Shows a hall's rooms on a panel that slides up from below the screen, with the hall's name
 * image, description, online badge, help button and quick start. create() constructs the picker
 * and then builds its content, ending with the opening slide. The panel carries the content, so
 * one move action shifts it all. Clicks go to the target, which is asked for a separate interface
 * for each kind of click. reloadOnlineNum adds the badge afterwards and can be repeated to refresh
 * it.
 */
#include "ui/views/room/RoomSmallPickerLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr const char* kPanelImage = "res/image/room/room_frame_bg2.png";
constexpr float kNameImageLeft = 30;
constexpr float kNameImageBottom = 20;
constexpr float kDetailTop = 75;
constexpr float kDetailLeft = 205;
constexpr float kQuickStartRight = 122;
constexpr float kQuickStartBottom = 10;
constexpr float kBadgeBelowName = 13;
constexpr float kBadgeBottomMargin = 5;  // clear of the panel's rim
constexpr int kBadgeZ = 6;
constexpr std::uint8_t kDetailOpacity = 153;

std::string frameName(const std::string& name) { return name.starts_with("#") ? name : "#" + name; }

}  // namespace

std::shared_ptr<RoomSmallPickerLayer> RoomSmallPickerLayer::create(const HallData& hall) {
  auto picker = std::make_shared<RoomSmallPickerLayer>(hall);
  // Building waits for the finished object because it ends in the virtual show(). An instance made
  // without create() has no panel_, which most methods here use.
  picker->build();
  return picker;
}

// The room list is fetched once; the grid and the row count both work from this list.
RoomSmallPickerLayer::RoomSmallPickerLayer(const HallData& hall)
    : hall_(hall), rooms_(gMgr().getRoomManager()->getRoomListWithHallId(hall.getId())) {}

int RoomSmallPickerLayer::getRowCount() const {
  // Division rounded up: with 3 columns, 7 rooms give (7 + 2) / 3 = 3 rows, and no rooms give 0.
  return static_cast<int>((rooms_.size() + kColumns - 1) / kColumns);
}

// The index starts at 1. With 3 columns, index 4 is column 0 of row 1, the first card of the
// second row. The grid is centred across the panel, and rows run downwards from kGridTop below its
// top edge, so y falls as the row rises. The panel must already have its size.
pf::Vec2 RoomSmallPickerLayer::roomCellCentre(int index) const {
  const float width = panel_->getContentSize().width;
  const float left = (width - kGridWidth) / 2;
  const int column = (index - 1) % kColumns;
  const int row = (index - 1) / kColumns;
  const float x = left + column * (RoomSmallCell::kWidth + kColumnSpace) + RoomSmallCell::kWidth / 2;
  const float y = kPanelHeight - kGridTop - row * (RoomSmallCell::kHeight + kRowSpace) - RoomSmallCell::kHeight / 2;
  return {x, y};
}

void RoomSmallPickerLayer::build() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  addBlockLayer();
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  panel_ = std::make_shared<pf::Node>();
  // Set before the content is added, because the grid, the hall info and the quick start are all
  // placed from the panel's width.
  panel_->setContentSize(pf::Size(visible.width, kPanelHeight));
  addChild(panel_, 1);
  auto background = pf::Scale9Sprite::create(kPanelImage);
  background->setContentSize(panel_->getContentSize());
  background->setAnchorPoint(pf::Vec2(0, 0));
  panel_->addChild(background);
  // The panel swallows the touches that land on it, so they do not reach the block layer.
  auto sink = VKButton::createWithNode(panel_->getContentSize(), std::make_shared<pf::Node>());
  sink->setAnchorPoint(pf::Vec2(0, 0));
  sink->setPosition(0, 0);
  // The z of -1 keeps the sink behind the panel's own buttons, which are at 2 and 3.
  panel_->addChild(sink, -1);
  addRoomGrid();
  addHallInfo();
  addQuickStart();
  // Last, so that the panel slides in with its content complete.
  show(true);
}

void RoomSmallPickerLayer::addRoomGrid() {
  for (std::size_t i = 0; i < rooms_.size(); ++i) {
    auto cell = std::make_shared<RoomSmallCell>();
    cell->resetData(rooms_[i]);
    auto button = ButtonHelper::createScaleButton(cell, kPressScale, cell->getContentSize());
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The loop counts from 0 and roomCellCentre from 1, hence the + 1.
    button->setPosition(roomCellCentre(static_cast<int>(i) + 1));
    // The listener keeps its own copy of the room. The target gets a pointer to that copy, so it
    // should copy the room if it needs it beyond the call.
    const RoomData room = rooms_[i];
    button->setClickedListener([this, room](VKButton&, bool) {
      if (auto target = target_.as<RoomPickerSelectTarget>()) target->roomPickerDidSelectedRoom(*this, &room);
    });
    panel_->addChild(button, 2);
    roomCells_.push_back(cell);
    roomButtons_.push_back(button);
  }
}

void RoomSmallPickerLayer::addHallInfo() {
  // The same left edge as in roomCellCentre, so the hall info lines up with the grid.
  const float gridLeft = (panel_->getContentSize().width - kGridWidth) / 2;
  // Without a name image nameImage_ stays null, and reloadOnlineNum takes its width as 0.
  if (!hall_.getHallNameImg().empty()) {
    nameImage_ = pf::Sprite::create(frameName(hall_.getHallNameImg()));
    nameImage_->setAnchorPoint(pf::Vec2(0, 0));
    nameImage_->setPosition(gridLeft + kNameImageLeft, kNameImageBottom);
    panel_->addChild(nameImage_, 3);
  }
  questionButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#home_btn_wh2.png"), kPressScale);
  questionButton_->setAnchorPoint(pf::Vec2(0.5f, 0));
  questionButton_->setPosition(panel_->getContentSize().width * 0.25f, kPanelHeight * 0.05f);
  questionButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<RoomPickerQuestionTarget>()) target->questionOnClicked(*this);
  });
  panel_->addChild(questionButton_, 3);
  detailLabel_ = pf::Label::createWithSystemFont(hall_.getDetail(), "", 18);
  // A height of 0 leaves the label free to grow with its wrapped text.
  detailLabel_->setDimensions(kDetailWidth, 0);
  detailLabel_->setAlignment(pf::TextHAlignment::Left, pf::TextVAlignment::Bottom);
  detailLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  detailLabel_->setOpacity(kDetailOpacity);
  detailLabel_->setAnchorPoint(pf::Vec2(0, 1));
  // The text starts right of the help button by that button's width, so the button has to exist
  // first. With the anchor at the top left, longer text grows downwards from 75.
  detailLabel_->setPosition(gridLeft + kDetailLeft + questionButton_->getContentSize().width, kDetailTop);
  panel_->addChild(detailLabel_, 3);
}

void RoomSmallPickerLayer::addQuickStart() {
  auto face = pf::Sprite::create("#room_btn_ksks.png");
  auto caption = pf::Sprite::create("#room_btn_ksks_fonts.png");
  caption->setPosition(face->getContentSize().width / 2, face->getContentSize().height * 0.55f);
  face->addChild(caption);
  quickStartButton_ = ButtonHelper::createScaleButton(face, kPressScale);
  quickStartButton_->setScale(kQuickStartScale);
  // The bottom right corner is the fixed point, so kQuickStartScale changes the size without
  // moving the button from its margins of 122 and 10.
  quickStartButton_->setAnchorPoint(pf::Vec2(1, 0));
  quickStartButton_->setPosition(panel_->getContentSize().width - kQuickStartRight, kQuickStartBottom);
  quickStartButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<RoomPickerStartTarget>()) target->roomPickerDidClickedStart(*this);
  });
  panel_->addChild(quickStartButton_, 3);
}

void RoomSmallPickerLayer::reloadOnlineNum(bool isSingle) {
  // Made on the first call and reused after that, so a refresh does not stack badges.
  if (!onlineNumNode_) {
    onlineNumNode_ = std::make_shared<HallOnlineNumNode>();
    panel_->addChild(onlineNumNode_, kBadgeZ);
  }
  if (isSingle) {
    onlineNumNode_->showSingleMode();
  } else {
    onlineNumNode_->reloadData({{"num", gMgr().getHallManager()->getHallOnlineNum(hall_.getId())}});
  }
  // Centred under the name image, but never lower than its whole height above the panel's bottom edge.
  const float gridLeft = (panel_->getContentSize().width - kGridWidth) / 2;
  const pf::Size name = nameImage_ ? nameImage_->getContentSize() : pf::Size();
  // Measured after the badge is filled, since its height comes from its glyphs. The wanted centre
  // is 20 - 13 = 7, but a badge 30 high needs 15 + 5 = 20, so 20 is used; the limit takes over for
  // heights above 4.
  const float lowest = onlineNumNode_->getContentSize().height / 2 + kBadgeBottomMargin;
  onlineNumNode_->setPosition(gridLeft + kNameImageLeft + name.width / 2,
                              std::max(kNameImageBottom - kBadgeBelowName, lowest));
}

void RoomSmallPickerLayer::show(bool holdInput, float delay) {
  // A picker on its way out is not brought back.
  if (getHiding()) return;
  AlertLayerBase::show(holdInput, delay);
  const float height = pf::Director::getInstance().getVisibleSize().height;
  // Ends a slide still running, so that two moves do not pull at the panel together. The panel
  // then starts one full screen height down, whatever its position was.
  panel_->stopAllActions();
  panel_->setPosition(0, -height);
  panel_->runAction(pf::MoveTo::create(kShowTime, pf::Vec2(0, 0)));
}

void RoomSmallPickerLayer::hide(bool animated) {
  // A repeated call while hiding is ignored, so the slide out is not started over.
  if (getHiding()) return;
  AlertLayerBase::hide(animated);
  const float height = pf::Director::getInstance().getVisibleSize().height;
  panel_->stopAllActions();
  // A relative move, so a picker closed halfway through its opening goes down from where it stands
  // without a jump. Without animation the panel is left in place.
  if (animated) panel_->runAction(pf::MoveBy::create(kHideTime, pf::Vec2(0, -height)));
}

}  // namespace mj
