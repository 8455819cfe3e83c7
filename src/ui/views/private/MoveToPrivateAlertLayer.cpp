/*
 * Builds the dialog that offers the jump to a host's room from one answer table, and passes its
 * two clicks on. create() works in two steps: the constructor sets the id and the closing flags,
 * then initLayout() adds the nodes to the finished layer. Both buttons come from addButton() and
 * end in the two click methods, which hand the click to the target or close the dialog.
 */
#include "ui/views/private/MoveToPrivateAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"

namespace mj {
namespace {

constexpr float kMargin = FrameNode::kMargin;
// Heights inside the frame, without its margin; each use adds kMargin.
constexpr float kRoomIdY = 280;
constexpr float kPlayerY = 198;
constexpr float kQuestionY = 118;
constexpr float kButtonY = 48;
constexpr float kButtonOffset = 120;
constexpr float kQuestionFontSize = 24;
constexpr pf::Color4B kQuestionColor{150, 240, 120, 255};
constexpr pf::Color4B kQuestionShadow{20, 40, 10, 255};
constexpr const char* kHeadAtlas = "res/texture/table_head.plist";

}  // namespace

MoveToPrivateAlertLayerPtr MoveToPrivateAlertLayer::create(const pf::Table& answer) {
  KitAtlas::addPlist(kHeadAtlas);
  auto layer = LayerBase::create<MoveToPrivateAlertLayer>(answer);
  layer->initLayout();
  // No pop-in: the notice and its shade stand at once.
  layer->rootNodeShow(0, 0);
  // A layer without a shade is allowed, so the pointer is tested before use.
  if (layer->getBlockLayer()) layer->getBlockLayer()->show(0, kBlockLayerOpacity);
  return layer;
}

void MoveToPrivateAlertLayer::registerView() {
  // Only the params of the arguments reach create(), so an opener by name must put the answer
  // fields there.
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

MoveToPrivateAlertLayer::MoveToPrivateAlertLayer(const pf::Table& answer)
    : SearchResultAlertLayer(answer), uid_(pf::TableReader::fieldOr<std::int64_t>(answer, "fromuid", 0)) {
  setId(AlertId::kMoveToPrivate);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void MoveToPrivateAlertLayer::initLayout() {
  initFrame(kTitle);
  pf::Node& root = body();
  const pf::Table& data = getData();
  const float middle = kMargin + kWidth / 2;
  // An answer without a rid shows room number 0 and still opens.
  createRoomIdLabel(std::to_string(pf::TableReader::fieldOr<long long>(data, "rid", 0)), root, middle, kMargin + kRoomIdY);
  // The head reads the host's uid, icon and sex; the push names the host "fromuid".
  pf::Table host{{"uid", uid_}, {"icon", pf::TableReader::fieldOr(data, "icon", "")},
                 {"sex", pf::TableReader::fieldOr(data, "sex", 0)}};
  createPlayerNode(pf::TableReader::fieldOr(data, "fromname", ""), root, pf::Vec2(middle + 50, kMargin + kPlayerY),
                   kMargin + kPlayerY, host);
  questionLabel_ = pf::Label::createWithSystemFont(kQuestion, "", kQuestionFontSize);
  questionLabel_->setTextColor(kQuestionColor);
  questionLabel_->enableShadow(kQuestionShadow, pf::Size(2, -2));
  questionLabel_->setPosition(middle, kMargin + kQuestionY);
  root.addChild(questionLabel_, 1);
  leftButton_ = addButton(kNewGreenButton, kCancelTitle, middle - kButtonOffset, true);
  rightButton_ = addButton(kNewYellowButton, kGoTitle, middle + kButtonOffset, false);
}

// Returns null when the helper makes no button of this type; the stored member is then null too,
// so users of the button getters must test it.
VKButtonPtr MoveToPrivateAlertLayer::addButton(int type, const char* title, float x, bool left) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kMargin + kButtonY);
  // The listener holds a plain this on purpose: the dialog owns the button and the button owns the
  // listener, so a shared pointer here would close a cycle and keep all three alive.
  button->setClickedListener([this, left](VKButton& pressed, bool) {
    if (left) alertDidClickedLeft(pressed);
    else alertDidClickedRight(pressed);
  });
  body().addChild(button, 3);
  return button;
}

void MoveToPrivateAlertLayer::alertDidClickedLeft(VKButton& button) {
  // The target may drop the last reference to this dialog during the call; keepAlive holds it
  // until the method returns.
  const auto keepAlive = shared_from_this();
  // A target that takes the click also decides when the dialog closes, as hide() is then skipped.
  if (auto target = target_.as<AlertClickedLeftTarget>()) return target->alertDidClickedLeft(*this, button);
  hide(true);
}

void MoveToPrivateAlertLayer::alertDidClickedRight(VKButton& button) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedRightTarget>()) return target->alertDidClickedRight(*this, button);
  hide(true);
}

}  // namespace mj
