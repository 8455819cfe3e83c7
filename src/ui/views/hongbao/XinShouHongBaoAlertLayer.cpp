/*
 * Hosts the red-envelope panels behind a tab menu, with a strip showing the balance. The
 * constructor asks the server for the balance; initLayout then creates the panels hidden, picks
 * the opening one in addPanels and hands the same rows to the menu. Selecting a tab, by touch or
 * by the rebate event, ends in tabMenuDidSelectedTab, which swaps the visible panel. currPanel_
 * holds the chosen panel throughout, and bus messages refresh the strip while the layer is
 * entered.
 */
#include "ui/views/hongbao/XinShouHongBaoAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/hongbao/FanLiHongBaoPanel.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoTiXianPanel.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"
#include "ui/views/hongbao/ShouQiHongBaoPanel.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kPanelX = 240;
constexpr float kPanelY = 124;
constexpr float kStripY = 6;
constexpr float kMenuX = 12;
constexpr float kMenuY = 28;

}  // namespace

XinShouHongBaoAlertLayerPtr XinShouHongBaoAlertLayer::create(const pf::Table& params) {
  // initLayout passes shared_from_this to the frame and the menu, so it has to wait until a
  // shared_ptr owns the layer.
  auto layer = LayerBase::create<XinShouHongBaoAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void XinShouHongBaoAlertLayer::registerView() {
  AlertViewRegistry::registerView("XinShouHongBaoAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

XinShouHongBaoAlertLayer::XinShouHongBaoAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& tid = pf::TableReader::field(params, "tid");
  // A tid that is absent or not a number is ignored, and defaultTid_ keeps its initial value.
  if (tid.is_number()) defaultTid_ = tid.get<long long>();
  HongBaoArt::load();
  if (const ScreenContextPtr screen = HongBaoViewSupport::screen()) {
    screen->addPlist(HongBaoArt::kPackagePublicAtlas);
    screen->addPlist(HongBaoArt::kAtlas);
  }
  gMgr().getHongBaoManager()->requestGetHongBaoInfo();
  setId(AlertId::kShouQiHongBaoAlertLayer);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void XinShouHongBaoAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = AlertFrameNode::create(pf::Table{{"title", "红  包"}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);
  // One list for the panels and the tabs: asking again could drop the lucky tab the panels hold.
  const std::vector<pf::Table> rows = gMgr().getHongBaoManager()->getHongBaoAlertTabConfig();
  addPanels(*root, rows);
  tabMenu_ = NodeBase::create<XinShouHongBaoTabMenuNode>();
  tabMenu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  tabMenu_->setPosition(kMenuX, kMenuY);
  root->addChild(tabMenu_, 2);
  tabMenu_->setDataSource(rows);
  if (currPanel_) {
    const pf::Table row = currPanel_->getTabData();
    tabMenu_->setSelectedTabId(pf::TableReader::fieldOr(row, "tid", 0LL));
    tabMenu_->reloadListView();
    // The panels all start hidden, so the first one is shown by calling the selection handler
    // directly with its own row.
    tabMenuDidSelectedTab(*tabMenu_, row);
  } else {
    tabMenu_->reloadListView();
  }
  infoNode_ = NodeBase::create<HongBaoInfoNode>(pf::Table{{"money", gMgr().getHongBaoManager()->getRemainMoney()}});
  infoNode_->setPosition(kPanelX + 4, kStripY);
  root->addChild(infoNode_, 1);
  // onEnter uses infoNode_ and tabMenu_ directly, so both must be built before the layer is
  // entered.
  show();
}

// Every tab's panel, hidden, and the one to open on: today's envelope while it has not been seen,
// else a rebate pack still on sale, else the lucky panel or the withdrawal. A tab asked for wins,
// except the rebate tab once every pack is bought.
void XinShouHongBaoAlertLayer::addPanels(pf::Node& root, const std::vector<pf::Table>& rows) {
  auto sign = gMgr().getSignManager();
  for (const pf::Table& row : rows) {
    const long long tid = pf::TableReader::fieldOr(row, "tid", 0LL);
    HongBaoPanelPtr panel = makePanel(tid);
    // A row whose tid has no panel is skipped here, though the menu is still given the full list.
    if (!panel) continue;
    panel->setTabData(row);
    panel->setVisible(false);
    panel->setPosition(kPanelX, kPanelY);
    root.addChild(panel, 1);
    panels_[tid] = panel;
    const bool asked = defaultTid_ == tid;
    if (tid == kLuckyTab) {
      if (!sign->didGetSevenDayHongBaoSignAward()) {
        // The flag takes today's signed state. While today's envelope is unclaimed it stays false
        // and the next opening lands here again; once it is claimed, this is the last opening the
        // lucky tab wins by this rule.
        sign->setDidGetSevenDayHongBaoSignAward(sign->getTodayIsSigned());
        currPanel_ = panel;
      }
      if (asked) currPanel_ = panel;
    } else if (tid == kRebateTab) {
      // Rows are handled in order, so a panel chosen by an earlier row keeps its place unless the
      // rebate tab was asked for.
      if (currPanel_ && !asked) continue;
      if (panel->getDidPayedAllOver()) {
        // panelOf finds only panels already added, so the lucky row has to come before the rebate
        // row for this to take effect. For example, with the lucky flag already set, no tab asked
        // for and every pack bought, the lucky row chooses nothing and this line then opens the
        // lucky panel. With no lucky panel, currPanel_ stays as it was and the withdrawal row may
        // fill it.
        if (const auto lucky = panelOf(kLuckyTab)) currPanel_ = lucky;
      } else {
        currPanel_ = panel;
      }
    } else if (tid == kWithdrawTab && (!currPanel_ || asked)) {
      currPanel_ = panel;
    }
  }
}

HongBaoPanelPtr XinShouHongBaoAlertLayer::makePanel(long long tid) {
  if (tid == kLuckyTab) return NodeBase::create<ShouQiHongBaoPanel>();
  if (tid == kRebateTab) return NodeBase::create<FanLiHongBaoPanel>();
  if (tid == kWithdrawTab) return NodeBase::create<HongBaoTiXianPanel>();
  return nullptr;
}

HongBaoPanelPtr XinShouHongBaoAlertLayer::panelOf(long long tid) const {
  const auto found = panels_.find(tid);
  return found == panels_.end() ? nullptr : found->second;
}

void XinShouHongBaoAlertLayer::tabMenuDidSelectedTab(XinShouHongBaoTabMenuNode&, const pf::Table& row) {
  // Hiding comes first, so choosing the tab already open hides its panel and then shows it again.
  if (currPanel_) currPanel_->setVisible(false);
  // Panels are matched by node name, the tid plus kNameOffset, rather than by their key in
  // panels_.
  const std::string name = std::to_string(pf::TableReader::fieldOr(row, "tid", 0LL) + HongBaoPanelBase::kNameOffset);
  for (const auto& [tid, panel] : panels_) {
    if (panel->getName() != name) continue;
    panel->setVisible(true);
    currPanel_ = panel;
  }
}

// The balance may answer before the show animation ends: the strip listens from the entry on.
void XinShouHongBaoAlertLayer::onEnter() {
  AlertLayerBase::onEnter();
  // Clears earlier registrations first, so entering again does not leave the handlers registered
  // twice.
  unregAllMsg(this);
  const auto redraw = [this](const std::string&, const BusPayload&) {
    infoNode_->updateMoney(gMgr().getHongBaoManager()->getRemainMoney());
  };
  regMsg(this, redraw, HongBaoManager::kInfoEvent);
  regMsg(this, redraw, HongBaoManager::kRecycleEvent);
  regMsg(this, [this](const std::string&, const BusPayload&) { tabMenu_->selectCellById(kRebateTab); },
         kSwitchRebateEvent);
  // Covers a balance that changed after initLayout read it but before the handlers above were
  // registered.
  infoNode_->updateMoney(gMgr().getHongBaoManager()->getRemainMoney());
}

void XinShouHongBaoAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  showGuestNotice();
}

void XinShouHongBaoAlertLayer::onExitTransitionStart() {
  // The handlers capture a raw this and must not outlive the layer.
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

// A guest on the first day of the envelope sign-in hears once that withdrawing needs a login.
void XinShouHongBaoAlertLayer::showGuestNotice() {
  auto sign = gMgr().getSignManager();
  // All three must hold: a guest account, a running envelope sign-in, and its first day.
  if (!HongBaoViewSupport::isGuest() || !sign->isSevenDayHongBaoSign() || sign->getTodaySignDay() != 1) return;
  if (pf::TableReader::fieldOr(VKData(), kGuestNoticeKey, false)) return;
  // The flag is stored before the alert opens, so later openings return at the check above.
  VKData()[kGuestNoticeKey] = true;
  saveVKDataLater();
  if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) AccountAlertOpeners(*alerts).showGuestTiXianHongBaoAlert();
}

void XinShouHongBaoAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // Closing may release the last outside owner, so this reference keeps the layer alive until the
  // method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedCloseTarget>()) {
    // A target that handles close clicks takes over completely: the layer then does not close
    // itself.
    target->alertDidClickedClose(*this, nullptr);
    return;
  }
  close();
}

}  // namespace mj
