/*
 * Keeps the open dialogs of one screen as an ordered list beside their nodes. pushAlertLayer
 * enters a dialog in both and makes this layer its alertTarget. The pop and remove methods only
 * ask a dialog to close; it leaves the list when its hide calls back didCloseAlertLayer, while its
 * node stays until the shrink is over. Views made by name and text dialogs made from rows enter
 * through pushAlertLayer as well.
 */
#include "ui/uikit/AlertRootLayer.h"

#include <algorithm>
#include <iterator>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "platform/base/TableReader.h"
#include "ui/uikit/WebViewCover.h"
#include "services/utils/MsgManager.h"
#include "platform/base/PlatformLog.h"

namespace mj {

AlertRootLayer::AlertRootLayer(const pf::Table& params, const ViewTargetPtr& controller)
    : LayerBase(params), topIdMap_{AlertId::kQianyiTipUpdate, AlertId::kQianyiForceUpdate}, controller_(controller) {}

// A dialog without a number never counts as a top one.
bool AlertRootLayer::isTopAlert(const AlertLayerBase& alert) const { return alert.getId() && isTopId(*alert.getId()); }

bool AlertRootLayer::isWebViewShown() const {
  // A controller that is gone, or that offers no WebViewCover, counts as having no web view.
  const auto cover = controller_.as<WebViewCover>();
  return cover && cover->getDidShowWebView();
}

namespace {
constexpr int kNetworkErrorIds[] = {AlertId::kNetworkError, AlertId::kNetworkErrorNoSingle, AlertId::kNetworkErrorNoHome};
}  // namespace

bool AlertRootLayer::isNetworkError(const AlertLayerBase& alert) {
  return alert.getId() && std::find(std::begin(kNetworkErrorIds), std::end(kNetworkErrorIds), *alert.getId()) !=
                              std::end(kNetworkErrorIds);
}

bool AlertRootLayer::isNetworkErrorShown() const {
  return std::any_of(alertArr_.begin(), alertArr_.end(), [](const AlertLayerBasePtr& alert) { return isNetworkError(*alert); });
}

void AlertRootLayer::pushAlertLayer(const pf::NodePtr& layer) {
  const auto alert = std::dynamic_pointer_cast<AlertLayerBase>(layer);
  if (!alert) {
    // Something that is no dialog was handed to the stack: a fault of its caller, reported.
    if (STManager* statistics = layer ? gVKSTMgr() : nullptr) {
      statistics->stLEClientError("error alertId " + NodeHelpers::className(*layer));
    }
    return;
  }
  const ViewTargetPtr controller = controller_.get();
  const auto* controllerNode = dynamic_cast<const pf::Node*>(controller.get());
  pf::platformLog(pf::LogLevel::Info, "pushAlertLayer " + NodeHelpers::className(*alert) + " controller " +
                                          (controllerNode ? NodeHelpers::className(*controllerNode) : "none"));
  // Returns before the dialog joins the list, gets its targets or is announced. The caller is not
  // told: openView and addAlertLayer still return the dialog they made.
  if (isWebViewShown()) return;
  // Taken before the insert, while the size still means the top. With a network-error dialog at
  // index 1 of 2, an ordinary dialog gets position 1 and the error moves to 2.
  const std::size_t position = pushPosition(*alert);
  if (position < alertArr_.size())
    pf::platformLog(pf::LogLevel::Info, "pushAlertLayer " + NodeHelpers::className(*alert) +
                                            " under the network-error dialog");
  alertArr_.insert(alertArr_.begin() + static_cast<std::ptrdiff_t>(position), alert);
  // Both targets are set before the dialog is added and announced, so a listener that closes it
  // during the event already has the closing reported here.
  alert->setTarget(controller);
  alert->setAlertTarget(std::static_pointer_cast<AlertRootLayer>(shared_from_this()));
  addChild(alert, isTopAlert(*alert) ? kTopZOrder : kAlertZOrder);
  if (position + 1 < alertArr_.size()) drawInStackOrder(position);
  // Sent last: listeners run inside this call and find the dialog both in the list and on the
  // layer.
  sendMsg(EVENT_UI_DID_PUSH_ALERT, BusPayload(pf::Table::object(), alert));
}

// The network-error dialog waits for the player's answer on top: a dialog that a timer, a push or a
// closing screen opens meanwhile (a settlement, an award, an offer) goes under it, so that 重新连接
// stays in sight and uncovered and the other dialog is there once the player has answered.
std::size_t AlertRootLayer::pushPosition(const AlertLayerBase& alert) const {
  if (isTopAlert(alert) || isNetworkError(alert)) return alertArr_.size();
  const auto error = std::find_if(alertArr_.begin(), alertArr_.end(),
                                  [](const AlertLayerBasePtr& open) { return isNetworkError(*open); });
  // With no network-error dialog open, find_if gives the end, so the result is the size, which is
  // the top again.
  return static_cast<std::size_t>(error - alertArr_.begin());
}

// Dialogs of one depth draw in the order they arrived; from `position` up they take their places
// again in the stack's order, so the dialog put there draws below those above it.
void AlertRootLayer::drawInStackOrder(std::size_t position) {
  std::vector<AlertLayerBase*> dialogs;
  std::vector<std::uint64_t> arrivals;
  for (std::size_t i = position; i < alertArr_.size(); ++i) {
    // Top dialogs have a depth of their own, so their arrival numbers play no part in this order.
    if (isTopAlert(*alertArr_[i])) continue;
    dialogs.push_back(alertArr_[i].get());
    arrivals.push_back(alertArr_[i]->getOrderOfArrival());
  }
  // The existing numbers are only dealt out again. A new dialog below the error arrives as 9 while
  // the error has 5; sorted to 5 and 9, the new one gets 5 and the error 9, which draws the error
  // above.
  std::sort(arrivals.begin(), arrivals.end());
  for (std::size_t i = 0; i < dialogs.size(); ++i) dialogs[i]->setOrderOfArrival(arrivals[i]);
}

void AlertRootLayer::popAllAlertLayer(bool includeTop, bool onlyBackClosable) {
  // Positions as the stack was when the walk began; a dialog that closes leaves those below it
  // where they were.
  for (std::size_t position = alertArr_.size(); position-- > 0;) {
    // close takes the dialog out of the list during the call, and a listener may take out more, so
    // a position counted at the start can lie past the end by now.
    if (position >= alertArr_.size()) continue;
    // This copy keeps the dialog alive while close erases its entry.
    const AlertLayerBasePtr alert = alertArr_[position];
    if (isTopAlert(*alert) && !includeTop) continue;
    if (onlyBackClosable && !alert->getEnableBackKeyToClose()) continue;
    alert->close();
  }
}

void AlertRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  // An empty list ends here, so a late second report of the last dialog does not send the
  // closed-all event again.
  if (alertArr_.empty()) return;
  for (auto it = alertArr_.rbegin(); it != alertArr_.rend(); ++it) {
    if (it->get() != &alert) continue;
    // The base of a reverse iterator lies one past its element, so the base of the next one points
    // at the element itself. The erase invalidates the iterators, hence the break.
    alertArr_.erase(std::next(it).base());
    break;
  }
  if (alertArr_.empty()) sendMsg(EVENT_UI_CLOSE_ALL_ALERT);
}

AlertLayerBasePtr AlertRootLayer::getAlertLayerWithId(std::optional<int> id) const {
  if (!id) return nullptr;
  AlertLayerBasePtr newest;
  for (const AlertLayerBasePtr& alert : alertArr_)
    if (alert->getId() == id) newest = alert;
  return newest;
}

void AlertRootLayer::removeAlertLayerWithId(std::optional<int> id) {
  if (const AlertLayerBasePtr alert = getAlertLayerWithId(id)) alert->close();
}

bool AlertRootLayer::backKeyOnClicked() {
  if (alertArr_.empty()) return false;
  // Held by a copy, since the dialog may erase its own entry during the call.
  const AlertLayerBasePtr top = alertArr_.back();
  top->backKeyOnClicked();
  return true;
}

NormalAlertLayerPtr AlertRootLayer::addAlertLayer(const pf::Table& row) {
  auto made = NormalAlertLayer::create(row);
  if (!made) return nullptr;
  pushAlertLayer(made.value());
  return made.value();
}

NormalAlertLayerPtr AlertRootLayer::addAlertLayerWithConfig(std::optional<int> id, const pf::Table& params) {
  if (!id) return nullptr;
  const std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(*id, params);
  if (!row) return nullptr;
  return addAlertLayer(*row);
}

AlertLayerBasePtr AlertRootLayer::createView(const std::string& name, const AlertViewArgs& args) {
  return AlertViewRegistry::createView(name, args);
}

AlertLayerBasePtr AlertRootLayer::openView(const std::string& name, const AlertViewArgs& args,
                                           std::optional<bool> show) {
  AlertLayerBasePtr view = createView(name, args);
  if (!view) return nullptr;
  pushAlertLayer(view);
  // Without a flag show is not called at all; a flag of false still pops the dialog in, only
  // without holding input.
  if (show) view->show(*show);
  return view;
}

AlertLayerBasePtr AlertRootLayer::openRowView(const std::string& name, int rowId, pf::Table params,
                                              const pf::Table& placeholders, const pf::Table& rowChanges) {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(rowId, placeholders);
  if (!row) return nullptr;
  if (rowChanges.is_object()) row->update(rowChanges);
  params["info"] = *row;
  return openView(name, {pf::TableReader::fieldOr(*row, "id", rowId), std::move(params), nullptr});
}

}  // namespace mj
