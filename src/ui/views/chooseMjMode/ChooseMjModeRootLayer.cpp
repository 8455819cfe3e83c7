/*
 * Assembles the mode chooser scene, which switches between a list of modes and a room picker. The
 * constructor builds the fixed parts; setChooserController() must follow, as it supplies the
 * target for their events and opens the first view. List and picker are created on first use and
 * then kept, hidden rather than destroyed. hallId_ and isRoomPick_ record the picker's state,
 * which the guide check reads.
 */
#include "ui/views/chooseMjMode/ChooseMjModeRootLayer.h"

#include <map>

#include "services/configs/IdConfig.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/public/SceneMenuNode.h"
#include "platform/engine/Director.h"

namespace mj {

// A hall not in the map gives a style with neither image set, so callers must test both before
// use.
ChooseMjModeRootLayer::ModeStyle ChooseMjModeRootLayer::getModeStyle(int hallId) {
  static const std::map<int, ModeStyle> styles{
      {k2ClassicHall, {"#home_btn_gz_qgreen.png", "#home_btn_f_ermj.png"}},
      {k4ClassicHall, {"#home_btn_gz_sgreen.png", "#home_btn_f_dzmj.png"}},
      {kXueLiuChengHeHall, {"#home_btn_gz_red.png", "#home_btn_f_xlch.png"}},
      {kFengKuangXueZhanHall, {"#home_btn_gz_purple.png", "#home_btn_f_fkxz.png"}},
      {kGuiYangZhuoJiHall, {"#home_btn_gz_blue.png", "#home_btn_f_gyzj.png"}},
      {kSiChuanXueZhanHall, {"#home_btn_gz_orange.png", "#home_btn_f_xzdd.png"}},
  };
  auto found = styles.find(hallId);
  return found == styles.end() ? ModeStyle{} : found->second;
}

ChooseMjModeRootLayer::ChooseMjModeRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  if (params.is_object()) {
    const int hallId = params.value("hallId", 0);
    // A hallId of 0 or a missing one leaves the member's default in place.
    if (hallId != 0) hallId_ = hallId;
    startOnPicker_ = params.value("isRoomPick", false);
  }
  background_ = std::make_shared<ChooseMjModeBackgroundLayer>();
  addChild(background_);
  setBackgroundLayer(background_);
  // Only the return button: no top bar, no backing under the button, no title.
  auto menu = std::make_shared<SceneMenuNode>(pf::Table{{"hideTopBar", true}, {"isNotBackBg", true}});
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  ProfileNode::Options options;
  options.width = visible.width;
  options.hideHeadNode = true;
  profileBar_ = ProfileNode::create(options);
  profileBar_->setPosition(0, visible.height - profileBar_->getContentSize().height);
  addChild(profileBar_, kProfileZ);
  setProfileNode(profileBar_);
  const float above = visible.height / 2 + 220;
  // Centres the marquee between 220 above the middle and 48 below the top: at height 720 that is
  // 580 + (672 - 580) / 2 = 626.
  addMarqueeBox(0, above + (visible.height - 48 - above) / 2, kMarqueeZ);
}

void ChooseMjModeRootLayer::setChooserController(const ViewTargetPtr& controller) {
  // Comes first because the list and the picker take their target from getController() when they
  // are built, further down in this call.
  setController(controller);
  getMenuNode()->setVisible(true);
  // The menu is held as a more general node type, so the cast finds out whether it can take a
  // target.
  if (auto* menu = dynamic_cast<NodeBase*>(getMenuNode().get())) menu->setTarget(controller);
  profileBar_->setTarget(controller);
  if (startOnPicker_) showRoomByMjMode(hallId_);
  else showMjModeListView();
}

void ChooseMjModeRootLayer::showMjModeListView() {
  if (!listView_) {
    listView_ = std::make_shared<MjModeListNode>();
    listView_->setTarget(getController());
    addChild(listView_, kListZ);
  }
  listView_->setVisible(true);
}

void ChooseMjModeRootLayer::hideMjModeListView() {
  if (listView_) listView_->setVisible(false);
}

// The first call builds the picker with the mode's images; later calls reuse it and only swap its
// data.
void ChooseMjModeRootLayer::showRoomByMjMode(int hallId) {
  const ModeStyle style = getModeStyle(hallId);
  if (picker_) {
    picker_->resetData(hallId, style.logo, style.font);
  } else {
    pf::Table params{{"modeType", hallId}};
    // An image the style lacks is left out of the table, not dereferenced.
    if (style.logo) params["modeLogo"] = *style.logo;
    if (style.font) params["modeFont"] = *style.font;
    picker_ = std::make_shared<RoomPickerNode>(params);
    picker_->setTarget(getController());
    addChild(picker_, kListZ);
  }
  hallId_ = hallId;
  isRoomPick_ = true;
}

void ChooseMjModeRootLayer::hideRoomByMjMode() {
  if (picker_) picker_->setVisible(false);
  isRoomPick_ = false;
}

void ChooseMjModeRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  checkGuide();
}

// Points the guide at the picker's quick start button once the scene's transition has ended.
void ChooseMjModeRootLayer::checkGuide() {
  auto guides = getGuideRootLayer();
  if (!guides || !guides->checkGuideProgress(kGuideLine, kGuideStep)) return;
  // Alerts are cleared as soon as the step is due, even if the picker turns out not to be open.
  if (auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer();
  if (!picker_ || !isRoomPick_) return;
  if (picker_->getQuickStartBtn()) guides->executeGuideStep(kGuideStep, {picker_->getQuickStartBtn(), {}});
  else guides->removeGuideLayer();
}

}  // namespace mj
