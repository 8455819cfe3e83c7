/*
 * Builds a dialog from a small parameter table and opens it as the last step of its own
 * construction. The constructor reads the table into plain fields, then create() loads the picture
 * atlas and runs initLayout(), which turns those fields into rich-text markup for two labels.
 * registerView() routes the dialog registry to the same create(), so both ways of opening share
 * one path.
 */
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

const pf::Size kBodySize(300, 440);
// Offsets from the body's centre, not its foot: with a 300 by 440 body the centre is (150, 220),
// so the amount sits at y 200 and the received line at y 64.
constexpr float kAmountY = -20;
constexpr float kReceivedY = -156;  // on the pale band near the envelope's foot

}  // namespace

RedEnvelopeReceiveInfoAlertLayer::RedEnvelopeReceiveInfoAlertLayer(const pf::Table& params) {
  // Anything that is not an object is replaced by an empty one, so the reads below fall back to 0
  // and an empty name.
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  rewardGold_ = pf::TableReader::fieldOr(p, "rewardGold", 0LL);
  playerName_ = pf::TableReader::fieldOr(p, "playerName", "");
}

std::shared_ptr<RedEnvelopeReceiveInfoAlertLayer> RedEnvelopeReceiveInfoAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<RedEnvelopeReceiveInfoAlertLayer>(params);
  // The atlas has to be loaded before initLayout(), which creates its sprites by frame name (the
  // leading #).
  KitAtlas::addPlist(kAtlas);
  layer->initLayout();
  return layer;
}

void RedEnvelopeReceiveInfoAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

std::string RedEnvelopeReceiveInfoAlertLayer::amountText(long long rewardGold) {
  const std::string style = std::string(" fontSize=36 fontColor=") + kAmountColour + " glow=" + kAmountColour;
  return "<img src='res/image/icon/icon_middle_gold.png' scale=0.9 /><div" + style + ">+" + std::to_string(rewardGold) + "</div>";
}

std::string RedEnvelopeReceiveInfoAlertLayer::receivedText(const std::string& playerName) {
  // The name is player text, so it is escaped to keep its characters from being read as markup;
  // the fixed caption needs no escaping.
  return "<div fontColor=#5a2a10>" + RichLabel::escape(playerName) + "</div><div fontColor=" + kReceivedColour + ">" + kReceived + "</div>";
}

void RedEnvelopeReceiveInfoAlertLayer::initLayout() {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(kBodySize);
  const pf::Vec2 centre(kBodySize.width / 2, kBodySize.height / 2);
  // The envelope itself keeps its touches, so only a tap beside it closes the dialog.
  auto body = pf::Layout::create();
  body->setContentSize(kBodySize);
  body->setTouchEnabled(true);
  body->setSwallowTouches(true);
  root->addChild(body, 0);
  int z = 1;
  // Drawn back to front at z 1 to 5, above the touch body at 0 and below the labels at 10;
  // reordering the list changes what covers what.
  for (const char* part : {"#public_hongbao_bg.png", "#public_hongbao_kk.png", "#public_hongbao_01.png", "#public_hongbao_02.png",
                           "#public_hongbao_03.png"}) {
    auto sprite = pf::Sprite::create(part);
    sprite->setPosition(centre);
    root->addChild(sprite, z++);
  }
  amountLabel_ = RichLabel::create({{"fontSize", 36}});
  amountLabel_->setString(amountText(rewardGold_));
  amountLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  amountLabel_->setPosition(centre.x, centre.y + kAmountY);
  root->addChild(amountLabel_, 10);
  receivedLabel_ = RichLabel::create({{"fontSize", 24}});
  receivedLabel_->setString(receivedText(playerName_));
  receivedLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  receivedLabel_->setPosition(centre.x, centre.y + kReceivedY);
  root->addChild(receivedLabel_, 10);
  // Comes last so that the dialog opens with its texts already set and placed.
  show();
}

}  // namespace mj
