/*
 * Shows a welcome dialog with the room number, the day's results, the player's name and head, and
 * one button that closes it. `create` builds the whole layout from the parameters and then shows
 * the dialog, so a caller need not show it. Fields that are missing get zero or an empty text, so
 * the dialog can be made from an empty table. The parameters are read only while the layout is
 * built; later changes go through the nodes it keeps.
 */
#include "ui/views/private/PrivateWelcomeAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/ImageUrlFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

// Heights are counted upwards inside the root, which is 360 high: the room line at 285 is near the
// top and the button at 55 near the bottom.
constexpr float kRoomY = 285;
constexpr float kResultY = 245;
constexpr float kLineY = 205;
constexpr float kPlayerY = 140;
constexpr float kButtonY = 55;
constexpr float kPlateWidth = 220;
constexpr float kPlateHeight = 44;
constexpr float kFontSize = 24;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};
constexpr pf::Color4B kPlateColor{110, 110, 110, 255};

pf::LabelPtr addLine(pf::Node& root, const std::string& text, float y) {
  auto label = pf::Label::createWithSystemFont(text, "", kFontSize);
  label->setTextColor(kTextColor);
  label->setPosition(PrivateWelcomeAlertLayer::kWidth / 2, y);
  root.addChild(label, 1);
  return label;
}

}  // namespace

PrivateWelcomeAlertLayerPtr PrivateWelcomeAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateWelcomeAlertLayer>(params);
  layer->initLayout(params);
  layer->show(true);
  return layer;
}

void PrivateWelcomeAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivateWelcomeAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// Only the two numbers stand in coloured markup, so the result needs a rich label; a plain one
// would show the tags. For 3 wins and 1 loss it reads "您今天的战绩是3胜1负".
std::string PrivateWelcomeAlertLayer::resultText(int wins, int losses) {
  return "您今天的战绩是<div fontcolor=#d2320f>" + std::to_string(wins) + "</div>胜<div fontcolor=#d2320f>" +
         std::to_string(losses) + "</div>负";
}

PrivateWelcomeAlertLayer::PrivateWelcomeAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void PrivateWelcomeAlertLayer::initLayout(const pf::Table& params) {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  // The frame lies at order 0, the texts and the name plate at 1, and the name, head and button at
  // 2, so nothing is hidden behind the frame or plate.
  root->addChild(AlertFrameNode::create(pf::Table{{"title", "欢迎来到私人房"},
                                                  {"close", false},
                                                  {"frameSize", {{"width", kWidth}, {"height", kHeight}}}}),
                 0);
  // Read as a long long, so a room number beyond the range of int keeps its value; without `rid`
  // the line shows 0.
  roomLabel_ = addLine(*root, "房间：" + std::to_string(pf::TableReader::fieldOr<long long>(params, "rid", 0)), kRoomY);
  resultLabel_ = RichLabel::create(pf::Table{{"fontSize", kFontSize}, {"fontColor", "#402800"}});
  resultLabel_->setString(resultText(pf::TableReader::fieldOr(params, "win", 0), pf::TableReader::fieldOr(params, "lose", 0)));
  resultLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  resultLabel_->setPosition(kWidth / 2, kResultY);
  root->addChild(resultLabel_, 1);
  addLine(*root, "再和牌友一起约战到天亮吧", kLineY);
  addPlayer(params, *root);

  okButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "好  嘞");
  okButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  okButton_->setPosition(kWidth / 2, kButtonY);
  // The dialog holds the button, so the listener takes a plain `this`; a shared pointer would keep
  // the dialog alive through its own child.
  okButton_->setClickedListener([this](VKButton&, bool) { close(); });
  root->addChild(okButton_, 2);
}

void PrivateWelcomeAlertLayer::addPlayer(const pf::Table& params, pf::Node& root) {
  // The plate stands 40 right of the middle to leave space for the head. With a width of 578 its
  // centre is at 329 and it reaches from 219 to 439.
  const float plateX = kWidth / 2 + 40;
  auto plate = pf::LayerColor::create(kPlateColor, kPlateWidth, kPlateHeight);
  plate->setPosition(plateX - kPlateWidth / 2, kPlayerY - kPlateHeight / 2);
  root.addChild(plate, 1);
  auto name = pf::Label::createWithSystemFont(pf::TableReader::fieldOr(params, "nickname", ""), "", kFontSize);
  name->setPosition(plateX, kPlayerY);
  root.addChild(name, 2);

  headNode_ = CardFriendHeadNode::create();
  headNode_->setEnabled(false);
  headNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Leaves a gap of 16 between head and plate: the head's right edge is at 203, whatever `kSize`
  // is, and the plate begins at 219.
  headNode_->setPosition(plateX - kPlateWidth / 2 - 16 - CardFriendHeadNode::kSize / 2, kPlayerY);
  headNode_->showImageView(true);
  headNode_->setUid(pf::TableReader::fieldOr<std::int64_t>(params, "uid", 0));
  const std::string icon = pf::TableReader::fieldOr(params, "icon", "");
  // An empty icon is passed as no address at all, so `NetHeadImageUrl` never gets an empty text.
  // The default picture for the player's sex goes along in both cases.
  headNode_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(NetHeadImageUrl(icon)),
                        getDefaultHeadImage(pf::TableReader::fieldOr(params, "sex", 0)));
  root.addChild(headNode_, 2);
}

}  // namespace mj
