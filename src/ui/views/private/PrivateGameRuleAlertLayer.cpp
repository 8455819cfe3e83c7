/*
 * Shows a fixed text in a closable frame. The view registry and direct callers go through the same
 * create, which constructs the layer and then runs initLayout, and that ends by showing the
 * dialog. The layer is the frame's target, so the frame's close button comes back through
 * frameNodeDidClickedClose.
 */
#include "ui/views/private/PrivateGameRuleAlertLayer.h"

#include <string>

#include "ui/uikit/AlertViewRegistry.h"

namespace mj {
namespace {

constexpr float kWidth = 880;
constexpr float kHeight = 330;
constexpr float kFontSize = 22;

}  // namespace

PrivateGameRuleAlertLayerPtr PrivateGameRuleAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateGameRuleAlertLayer>(params);
  // The layout calls shared_from_this, which needs a shared_ptr to own the layer already, so it
  // cannot move into the constructor.
  layer->initLayout();
  return layer;
}

void PrivateGameRuleAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

PrivateGameRuleAlertLayer::PrivateGameRuleAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableOutside(true);
}

// Lines are broken by hand: the first rule takes two entries, so eight entries carry seven rules.
const std::vector<const char*>& PrivateGameRuleAlertLayer::ruleLines() {
  static const std::vector<const char*> lines{
      "1、本玩法内使用金币进行结算。若结算时金币不足，则系统自动补足。在未向系统",
      "结算足够的金币前，不可继续在本玩法内开局。",
      "2、本玩法内开局需要消耗体力，体力消耗完毕则可等待时间回复或使用钻石购买。",
      "3、本玩法内不计算VIP、装备加成；",
      "4、本玩法内游戏不能增加经验值。",
      "5、本玩法内不统计胜率、总牌局数等牌局数据。",
      "6、本玩法内除充值与消费外的任何行为将不记录在任务与成就进度中。",
      "7、本玩法内不可领取补助。",
  };
  return lines;
}

void PrivateGameRuleAlertLayer::initLayout() {
  addBlockLayer();
  frameNode_ = std::make_shared<PrivateFrameNode>(
      pf::Table{{"title", kTitle}, {"showCloseNode", true}, {"containerSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  pf::NodePtr root = addCentredRootNode(frameNode_->getContentSize());
  root->addChild(frameNode_, 0);

  std::string text;
  for (const char* line : ruleLines()) {
    // The break goes before each line but the first, so the block does not end in an empty line.
    if (!text.empty()) text += "\n";
    text += RichLabel::escape(line);
  }
  ruleLabel_ = RichLabel::create(pf::Table{{"fontSize", kFontSize}, {"fontColor", "#ffffff"}});
  ruleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  ruleLabel_->setString(text);
  ruleLabel_->setPosition(FrameNode::kMargin + kWidth / 2, FrameNode::kMargin + kHeight / 2);
  root->addChild(ruleLabel_, 5);
  show(true);
}

void PrivateGameRuleAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
