/*
 * Builds a scrolling page of questions and answers from the QaaConfig rows. create constructs the
 * page and then runs initLayout, which sets the column's height from the row count and stacks the
 * labels from the top edge down. The rows are read just once, during that layout.
 */
#include "ui/views/setting/ProblemsLayer.h"

#include "services/configs/fromExcel/QaaConfig.h"
#include "platform/render/Label.h"

namespace mj {
namespace {

constexpr float kMargin = 20;
constexpr float kLineGap = 6;
constexpr pf::Color4B kTextColor{0x71, 0x38, 0x15, 255};

}  // namespace

std::shared_ptr<ProblemsLayer> ProblemsLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ProblemsLayer>(params);
  layer->initLayout();
  return layer;
}

ProblemsLayer::ProblemsLayer(const pf::Table& params) : SettingPanelLayer(params) {}

void ProblemsLayer::initLayout() {
  addBackground();
  const pf::Size size = getContentSize();
  const float width = size.width - 2 * kMargin;
  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setBounceEnabled(true);
  scrollView_->setContentSize(pf::Size(width, size.height - 2 * kMargin));
  scrollView_->setPosition(kMargin, kMargin);
  addChild(scrollView_, 1);

  const auto& rows = QaaConfig().get().rows();
  // Fixed, not measured: long answers may run into the next row's space.
  const float columnHeight = kColumnBase + kRowHeight * static_cast<float>(rows.size());
  scrollView_->setInnerContainerSize(pf::Size(width, columnHeight));
  column_ = pf::Node::create();
  column_->setContentSize(pf::Size(width, columnHeight));
  scrollView_->addChild(column_);

  // Heights count upward, so top starts at the column's upper edge and moves down; labels are
  // anchored at their top left corner and hang from it. With 3 rows the column is 90 + 3 * 120 =
  // 450 high, and the first question starts at 450.
  float top = columnHeight;
  auto addText = [&](const std::string& text) {
    auto label = pf::Label::createWithSystemFont(text, "", kFontSize, pf::Size(width, 0), pf::TextHAlignment::Left);
    label->setWidth(width);
    label->setTextColor(kTextColor);
    label->setAnchorPoint(pf::Vec2(0, 1));
    label->setPosition(0, top);
    column_->addChild(label);
    top -= label->getContentSize().height + kLineGap;
  };
  for (const pf::Table& row : rows) {
    addText(row.value("question", ""));
    addText(row.value("answer", ""));
    // Adds to the gap addText already left, so pairs stand 12 apart while a question and its
    // answer stand 6 apart.
    top -= kLineGap;
  }
  scrollView_->jumpToTop();
}

}  // namespace mj
