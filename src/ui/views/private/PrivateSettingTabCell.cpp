/*
 * Builds a tab button out of three faces, one for each state of the button, every face with its
 * own picture and label. `create` makes the cell and then builds the faces, so they exist before a
 * tab is set. The name goes into all three labels at once, so a change of state needs no new text.
 */
#include "ui/views/private/PrivateSettingTabCell.h"

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {
namespace {

constexpr float kFontSize = 24;
constexpr pf::Color4B kNormalText{255, 255, 255, 255};
constexpr pf::Color4B kRaisedText{24, 52, 110, 255};

}  // namespace

PrivateSettingTabCellPtr PrivateSettingTabCell::create() {
  auto cell = std::make_shared<PrivateSettingTabCell>();
  cell->build();
  return cell;
}

PrivateSettingTabCell::PrivateSettingTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

// Returns the face and passes its label back through `label`, so that `build` can keep one label
// per state. The face becomes a child of the cell here, before the button gets it as a background.
pf::NodePtr PrivateSettingTabCell::stateBackground(const char* image, const pf::Color4B& textColor, pf::LabelPtr& label) {
  auto face = pf::Node::create();
  face->setContentSize(pf::Size(kWidth, kHeight));
  pf::NodePtr tab = CompatDisplay::newSprite(image);
  tab->setPosition(kWidth / 2, kHeight / 2);
  face->addChild(tab);
  LabelParams params;
  params.size = kFontSize;
  params.color = textColor;
  label = CompatDisplay::newTTFLabel(params);
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(kWidth / 2, kHeight / 2);
  face->addChild(label, 1);
  addChild(face);
  return face;
}

void PrivateSettingTabCell::build() {
  setContentSize(pf::Size(kWidth, kHeight));
  setNormalBackground(stateBackground(ImageResConfig::SUBPAGE_TAB_NORMAL_PNG, kNormalText, normalLabel_));
  setOnBackground(stateBackground(ImageResConfig::SUBPAGE_TAB_ON_PNG, kRaisedText, pressedLabel_));
  setSelectedBackground(stateBackground(ImageResConfig::SUBPAGE_TAB_ON_PNG, kRaisedText, selectedLabel_));
  updateTitleState(getState());
}

// Works only after `build`, because the loop dereferences the three labels made there.
void PrivateSettingTabCell::resetData(const std::optional<PrivateSettingTab>& tab) {
  data_ = tab;
  const std::string text = tab ? tab->text : std::string();
  for (const pf::LabelPtr& label : {normalLabel_, pressedLabel_, selectedLabel_}) label->setString(text);
}

}  // namespace mj
