/*
 * Builds a tab button whose three backgrounds each hold a label named "title", and fills these
 * labels from the tab data. create() runs build() before it hands the cell out, and resetData()
 * relies on that, since it finds the labels by name on the backgrounds.
 */
#include "ui/views/rules/RuleContentTabCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kFontSize = 25;
// Measured down from the top edge, so the backgrounds keep their distance from the top at any cell
// height: a cell 62 high puts them at y 31, one 70 high at y 39.
constexpr float kTopToCentre = 31;
const pf::Size kNormalSize{150, 48};
const pf::Rect kNormalCaps{14, 28, 1, 1};
constexpr pf::Color4B kNormalColor{0xF8, 0xE4, 0x96, 255};
constexpr pf::Color4B kChosenColor{0x59, 0x28, 0x00, 255};

}  // namespace

RuleContentTabCellPtr RuleContentTabCell::create(const pf::Size& size) {
  auto cell = std::make_shared<RuleContentTabCell>(size);
  cell->build();
  return cell;
}

RuleContentTabCell::RuleContentTabCell(const pf::Size& size) : VKButton(pf::Table{{"isSwallowTouches", false}}), size_(size) {}

void RuleContentTabCell::build() {
  setContentSize(size_);
  const pf::Vec2 centre(size_.width / 2, size_.height - kTopToCentre);
  // Each state's background carries its own label, so the title colour follows the state.
  auto background = [&](pf::NodePtr node, const pf::Color4B& color) {
    node->setPosition(centre);
    LabelParams params;
    params.size = kFontSize;
    params.color = color;
    params.align = pf::TextHAlignment::Center;
    pf::LabelPtr label = CompatDisplay::newTTFLabel(params);
    label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    label->setName("title");
    label->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
    node->addChild(label);
    addChild(node);
    return node;
  };
  setNormalBackground(background(CompatDisplay::newScale9Sprite("#btn_tab3_normal.png", std::nullopt, kNormalSize, kNormalCaps),
                                 kNormalColor));
  setOnBackground(background(CompatDisplay::newSprite("#btn_tab3_on.png"), kChosenColor));
  setSelectedBackground(background(CompatDisplay::newSprite("#btn_tab3_on.png"), kChosenColor));
  updateTitleState(getState());
}

// Writes the name to all three labels, not just the visible one, so a later change of state shows
// the same title. Data without a name clears them.
void RuleContentTabCell::resetData(const RuleContentTabData& data) {
  data_ = data;
  for (const pf::NodePtr& node : {getNormalBackground(), getOnBackground(), getSelectedBackground()}) {
    if (auto label = std::dynamic_pointer_cast<pf::Label>(node->getChildByName("title"))) label->setString(data.getName().value_or(""));
  }
}

}  // namespace mj
