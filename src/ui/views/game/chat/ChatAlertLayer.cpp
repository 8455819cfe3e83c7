/*
 * Runs the chat window, with one tab for typed text and ready phrases and one for faces. All three
 * kinds go out through sendMsg(), which packs them as ChatData for the alert target. Unsent text
 * outlives the window: a static string fills the input on opening, is saved back on hiding or
 * leaving, and is cleared after a send. The chosen tab is kept in the local data. Windows must
 * come from create(), because hide() and sendMsg() use the input that initLayout() makes.
 */
#include "ui/views/game/chat/ChatAlertLayer.h"

#include <cmath>

#include "platform/engine/Director.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "services/configs/fromExcel/PhraseConfig.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/game/chat/ChatAlertTarget.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/chat/ChatData.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr float kInputWidth = 390;
constexpr float kInputHeight = 50;
constexpr float kInputFontSize = 24;
constexpr float kPhraseFontSize = 23;
constexpr float kSendScale = 0.8f;
constexpr float kPanelLeft = 90;   // right of the tabs
constexpr float kListHeight = 300;
constexpr float kFaceCell = 120;
const pf::Color4B kPhraseColor{89, 40, 0, 255};

}  // namespace

// One draft shared by all chat windows. It lives as long as the process and isn't written to the
// local data, so a restart loses it.
std::string& ChatAlertLayer::notSendChatMessage() {
  static std::string text;
  return text;
}

ChatAlertLayer::ChatAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableOutside(true);
  // The type is checked before get<int>(): a "uid" that is missing or not an integer leaves the
  // member at its initial value.
  if (params.is_object() && params.contains("uid") && params["uid"].is_number_integer()) uid_ = params["uid"].get<int>();
}

std::shared_ptr<ChatAlertLayer> ChatAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ChatAlertLayer>(params);
  // Runs after construction because it needs shared_from_this() to make the window the frame's
  // target.
  layer->initLayout();
  return layer;
}

void ChatAlertLayer::registerView() {
  // Windows opened by name through the registry use the same create(), so they get their layout
  // too.
  AlertViewRegistry::registerView("ChatAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void ChatAlertLayer::initLayout() {
  // The atlas is added only if its file is there, so the window can be built without it.
  if (pf::FileUtils::getInstance().isFileExist(kAtlas)) KitAtlas::addPlist(kAtlas);
  addBlockLayer();
  panel_ = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The chat window is an untitled frame without the small bar along its top.
  frame_->showTopbg(false);
  panel_->addChild(frame_, 0);

  commonTab_ = createTabButton("聊\n \n天", pf::Size(kTabWidth, kTabHeight));
  // The buttons are placed by their centres, so this one's lower edge is 4 points above the
  // panel's middle and the other's upper edge 4 below: a gap of 8.
  commonTab_->setPosition(kTabWidth / 2 + 6, kHeight / 2 + kTabHeight / 2 + 4);
  commonTab_->setClickedListener([this](VKButton&, bool) { commonOnClicked(); });
  faceTab_ = createTabButton("表\n \n情", pf::Size(kTabWidth, kTabHeight));
  faceTab_->setPosition(kTabWidth / 2 + 6, kHeight / 2 - kTabHeight / 2 - 4);
  faceTab_->setClickedListener([this](VKButton&, bool) { faceOnClicked(); });
  panel_->addChild(commonTab_, 2);
  panel_->addChild(faceTab_, 2);

  commonPanel_ = createCommonPanel();
  facePanel_ = createFacePanel();
  panel_->addChild(commonPanel_, 1);
  panel_->addChild(facePanel_, 1);

  // With nothing stored the chat tab opens, as it does for a value that isn't an integer or isn't
  // the face tab. The show methods are called directly, so opening the window doesn't write the
  // setting again.
  const pf::Table stored = VKData().value(kChatTabId, pf::Table(ChatData::kChat));
  if (stored.is_number_integer() && stored.get<int>() == ChatData::kFace) showFace();
  else showCommon();
}

// Moves the panel's anchor to the given screen point without moving the panel, so scaling it grows
// it out of that point. A point a quarter of the width right of the middle gives an anchor x of
// 0.75; placing that anchor on the point leaves the panel's centre at the middle. Both points are
// first converted to the layer's own coordinates. It needs the panel from initLayout().
void ChatAlertLayer::setStartShowPos(const pf::Vec2& screenPoint) {
  if (!panel_) return;
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Vec2 centre(screen.width / 2, screen.height / 2 - kBelowCentre);
  const pf::Vec2 point = convertToNodeSpace(screenPoint);
  const pf::Vec2 middle = convertToNodeSpace(centre);
  panel_->setAnchorPoint(pf::Vec2(0.5f + (point.x - middle.x) / kWidth, 0.5f + (point.y - middle.y) / kHeight));
  panel_->setPosition(point);
}

VKButtonPtr ChatAlertLayer::createTabButton(const std::string& title, const pf::Size& size) {
  auto plate = [&](const pf::Color4B& color) { return CompatDisplay::newColorLayer(color); };
  // Each look is its own node: a node can have one parent only.
  pf::NodePtr normal = plate(pf::Color4B(120, 70, 30, 255));
  pf::NodePtr pressed = plate(pf::Color4B(250, 220, 150, 255));
  pf::NodePtr chosen = plate(pf::Color4B(250, 220, 150, 255));
  for (const pf::NodePtr& look : {normal, pressed, chosen}) look->setContentSize(size);
  LabelParams params;
  params.text = title;
  params.size = 26;
  params.color = pf::Color4B(255, 255, 255, 255);
  params.align = pf::TextHAlignment::Center;
  pf::LabelPtr label = CompatDisplay::newTTFLabel(params);
  auto button = VKButton::createWithNode(size, normal, pressed, nullptr, chosen, label);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return button;
}

pf::NodePtr ChatAlertLayer::createCommonPanel() {
  pf::NodePtr panel = pf::Node::create();
  panel->setPosition(kPanelLeft, 0);
  const pf::Vec2 inputAt(kInputWidth / 2 + 10, kHeight - 70);
  input_ = pf::EditBox::create(pf::Size(kInputWidth, kInputHeight));
  input_->setMaxLength(kMaxTextLength);
  input_->setFontSize(kInputFontSize);
  input_->setPlaceHolder(kPlaceHolder);
  // Brings back the text left unsent when the last window closed.
  input_->setText(notSendChatMessage());
  input_->setPosition(inputAt);
  panel->addChild(input_, 1);
  auto inputBack = CompatDisplay::newColorLayer(pf::Color4B(255, 255, 255, 255));
  inputBack->setContentSize(pf::Size(kInputWidth, kInputHeight));
  // The colour layer is placed by its lower left corner but the input by its centre, hence the
  // half sizes.
  inputBack->setPosition(inputAt.x - kInputWidth / 2, inputAt.y - kInputHeight / 2);
  panel->addChild(inputBack, 0);

  // The button may be null; the phrases and faces still work without it.
  if (VKButtonPtr send = ButtonHelper::createButtonWithType(kA2YellowButton, "发 送")) {
    send->setScale(kSendScale);
    send->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    send->setPosition(inputAt.x + kInputWidth / 2 + 65, inputAt.y);
    send->setClickedListener([this](VKButton&, bool) { sendOnClicked(); });
    panel->addChild(send, 1);
  }

  const auto& rows = PhraseConfig().get().rows();
  const float width = kWidth - kPanelLeft - 30;
  auto list = pf::ScrollView::create();
  list->setDirection(pf::ScrollDirection::Vertical);
  list->setBounceEnabled(true);
  list->setContentSize(pf::Size(width, kListHeight));
  list->setPosition(pf::Vec2(10, 20));
  // At least the view's height, because y counts up from the bottom and a short list would
  // otherwise not start at the top. Rows are placed downwards from total: were kRowHeight 50, ten
  // rows would make 500, with the first at 450 and the last at 0.
  const float total = std::max(kListHeight, kRowHeight * static_cast<float>(rows.size()));
  list->setInnerContainerSize(pf::Size(width, total));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are numbered from 1 here, and commonCellOnClicked() takes the 1 off again.
    VKButtonPtr cell = getCommonCell(static_cast<int>(i) + 1, rows[i].value("msg", ""), width, kRowHeight);
    cell->setPosition(0, total - kRowHeight * static_cast<float>(i + 1));
    list->addChild(cell);
    phraseCells_.push_back(cell);
  }
  list->jumpToTop();
  panel->addChild(list, 1);
  return panel;
}

VKButtonPtr ChatAlertLayer::getCommonCell(int index, const std::string& text, float width, float height) {
  pf::NodePtr back = pf::Node::create();
  back->setContentSize(pf::Size(width, height));
  auto line = CompatDisplay::newColorLayer(pf::Color4B(200, 160, 110, 255));
  line->setContentSize(pf::Size(width, 2));
  back->addChild(line);
  LabelParams params;
  params.text = text;
  params.size = kPhraseFontSize;
  params.color = kPhraseColor;
  pf::LabelPtr label = CompatDisplay::newTTFLabel(params);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(12, height / 2);
  back->addChild(label);
  auto cell = VKButton::createWithNode(pf::Size(width, height), back, nullptr, nullptr, nullptr, nullptr, false);
  // Matches the row positions in createCommonPanel(), which are lower left corners.
  cell->setAnchorPoint(pf::Vec2(0, 0));
  cell->setClickedListener([this, index](VKButton&, bool) { commonCellOnClicked(index); });
  return cell;
}

pf::NodePtr ChatAlertLayer::createFacePanel() {
  pf::NodePtr panel = pf::Node::create();
  panel->setPosition(kPanelLeft, 0);
  const auto& rows = FaceConfig().get().rows();
  // Divided as double and rounded up so a part-filled last row gets its height: were there 4 faces
  // to a row, 9 faces would give 2.25, so 3 rows.
  const int rowCount = static_cast<int>(std::ceil(static_cast<double>(rows.size()) / kFacesPerRow));
  const float width = kFaceCell * kFacesPerRow;
  const float viewHeight = kHeight - 40;
  faceGrid_ = pf::ScrollView::create();
  faceGrid_->setDirection(pf::ScrollDirection::Vertical);
  faceGrid_->setBounceEnabled(true);
  faceGrid_->setContentSize(pf::Size(width, viewHeight));
  faceGrid_->setPosition(pf::Vec2(10, 20));
  const float total = std::max(viewHeight, kFaceCell * static_cast<float>(rowCount));
  faceGrid_->setInnerContainerSize(pf::Size(width, total));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    VKButtonPtr cell = getFaceCell(rows[i].value("icon", ""), kFaceCell, kFaceCell);
    // A face without an id in the config is sent with its position, counted from 1.
    const int id = rows[i].value("id", static_cast<int>(i) + 1);
    cell->setClickedListener([this, id](VKButton&, bool) { faceCellOnClicked(id); });
    const int row = static_cast<int>(i) / kFacesPerRow, column = static_cast<int>(i) % kFacesPerRow;
    // Face cells are anchored at their centre, hence the halves: row 0, column 1 lies at x = 120 *
    // 1.5 = 180 and y = total - 60.
    cell->setPosition(kFaceCell * (column + 0.5f), total - kFaceCell * (row + 0.5f));
    faceGrid_->addChild(cell);
    faceCells_.push_back(cell);
  }
  faceGrid_->jumpToTop();
  panel->addChild(faceGrid_);
  return panel;
}

VKButtonPtr ChatAlertLayer::getFaceCell(const std::string& icon, float width, float height) {
  pf::NodePtr picture = CompatDisplay::newSprite("#" + icon);
  picture->setScale(kFaceScale);
  auto cell = VKButton::createWithNode(pf::Size(width, height), picture, nullptr, nullptr, nullptr, nullptr, false);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

// Only a tap on a tab stores the choice; showCommon() itself just switches the view.
void ChatAlertLayer::commonOnClicked() {
  storeTab(ChatData::kChat);
  showCommon();
}

void ChatAlertLayer::faceOnClicked() {
  storeTab(ChatData::kFace);
  showFace();
}

// The tab is a setting of the device: it is written to the local data, so a restart opens on it.
void ChatAlertLayer::storeTab(int tab) {
  // Changes the value in memory; the call below asks for it to be saved.
  VKData()[kChatTabId] = tab;
  saveVKDataLater();
}

// Must stay the mirror of showFace(): both set all four states, so either can run first and
// exactly one panel is visible afterwards.
void ChatAlertLayer::showCommon() {
  commonPanel_->setVisible(true);
  facePanel_->setVisible(false);
  commonTab_->setSelected(true);
  faceTab_->setSelected(false);
}

void ChatAlertLayer::showFace() {
  commonPanel_->setVisible(false);
  facePanel_->setVisible(true);
  commonTab_->setSelected(false);
  faceTab_->setSelected(true);
}

// The config is read again on the tap, so the row is checked against its present size. A phrase
// without an id is sent with its row number.
void ChatAlertLayer::commonCellOnClicked(int row) {
  const auto& rows = PhraseConfig().get().rows();
  if (row < 1 || row > static_cast<int>(rows.size())) return;
  const pf::Table& phrase = rows[row - 1];
  sendMsg(ChatData::kChat, phrase.value("id", row), phrase.value("msg", ""));
}

// A face is told by its id alone, so the content is just 0.
void ChatAlertLayer::faceCellOnClicked(int faceId) { sendMsg(ChatData::kFace, faceId, 0); }

// An empty or refused text returns before sendMsg(), so what was typed stays in the input to be
// changed.
void ChatAlertLayer::sendOnClicked() {
  const std::string text = input_->getText();
  if (text.empty()) return toastById(ToastId::kNotSendEmptyMsg);
  if (gMgr().getSensitiveWordManager()->checkWord(text)) return toast(kSensitiveToast);
  // Sent as typed: spaces alone are a message.
  sendMsg(ChatData::kChat, 0, text);
}

void ChatAlertLayer::sendMsg(int type, int tagId, const pf::Table& content) {
  // The target may let go of the window during the callback, and input_ is still used after it.
  const auto keepAlive = shared_from_this();
  auto target = target_.as<ChatAlertTarget>();
  // With no target nothing is sent, and hide() keeps the typed text as the draft.
  if (!target) return hide(true);
  ChatData chat;
  chat.setType(type);
  chat.setTagId(tagId);
  chat.setContent(content);
  target->chatAlertLayerSendChatData(*this, chat.totable());
  // Cleared after the callback on purpose of order: if the target hides the window there, hide()
  // saves the sent text as the draft, and these lines then remove it. Phrases and faces clear the
  // input as well.
  input_->setText("");
  notSendChatMessage().clear();
}

void ChatAlertLayer::frameNodeDidClickedClose(NodeBase& frame) {
  (void)frame;
  hide(true);
}

void ChatAlertLayer::hide(bool animated) {
  // The draft is saved before the base class starts hiding; calls made while it is already hiding
  // leave the draft alone.
  if (!getHiding()) notSendChatMessage() = input_->getText();
  AlertLayerBase::hide(animated);
}

// Covers a window that leaves the stage without hide(), such as when its screen goes away. After a
// hide() the draft is already saved and isn't written again.
void ChatAlertLayer::onExitTransitionStart() {
  if (!getHiding()) notSendChatMessage() = input_->getText();
  AlertLayerBase::onExitTransitionStart();
}

void ChatAlertLayer::toast(const std::string& text) {
  // Without an application or a screen the toast is dropped.
  if (auto screen = app() ? app()->getScreen() : nullptr) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void ChatAlertLayer::toastById(int id) {
  // Toasts by id need a screen that is a RootLayerHost with a toast layer; otherwise nothing is
  // shown.
  auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr);
  if (auto toasts = host ? host->getToastRootLayer() : nullptr) toasts->addToastByConfigId(id);
}

}  // namespace mj
