/*
 * Shows the rooms of one hall and passes presses on to the target. The list is built before the
 * header, because the header takes its positions from the list's bounding box. The constructor
 * then loads its hall through resetData, the same path a later switch takes. hall_ holds the
 * current hall and is read by showRooms and by the rules and quick-start listeners. Each listener
 * asks the target for just the interface it needs, so a target may implement some of them and not
 * others.
 */
#include "ui/views/chooseMjMode/RoomPickerNode.h"

#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/chooseMjMode/QuickStartNode.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kListImage = "res/image/home/home_frame_bg.png";
constexpr float kListLeft = 270;
constexpr float kListBelowCentre = 22;
constexpr int kListZ = 10;
constexpr float kHeaderGap = 6;
constexpr float kDetailWidth = 400;
constexpr float kQuickStartRight = 60;

}  // namespace

RoomPickerNode::RoomPickerNode(const pf::Table& params) : NodeBase(params) {
  addList();
  addHeader();
  // Params that are not a table, or that lack modeType, lead to hall id 0.
  const int hallId = params.is_object() ? params.value("modeType", 0) : 0;
  resetData(hallId, pf::TableReader::fieldAs<std::string>(params, "modeLogo"),
            pf::TableReader::fieldAs<std::string>(params, "modeFont"));
  // A switch to another hall shows the detail fully opaque; the first one is a little lighter.
  detailLabel_->setOpacity(kDetailOpacity);
}

void RoomPickerNode::addList() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto frame = pf::Scale9Sprite::create(kListImage, pf::Rect(30, 30, 30, 30));
  frame->setContentSize(pf::Size(kListWidth, kListHeight));
  frame->setAnchorPoint(pf::Vec2(0, 0.5f));
  frame->setPosition(kListLeft + (visible.width - 1138) / 2, visible.height / 2 - kListBelowCentre);
  addChild(frame, kListZ);
  listArea_ = frame;
  for (int i = 0; i < kCellCount; ++i) {
    // Cells fill row by row: i = 4 gives column 2, row 2.
    const int column = i % 3 + 1, row = i / 3 + 1;
    auto cell = std::make_shared<HomeRoomCell>();
    auto button = ButtonHelper::createScaleButton(cell, kPressScale, cell->getContentSize());
    button->setAnchorPoint(pf::Vec2(0.5f, 1));
    // The anchor is the middle of the top edge. For column 2, row 2 that point is x = 267 + 133.5
    // + 15 = 415.5 and y = 416 - 181 - 26 - 5 = 204. The steps of 267 and 181 leave gaps of 15 and
    // 3 around cells of 252 by 178.
    button->setPosition(267 * (column - 1) + 133.5f + 15, kListHeight - 181 * (row - 1) - 26 - 5);
    // The target receives the picker and the pressed button, not a room. The button's index in
    // getRoomButtons is also the index for cellOf, which leads to the room's data.
    button->setClickedListener([this](VKButton& pressed, bool) {
      if (auto target = target_.as<HomeRoomMenuTarget>()) target->homeRoomMenuDidClickedCell(*this, pressed);
    });
    frame->addChild(button);
    cells_[i] = cell;
    roomButtons_[i] = button;
  }
}

void RoomPickerNode::addHeader() {
  // The bounding box is in this node's coordinates, the same space the header parts are placed in.
  const pf::Rect list = listArea_->getBoundingBox();
  const float top = list.getMaxY() + kHeaderGap;
  modeLogo_ = pf::Sprite::create();
  modeLogo_->setAnchorPoint(pf::Vec2(0, 0));
  modeLogo_->setPosition(list.getMinX() + 35, top);
  addChild(modeLogo_, kListZ);
  modeFont_ = pf::Sprite::create();
  modeFont_->setAnchorPoint(pf::Vec2(0, 0));
  modeFont_->setPosition(list.getMinX() + 77, top - 2);
  addChild(modeFont_, kListZ);
  questionBtn_ = ButtonHelper::createScaleButton(pf::Sprite::create("#home_btn_wh.png"), kPressScale);
  questionBtn_->setAnchorPoint(pf::Vec2(0, 0));
  questionBtn_->setPosition(list.getMinX() + 343, top - 8);
  questionBtn_->setClickedListener([this](VKButton& pressed, bool) {
    auto target = target_.as<RuleQuestionTarget>();
    // hall_ is empty when the last resetData found no hall, and the press is then ignored.
    if (target && hall_) target->questionOnClicked(hall_->getGameRuleTabId(), pressed);
  });
  addChild(questionBtn_, kListZ);
  detailLabel_ = pf::Label::createWithSystemFont("", "", 18);
  detailLabel_->setDimensions(kDetailWidth, 0);
  detailLabel_->setAlignment(pf::TextHAlignment::Left, pf::TextVAlignment::Center);
  detailLabel_->setTextColor(pf::Color4B(0, 0, 0, 255));
  detailLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  const pf::Size question = questionBtn_->getContentSize();
  // The label starts 10 to the right of the question button and is centred on that button's
  // mid-height.
  detailLabel_->setPosition(questionBtn_->getPositionX() + question.width + 10, top - 8 + question.height / 2);
  addChild(detailLabel_, kListZ);
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto face = std::make_shared<QuickStartNode>();
  quickStartBtn_ = ButtonHelper::createScaleButton(face, kPressScale, face->getContentSize());
  quickStartBtn_->setScale(kQuickStartScale);
  quickStartBtn_->setAnchorPoint(pf::Vec2(1, 1));
  // The anchor is the top right corner, so scaling the button leaves its right edge 60 from the
  // screen's edge and its top on the list's lower edge.
  quickStartBtn_->setPosition(visible.width - kQuickStartRight, list.getMinY());
  quickStartBtn_->setClickedListener([this](VKButton& pressed, bool) {
    auto target = target_.as<QuickStartTarget>();
    if (target && hall_) target->quickStartDidClicked(*hall_, pressed);
  });
  addChild(quickStartBtn_, kListZ);
}

// Without a frame name the sprite is hidden, so a hall without a style does not keep the previous
// hall's picture. A leading "#" is removed before the frame is set.
void RoomPickerNode::setFrame(pf::Sprite& sprite, const std::optional<std::string>& frame) {
  sprite.setVisible(frame.has_value());
  if (frame) sprite.setSpriteFrame(frame->starts_with("#") ? frame->substr(1) : *frame);
}

void RoomPickerNode::resetData(int hallId, const std::optional<std::string>& logo, const std::optional<std::string>& name) {
  setFrame(*modeLogo_, logo);
  setFrame(*modeFont_, name);
  const HallData* hall = gMgr().getHallManager()->getHallWithId(hallId);
  // The hall is copied, so hall_ does not depend on the manager's pointer staying valid.
  hall_ = hall ? std::optional<HallData>(*hall) : std::nullopt;
  // This has to follow the assignment of hall_, from which showRooms takes the hall id.
  showRooms();
  detailLabel_->setString(hall_ ? hall_->getDetail() : "");
  detailLabel_->setOpacity(255);
  setVisible(true);
}

// A hall with four rooms fills cells 0 to 3, while cells 4 and 5 are emptied and their buttons
// hidden and disabled. From a longer list only the first six rooms appear. Without a hall the list
// is requested for id 0.
void RoomPickerNode::showRooms() {
  const std::vector<RoomData>& rooms = gMgr().getRoomManager()->getRoomListWithHallId(hall_ ? hall_->getId() : 0);
  for (int i = 0; i < kCellCount; ++i) {
    const bool shown = i < static_cast<int>(rooms.size());
    cells_[i]->resetData(shown ? std::optional<RoomData>(rooms[i]) : std::nullopt);
    roomButtons_[i]->setOpacity(255);
    roomButtons_[i]->setVisible(shown);
    roomButtons_[i]->setEnabled(shown);
  }
}

}  // namespace mj
