/*
 * Shows the withdrawal records in a framed, scrolling one-column list. The constructor copies the
 * rows from the red-envelope manager, and initLayout builds the frame, the headings and the grid.
 * The grid then gets its cells from gridCellAtIndex, which turns a row into three labels through
 * rowTexts. Headings and cells share the column centres in kColumns, so they stay aligned.
 */
#include "ui/views/hongbao/TiXianJiLuAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/TimeFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"

namespace mj {
namespace {

constexpr float kListWidth = 632;
constexpr float kListHeight = 235;
constexpr float kRowHeight = 30;
constexpr float kListY = 30;
const pf::Color4B kText(64, 24, 0, 255);
// Each column's centre across the list.
constexpr float kColumns[] = {kListWidth / 6, kListWidth / 2, kListWidth * 5 / 6};

pf::LabelPtr text(const std::string& words, float size, float x, float y) {
  auto label = pf::Label::createWithSystemFont(words, "", size);
  label->setTextColor(kText);
  label->setPosition(x, y);
  return label;
}

std::string statusOf(long long status) {
  if (status == 1) return "已成功";
  if (status == 2) return "已失败";
  // Anything other than 1 or 2 counts as pending, including a row with no status, which rowTexts
  // reads as 0.
  return "申请中";
}

}  // namespace

TiXianJiLuAlertLayerPtr TiXianJiLuAlertLayer::create(const pf::Table& params) {
  // Layout is a second step because initLayout calls shared_from_this, which needs a shared_ptr
  // already owning the layer and so cannot run in the constructor.
  auto layer = LayerBase::create<TiXianJiLuAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void TiXianJiLuAlertLayer::registerView() {
  AlertViewRegistry::registerView("TiXianJiLuAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

TiXianJiLuAlertLayer::TiXianJiLuAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  rows_ = gMgr().getHongBaoManager()->getExtractDetailList();
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

std::vector<std::string> TiXianJiLuAlertLayer::rowTexts(const pf::Table& row) {
  // The order of the texts must follow the headings in initLayout, since both are placed by index.
  // Absent fields are read as 0.
  return {dateString(pf::TableReader::fieldOr(row, "time", std::int64_t{0})),
          HongBaoViewSupport::yuanOf(pf::TableReader::fieldOr(row, "red", 0LL)) + "元",
          statusOf(pf::TableReader::fieldOr(row, "status", 0LL))};
}

void TiXianJiLuAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = AlertFrameNode::create(pf::Table{{"title", "提现记录"}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_, 0);
  const float left = (kWidth - kListWidth) / 2;
  const char* heads[] = {"提现时间", "提现金额", "提现状态"};
  // The headings are children of the root, so they add the list's left margin, (680 - 632) / 2 =
  // 24. The cells sit inside the list and use kColumns alone.
  for (int i = 0; i < 3; ++i) root->addChild(text(heads[i], 30, left + kColumns[i], kListY + kListHeight + 24), 1);
  auto back = pf::Scale9Sprite::create("image/alert/alert_frame_10.png", pf::Rect(12, 12, 12, 12));
  back->setPreferredSize(pf::Size(kListWidth, kListHeight));
  back->setAnchorPoint(pf::Vec2(0, 0));
  back->setPosition(left, kListY);
  root->addChild(back, 1);
  list_ = NodeBase::create<GridViewLayer>();
  list_->setColumn(1);
  list_->setCellSize(pf::Size(kListWidth, kRowHeight));
  list_->setCellPaddingSize(pf::Size(0, 0));
  list_->setIsFillTopDown(true);
  list_->setOnceUpdateCellCount(-1);
  list_->setContentSize(pf::Size(kListWidth, kListHeight));
  list_->setPosition(left, kListY);
  root->addChild(list_, 2);
  // The delegate and the cell count are set before reloadView, so the grid has both when it builds
  // its cells.
  list_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  list_->setCellNumber(static_cast<int>(rows_.size()));
  list_->setAutoEnableScroll(true);
  // Passing the row count targets the last row, the newest one. An empty list has no row to go to
  // and passes nullopt.
  list_->reloadView(rows_.empty() ? std::nullopt : std::optional<int>(static_cast<int>(rows_.size())), false);
}

pf::NodePtr TiXianJiLuAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(kListWidth, kRowHeight));
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Grid indexes start at 1, so cell 1 shows rows_[0]. An index outside the list makes at() throw
  // instead of reading past the end.
  const std::vector<std::string> texts = rowTexts(rows_.at(static_cast<std::size_t>(index - 1)));
  for (std::size_t i = 0; i < texts.size(); ++i) cell->addChild(text(texts[i], 23, kColumns[i], kRowHeight / 2));
  return cell;
}

void TiXianJiLuAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
