/*
 * Builds one menu tab as a button with separate background nodes for its states and a title above
 * them. create runs build after construction, and resetData then supplies the tab's name. The menu
 * fills the cell before it uses it.
 */
#include "ui/views/setting/SettingTabCell.h"

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kFontSize = 25;
constexpr float kTitleX = 114;
constexpr pf::Color4B kTitleColor{89, 40, 0, 255};

}  // namespace

SettingTabCellPtr SettingTabCell::create() {
  auto cell = std::make_shared<SettingTabCell>();
  cell->build();
  return cell;
}

SettingTabCell::SettingTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

void SettingTabCell::build() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto background = [&](const char* frame) {
    pf::NodePtr node = CompatDisplay::newSprite(frame);
    // Anchoring at the left middle lines the backgrounds up on one edge, so a change of state does
    // not shift the tab even if the pictures differ in width.
    node->setAnchorPoint(pf::Vec2(0, 0.5f));
    node->setPosition(0, kHeight / 2);
    addChild(node);
    return node;
  };
  setNormalBackground(background("#btn_tab2_normal.png"));
  setOnBackground(background("#btn_tab2_on.png"));
  setSelectedBackground(background("#btn_tab2_on.png"));
  LabelParams params;
  params.size = kFontSize;
  params.color = kTitleColor;
  title_ = CompatDisplay::newTTFLabel(params);
  title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title_->setPosition(kTitleX, kHeight / 2);
  addChild(title_, 1);
  updateTitleState(getState());
}

// Needs the title label made in build. Null data empties the name, and the menu's click handler
// ignores such a cell.
void SettingTabCell::resetData(const SettingTabDataPtr& data) {
  data_ = data;
  title_->setString(data ? data->getName() : "");
}

}  // namespace mj
