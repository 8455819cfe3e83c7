/*
 * Builds the rules dialog and passes its close button on. create makes the layer and then
 * initLayout stacks the block layer, a centred root, the frame, the title and the rich text.
 * Title, text and colour are read from the customized config once, during that build, and are not
 * read again while the dialog is open.
 */
#include "ui/views/customized/CustomizedSignHelpLayer.h"

#include "platform/base/TableReader.h"
#include "services/models/customized/CustomizedManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/customized/CustomizedSignAlertTarget.h"

namespace mj {
namespace {

// Measured down from the top edge: with a height of 576 the title sits at y 506 and the text
// starts at y 456.
constexpr float kTitleBelowTop = 70;
constexpr float kDetailBelowTop = 120;
constexpr float kSide = 60;

}  // namespace

CustomizedSignHelpLayerPtr CustomizedSignHelpLayer::create() {
  auto layer = LayerBase::create<CustomizedSignHelpLayer>();
  // Layout waits until the layer is held by a shared pointer, because initLayout calls
  // shared_from_this.
  layer->initLayout();
  return layer;
}

void CustomizedSignHelpLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

CustomizedSignHelpLayer::CustomizedSignHelpLayer() {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void CustomizedSignHelpLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  const pf::Table config = CustomizedManager::getConfig();
  const pf::Color3B colour = CustomizedManager::getColor().value_or(pf::Color3B(0, 0, 0));
  // A config without a title or a rule text leaves that label empty, and a missing colour becomes
  // black.
  titleLabel_ = BagDialogParts::label(pf::TableReader::fieldAs<std::string>(config, "ruleTitle").value_or(""), kTitleSize,
                                      pf::Color4B(colour.r, colour.g, colour.b, 255));
  titleLabel_->setPosition(kWidth / 2, kHeight - kTitleBelowTop);
  root->addChild(titleLabel_, 1);
  // The text wraps at 784 - 2 * 60 = 664, which leaves the same margin on both sides.
  detailLabel_ = RichLabel::create(pf::Table{{"fontSize", kDetailSize},
                                             {"lineSpace", kLineSpace},
                                             {"maxWidth", kWidth - 2 * kSide},
                                             {"align", "左对齐"}});
  detailLabel_->getDefaults().fontColor = colour;
  detailLabel_->setString(pf::TableReader::fieldAs<std::string>(config, "ruleDetail").value_or(""));
  // Anchored at its top left corner, so a longer text grows downwards and its first line stays in
  // place.
  detailLabel_->setAnchorPoint(pf::Vec2(0, 1));
  detailLabel_->setPosition(kSide, kHeight - kDetailBelowTop);
  root->addChild(detailLabel_, 1);
}

void CustomizedSignHelpLayer::close(pf::Node*) {
  // Keeps the layer alive to the end of the call, since the target's answer or hide may release
  // the last other reference.
  const auto keepAlive = shared_from_this();
  // A second click during the hide animation is dropped, so the target is not asked twice.
  if (getHiding()) return;
  if (auto target = target_.as<CustomizedSignHelpCloseTarget>()) target->customizedSignHelpDidClickedClose(*this);
  else hide(true);
}

void CustomizedSignHelpLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
