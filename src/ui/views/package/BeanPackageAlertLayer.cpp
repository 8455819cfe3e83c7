/*
 * Lays out a dialog whose height follows the number of rows it is given, and keeps those rows
 * current. The grid asks gridCellAtIndex for its cells, and a buy tap in a cell comes back through
 * packageCellDidClicked. The cells are filled from list_, so a new count is written there first
 * and then passed to the cell. Count events are listened for from onEnterTransitionFinish until
 * onExitTransitionStart.
 */
#include "ui/views/package/BeanPackageAlertLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kAtlas = "res/texture/bean_package.plist";
constexpr float kFrameTop = 90;     // title bar above the list
constexpr float kFrameBottom = 30;  // margin under the list

}  // namespace

// The layout is a second step because initLayout calls shared_from_this, which works only once a
// shared pointer owns the layer; the constructor could not do it.
BeanPackageAlertLayerPtr BeanPackageAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<BeanPackageAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void BeanPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName,
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

BeanPackageAlertLayer::BeanPackageAlertLayer(const pf::Table& params)
    : alertInfo_(TableReader::field(params, "alertInfo")), list_(TableReader::field(params, "list")) {
  // A missing or wrongly typed parameter becomes an empty table, so the reads below fall back to
  // their defaults and the row count is 0.
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  if (!list_.is_array()) list_ = pf::Table::array();
  setId(TableReader::fieldOr(alertInfo_, "id", static_cast<int>(AlertId::kBeanPackage)));
  setEnableBackKeyToClose(TableReader::fieldOr(alertInfo_, "enableBack", false));
  setEnableOutside(TableReader::fieldOr(alertInfo_, "enableOutside", false));
  KitAtlas::addPlist(kAtlas);
}

void BeanPackageAlertLayer::initLayout() {
  addBlockLayer();
  const int rows = static_cast<int>(list_.size());
  // Room for one to three rows of 130 + 10 each. Five rows give 3 * 140 = 420 and a dialog 540
  // high; an empty list still gets the height of one row.
  const float listHeight = static_cast<float>(std::clamp(rows, 1, kVisibleRows)) * (kCellHeight + kCellGap);
  const pf::Size size(kWidth, listHeight + kFrameTop + kFrameBottom);
  auto root = addCentredRootNode(size);
  frame_ = AlertFrameNode::create(pf::Table{{"title", TableReader::fieldOr(alertInfo_, "title", std::string(kDefaultTitle))},
                                            {"close", TableReader::fieldOr(alertInfo_, "needCloseBtn", false)},
                                            {"frameSize", {{"width", size.width}, {"height", size.height}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);
  grid_ = std::make_shared<GridViewLayer>();
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setColumn(1);
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setCellSize(pf::Size(kCellWidth, kCellHeight));
  grid_->setCellPaddingSize(pf::Size(0, kCellGap));
  grid_->setSize(pf::Size(kCellWidth, listHeight));
  grid_->setAnchorPoint(pf::Vec2(0.5f, 0));
  grid_->setPosition(size.width / 2, kFrameBottom);
  grid_->setCellNumber(rows);
  root->addChild(grid_, 1);
  // Comes after the column, sizes and cell number are set, so that the grid builds from the final
  // values.
  grid_->reloadView(std::nullopt, false);
  show();
}

BeanPackageCellPtr BeanPackageAlertLayer::getCell(int index) const {
  return grid_ ? std::dynamic_pointer_cast<BeanPackageCell>(grid_->getCell(index)) : nullptr;
}

// Grid indexes start at 1 and list_ at 0, so index 1 shows list_[0]. An index outside the list
// gets no cell.
pf::NodePtr BeanPackageAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(list_.size())) return nullptr;
  auto cell = std::make_shared<BeanPackageCell>(pf::Size(kCellWidth, kCellHeight));
  cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  cell->resetData(list_[static_cast<std::size_t>(index - 1)]);
  return cell;
}

void BeanPackageAlertLayer::packageCellDidClicked(BeanPackageCell& cell) {
  const int gid = TableReader::fieldOr(cell.getData(), "gid", 0);
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(gid);
  // The purchase goes to the payment host of the current screen; without one no purchase is
  // started, but the click is still passed to the ST manager below.
  if (auto* pay = PaymentHost::ofScreen()) pay->buyGoods(goods, true, kBuyReason);
  // Off the table the room id is 0; without a balance the beans are 0.
  const int roomId = TableReader::fieldOr(gMgr().getSeatManager()->getRoomData(), "roomId", 0);
  if (auto st = gMgr().getSTManager()) st->stLEBeanPackageAlertClickBuyButton(roomId, gMgr().getUserManager()->getBean(), gid);
}

void BeanPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void BeanPackageAlertLayer::close(pf::Node* sender) {
  // Keeps the layer alive to the end of the call, since the target or hide may release the last
  // other reference to it.
  const auto keepAlive = shared_from_this();
  // A target that handles closing takes it over completely: hide is then not called here, and the
  // target decides what becomes of the dialog.
  if (auto target = target_.as<AlertClickedCloseTarget>()) return target->alertDidClickedClose(*this, sender);
  hide(true);
}

// Gives copies of the two tables the dialog was built from, list with its updated counts; other
// names give a null table.
pf::Table BeanPackageAlertLayer::getAlertField(const std::string& name) const {
  if (name == "alertInfo") return alertInfo_;
  if (name == "list") return list_;
  return nullptr;
}

void BeanPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleBuyCount(event); }, kUpdateEvent);
}

void BeanPackageAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

void BeanPackageAlertLayer::handleBuyCount(const BusPayload& event) {
  const pf::Table& data = TableReader::field(event.data, "data");
  const pf::Table& gid = TableReader::field(data, "gid");
  const pf::Table& count = TableReader::field(data, "buyCount");
  // An event without a numeric gid and buyCount is ignored, which also keeps the get below from
  // being used on another type.
  if (!gid.is_number() || !count.is_number()) return;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    pf::Table& row = list_[i];
    // The loop goes on after a match, so several rows with the same gid are all updated.
    if (TableReader::fieldOr(row, "gid", 0) != gid.get<int>()) continue;
    // The row keeps the count, so a cell built later shows it too.
    row["buyCount"] = count;
    // Rows count from 0 here and cells from 1. getCell gives null when there is no such cell, and
    // then only the list is changed.
    if (auto cell = getCell(static_cast<int>(i) + 1)) cell->resetData(row);
  }
}

}  // namespace mj
