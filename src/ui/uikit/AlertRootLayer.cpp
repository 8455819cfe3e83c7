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

bool AlertRootLayer::isTopAlert(const AlertLayerBase& alert) const { return alert.getId() && isTopId(*alert.getId()); }

bool AlertRootLayer::isWebViewShown() const {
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
  if (isWebViewShown()) return;
  // The network-error dialog waits for the player's answer on top: a dialog that a timer or a
  // closing screen opens now would hide 重新连接 behind it.
  if (isNetworkErrorShown() && !isTopAlert(*alert) && !isNetworkError(*alert)) {
    pf::platformLog(pf::LogLevel::Info, "pushAlertLayer " + NodeHelpers::className(*alert) +
                                            " not opened over the network-error dialog");
    return;
  }
  alertArr_.push_back(alert);
  alert->setTarget(controller);
  alert->setAlertTarget(std::static_pointer_cast<AlertRootLayer>(shared_from_this()));
  addChild(alert, isTopAlert(*alert) ? kTopZOrder : kAlertZOrder);
  sendMsg(EVENT_UI_DID_PUSH_ALERT, BusPayload(pf::Table::object(), alert));
}

void AlertRootLayer::popAllAlertLayer(bool includeTop, bool onlyBackClosable) {
  // Positions as the stack was when the walk began; a dialog that closes leaves those below it
  // where they were.
  for (std::size_t position = alertArr_.size(); position-- > 0;) {
    if (position >= alertArr_.size()) continue;
    const AlertLayerBasePtr alert = alertArr_[position];
    if (isTopAlert(*alert) && !includeTop) continue;
    if (onlyBackClosable && !alert->getEnableBackKeyToClose()) continue;
    alert->close();
  }
}

void AlertRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  if (alertArr_.empty()) return;
  for (auto it = alertArr_.rbegin(); it != alertArr_.rend(); ++it) {
    if (it->get() != &alert) continue;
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
