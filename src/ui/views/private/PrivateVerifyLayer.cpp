/*
 * Lays out the choice of how strangers may enter the room, as two radio buttons with notes below
 * them. Each button carries its setting value as its tag, and the selected button is the only
 * record of the current choice. The opening value serves just to preselect an option; later taps
 * go through `optionOnClicked`, which moves the selection and reports the tag to the target.
 */
#include "ui/views/private/PrivateVerifyLayer.h"

#include "platform/base/TableReader.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/PrivateSettingPageTarget.h"

namespace mj {
namespace {

constexpr float kLeft = 40;
constexpr float kOptionLeft = 80;
constexpr float kHeadingTop = 40;  // from the page's top to the heading's middle
constexpr float kOptionGap = 60;
constexpr float kNoteGap = 36;
constexpr float kNoteFontSize = 20;
constexpr const char* kNoteColor = "#d8d0c0";

struct Option {
  const char* text;
  int value;
};
// The values do not follow the order on the page: the first option is 1 and the second 0, so read
// the tag and not the position.
constexpr Option kOptions[] = {{"不允许任何人进入", PrivateVerifyLayer::kNobody}, {"需要验证信息", PrivateVerifyLayer::kVerify}};
constexpr const char* kNotes[] = {"1、非牌友必须经过您的验证后才可进入房间", "2、所有进入房间的玩家都将自动成为您的牌友",
                                  "3、您的牌友可以自由进出您的房间"};

RichLabelPtr noteLabel(const std::string& text) {
  auto label = RichLabel::create(pf::Table{{"fontSize", kNoteFontSize}, {"fontColor", kNoteColor}});
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Escaped so that the rich label shows the note as plain text and does not read markup in it.
  label->setString(RichLabel::escape(text));
  return label;
}

}  // namespace

PrivateVerifyLayerPtr PrivateVerifyLayer::create(const pf::Table& params) {
  auto page = LayerBase::create<PrivateVerifyLayer>(params);
  page->initLayout();
  return page;
}

PrivateVerifyLayer::PrivateVerifyLayer(const pf::Table& params) : PrivateSettingPageLayer(params) {
  // Settings without this field open with the verification option selected.
  applyFriendAuth_ = pf::TableReader::fieldOr(settingData(), "applyFriendAuth", kVerify);
}

void PrivateVerifyLayer::initLayout() {
  // `y` runs down the page from row to row. At the default height of 425 the heading stands at
  // 385, the options at 325 and 265, the caution at 205 and the notes at 169, 133 and 97.
  float y = getContentSize().height - kHeadingTop;
  auto heading = GameSettingAlertLayer::createNormalLabel("非牌友申请进入房间的验证方式：");
  heading->setPosition(kLeft, y);
  addChild(heading, 1);
  // Only 0 asks for a message; any other value lets nobody in.
  const int preselected = applyFriendAuth_ == kVerify ? kVerify : kNobody;
  for (const Option& option : kOptions) {
    y -= kOptionGap;
    VKButtonPtr button = GameSettingAlertLayer::createRadioButton(option.text);
    button->setTag(option.value);
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(kOptionLeft, y);
    // The listener belongs to the button, so a strong pointer in it would make the button own
    // itself and never be freed.
    std::weak_ptr<VKButton> weak = button;
    button->setClickedListener([this, weak](VKButton&, bool) {
      if (auto tapped = weak.lock()) optionOnClicked(tapped);
    });
    addChild(button, 1);
    options_.push_back(button);
    if (option.value == preselected) select(button);
  }
  y -= kOptionGap;
  auto caution = GameSettingAlertLayer::createNormalLabel("注意：");
  caution->setPosition(kLeft, y);
  addChild(caution, 1);
  for (const char* note : kNotes) {
    y -= kNoteGap;
    auto label = noteLabel(note);
    label->setPosition(kOptionLeft, y);
    addChild(label, 1);
  }
}

// The former option must be enabled before `selected_` is overwritten, or it would stay disabled
// and could not be chosen again. On the first call there is no former option.
void PrivateVerifyLayer::select(const VKButtonPtr& option) {
  if (selected_) selected_->setEnabled(true);
  selected_ = option;
  selected_->setEnabled(false);
}

void PrivateVerifyLayer::optionOnClicked(const VKButtonPtr& option) {
  // Choosing the selected option again does nothing, so the target hears only of real changes.
  if (!option || option == selected_) return;
  select(option);
  if (auto target = target_.as<PrivateSettingPageTarget>()) target->setApplyFriendAuth(option->getTag());
}

// Reads the tag of the selected button, not `applyFriendAuth_`, which keeps the opening value
// after a tap.
std::optional<int> PrivateVerifyLayer::getApplyFriendAuth() const {
  if (!selected_) return std::nullopt;
  return selected_->getTag();
}

}  // namespace mj
