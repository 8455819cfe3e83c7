/*
 * Lays out the profile's rows and buttons and keeps track of unsaved edits to nickname and sex.
 * Values come from the user record when there is one, else from local storage or a fixed
 * placeholder; the worn title is read from local storage either way. Edits are compared with the
 * values last shown by reloadData(), and the two change flags decide whether the save button is
 * enabled. Saving runs getChangedInfo(), which checks the nickname, and hands the resulting table
 * to the target. The flags stay set until a later reloadData() or an edit back to the shown value.
 */
#include "ui/views/detail/DetailedInfoNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/RootLayerHost.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kCaptionX = 40;
constexpr float kValueX = 170;
constexpr float kTop = 430;
constexpr float kRowStep = 40;
constexpr float kButtonsY = 40;
const pf::Color4B kCaptionColour{0x71, 0x38, 0x15, 255};
const pf::Color4B kValueColour{0x40, 0x18, 0x00, 255};
constexpr float kBadgeGap = 10;
// The region row shows the pin picture where the others show their caption; the sex row has only
// its two choices.
constexpr const char* kSexRow = "sex";
// A row's index sets its height, 430 - 40 * i. build() relies on the nickname being at index 2 (y
// 350) and the sex row at index 3 (y 310), so a change of order must be made there too.
const char* const kRows[] = {"账号:", DetailedInfoNode::kAreaRow, "昵称:", kSexRow, "等级:", "经验:", "称号:", "VIP等级:", "最高连胜:"};

// A missing parameter manager means the feature is on.
bool switchOn(const char* key) {
  OnlineParamManager* params = gParamsManager();
  return params ? params->getBoolValueWithVersionCode(key) : true;
}

// Gives strings unchanged and whole numbers as decimal text, so an id can be stored either way; a
// missing value or any other type reads as empty.
std::string stored(const char* key) {
  const pf::Table& value = VKData().value(key, pf::Table());
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return "";
}

// Strips ASCII spaces, tabs and line ends only. Its result serves to detect a blank nickname and
// is not what gets sent.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

pf::LabelPtr label(const std::string& text, const pf::Color4B& colour) {
  auto made = pf::Label::createWithSystemFont(text, "", 24);
  made->setTextColor(colour);
  made->setAnchorPoint(pf::Vec2(0, 0.5f));
  return made;
}

}  // namespace

DetailedInfoNode::DetailedInfoNode() { setContentSize(pf::Size(kWidth, kHeight)); }

// build() takes weak pointers through shared_from_this(), so the node must already be owned by a
// shared_ptr when it runs.
std::shared_ptr<DetailedInfoNode> DetailedInfoNode::create() {
  auto node = std::make_shared<DetailedInfoNode>();
  node->build();
  node->reloadData();
  return node;
}

// The caption doubles as the key in values_, which reloadData() and valueOf() use, so a changed
// caption must be changed there as well. The sex row gets no entry and returns null.
pf::LabelPtr DetailedInfoNode::addRow(const std::string& caption, float y) {
  if (caption == kSexRow) return nullptr;
  if (caption == kAreaRow) {
    auto pin = pf::Sprite::createWithSpriteFrameName("profile_icon_diqu.png");
    pin->setAnchorPoint(pf::Vec2(0, 0.5f));
    pin->setPosition(kCaptionX, y);
    addChild(pin, 1);
    areaIcon_ = pin;
  } else {
    auto name = label(caption, kCaptionColour);
    name->setPosition(kCaptionX, y);
    addChild(name, 1);
  }
  auto value = label("", kValueColour);
  value->setPosition(kValueX, y);
  addChild(value, 1);
  values_[caption] = value;
  return value;
}

void DetailedInfoNode::build() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) addRow(kRows[i], kTop - kRowStep * static_cast<float>(i));
  const float nicknameY = kTop - kRowStep * 2;
  // With the switch on, the box lies over the row's value label, which reloadData() then keeps
  // empty; with it off, that same label shows the nickname.
  if (switchOn(kConfigChangeNicknameOpen)) {
    nicknameInput_ = pf::EditBox::create(pf::Size(280, 36));
    nicknameInput_->setAnchorPoint(pf::Vec2(0, 0.5f));
    nicknameInput_->setPosition(kValueX, nicknameY);
    nicknameInput_->setFontSize(24);
    nicknameInput_->setFontColor(kValueColour);
    // This limit is separate from kMaxNicknameUnits, which is checked only when the changes are
    // collected for saving.
    nicknameInput_->setMaxLength(30);
    nicknameInput_->setPlaceHolder("请输入昵称");
    nicknameInput_->setText(stored(kNickname));
    std::weak_ptr<DetailedInfoNode> weak = std::static_pointer_cast<DetailedInfoNode>(shared_from_this());
    nicknameInput_->registerEventHandler([weak](const std::string& event, pf::EditBox& box) {
      if (event != "changed") return;
      if (auto self = weak.lock()) self->nicknameTyped(box.getText());
    });
    addChild(nicknameInput_, 2);
  } else {
    nicknameLabel_ = values_["昵称:"];
  }
  const float sexY = kTop - kRowStep * 3;
  std::weak_ptr<DetailedInfoNode> weak = std::static_pointer_cast<DetailedInfoNode>(shared_from_this());
  // The choices start at x 40 and 150, giving buttons at 58 and 168 and their words at 84 and 194.
  for (const auto& [sex, word, x] : {std::tuple{kMale, "男", kCaptionX}, std::tuple{kFemale, "女", kCaptionX + 110}}) {
    VKButtonPtr button = ButtonHelper::createPushButton({"#btn_choice_notmal.png", "#btn_choice_on.png", "#btn_choice_on.png"}, 1);
    button->setTag(sex);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(x + 18, sexY);
    // A plain copy is captured because lambdas could not capture structured bindings before C++20.
    const int chosen = sex;
    button->setClickedListener([weak, chosen](VKButton&, bool) {
      if (auto self = weak.lock()) self->chooseSex(chosen);
    });
    addChild(button, 2);
    auto caption = label(word, kValueColour);
    caption->setPosition(x + 44, sexY);
    addChild(caption, 2);
    (sex == kMale ? maleButton_ : femaleButton_) = button;
  }
  // This is the row's own label, so setNewTitle() writes to the same text that valueOf() reads.
  titleText_ = values_["称号:"];
  addLevelBadge();
  addButtons();
}

void DetailedInfoNode::addLevelBadge() {
  auto frame = pf::Sprite::createWithSpriteFrameName("icon_ymj_frame.png");
  const pf::Size size = frame->getContentSize();
  auto words = pf::Sprite::createWithSpriteFrameName("icon_ymj_fonts.png");
  words->setPosition(size.width / 2, size.height / 2);
  frame->addChild(words, 1);
  levelBadge_ = ButtonHelper::createScaleButton(frame, 1.06f, pf::Size(size.width * 1.5f, size.height * 1.5f));
  levelBadge_->setAnchorPoint(pf::Vec2(0, 0.5f));
  levelBadge_->setVisible(false);
  std::weak_ptr<DetailedInfoNode> weak = std::static_pointer_cast<DetailedInfoNode>(shared_from_this());
  levelBadge_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->levelBadgeClicked();
  });
  addChild(levelBadge_, 2);
}

// The position depends on the width of the level text, so the text must be set before this is
// called, as reloadData() does.
void DetailedInfoNode::placeLevelBadge(bool fullLevel) {
  levelBadge_->setVisible(fullLevel);
  const pf::LabelPtr& level = values_["等级:"];
  levelBadge_->setPosition(level->getPositionX() + level->getContentSize().width + kBadgeGap, level->getPositionY());
}

void DetailedInfoNode::levelBadgeClicked() {
  const auto& user = gMgr().getUserManager()->getUserData();
  auto screen = app() ? app()->getScreen() : nullptr;
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  // Without a record the top level is passed as 1.
  if (alerts) alerts->addAlertLayerWithConfig(AlertId::kUserLevelDesc, {{"fullLv", user ? user->getMaxLevel() : 1}});
}

void DetailedInfoNode::addButtons() {
  std::weak_ptr<DetailedInfoNode> weak = std::static_pointer_cast<DetailedInfoNode>(shared_from_this());
  // The target is looked up at the click, not now, so it may be set or replaced after the buttons
  // are built.
  auto target = [weak]() -> std::shared_ptr<DetailedInfoNodeTarget> {
    auto self = weak.lock();
    return self ? self->target_.as<DetailedInfoNodeTarget>() : nullptr;
  };
  std::vector<VKButtonPtr> shown;
  if (switchOn(kConfigChangeAccountOpen)) {
    accountButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kAccountTitle);
    accountButton_->setClickedListener([target](VKButton&, bool) {
      if (auto t = target()) t->onDetailedInfoNodeChangeAccountClicked();
    });
    shown.push_back(accountButton_);
  }
  if (switchOn(kConfigChangePasswordOpen)) {
    // Only a stored boolean true counts as having an own password; a missing value leads to the
    // title for setting one.
    const bool own = VKData().value(kOriginalPwd, pf::Table()) == true;
    passwordButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, own ? kChangePasswordTitle : kSetPasswordTitle);
    passwordButton_->setClickedListener([target](VKButton&, bool) {
      if (auto t = target()) t->onDetailedInfoNodeChangePasswordClicked();
    });
    shown.push_back(passwordButton_);
  }
  saveButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kSaveTitle);
  saveButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->saveClicked();
  });
  shown.push_back(saveButton_);
  // Each button is centred in an equal share of the width: three stand at about 93, 280 and 467,
  // while the save button alone stands at 280.
  const float step = kWidth / static_cast<float>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    shown[i]->setPosition(step * (static_cast<float>(i) + 0.5f), kButtonsY);
    addChild(shown[i], 2);
  }
  // Both flags are still false here, so the save button starts disabled.
  refreshSave();
}

// Makes the current data the new baseline and drops pending edits: the flags are cleared, and the
// nickname box is overwritten with the nickname just read. Call it after a save has reached the
// record, since text still being typed is lost.
void DetailedInfoNode::reloadData() {
  const auto& user = gMgr().getUserManager()->getUserData();
  // The row must be one that addRow() stored; operator[] would insert a null label for an unknown
  // name and the call would go through it.
  auto set = [this](const char* row, const std::string& text) { values_[row]->setString(text); };
  set("账号:", stored(kUid).empty() ? kNoRecord : stored(kUid));
  if (user) {
    shownNickname_ = user->getNickname();
    // Any value other than kFemale is shown as male, so one of the two choices is always marked.
    shownSex_ = user->getSex() == kFemale ? kFemale : kMale;
    if (sexChanged_) {
      sexChanged_ = false;
      user->setIconUrl(std::nullopt);  // the head address is worked out again with the new sex
    }
    if (nicknameChanged_) {
      nicknameChanged_ = false;
      // The local copy follows the record only after a nickname edit; it is what the panel shows
      // when there is no record.
      VKData()[kNickname] = shownNickname_;
      saveVKDataLater();
    }
    const std::string area = user->getArea();
    set(kAreaRow, area.empty() ? "未知" : area);
    set("等级:", std::to_string(user->getLevel()) + "级");
    set("经验:", std::to_string(user->getExp()) + "/" + std::to_string(user->getMaxExp()));
    placeLevelBadge(user->isFullLevel());
    set("VIP等级:", std::to_string(user->getVipLevel()));
    set("最高连胜:", std::to_string(user->getWins()));
  } else {
    shownNickname_ = stored(kNickname);
    const pf::Table& sex = VKData().value(kSex, pf::Table());
    shownSex_ = sex.is_number() && sex.get<int>() == kFemale ? kFemale : kMale;
    placeLevelBadge(false);
    for (const char* row : {kAreaRow, "等级:", "经验:", "VIP等级:", "最高连胜:"}) set(row, kNoRecord);
    nicknameChanged_ = sexChanged_ = false;
  }
  // An empty nickname becomes the login hint only without a record; a record's empty nickname
  // stays empty.
  const std::string nickname = shownNickname_.empty() && !user ? kNoRecord : shownNickname_;
  if (nicknameInput_) {
    nicknameInput_->setText(shownNickname_);
    values_["昵称:"]->setString("");
  } else {
    set("昵称:", nickname);
  }
  setNewTitle(pf::TableReader::fieldAs<int>(VKData(), kTitleId));
  chosenSex_ = shownSex_;
  // The disabled button is the chosen one, which also keeps it from being chosen again.
  maleButton_->setEnabled(shownSex_ != kMale);
  femaleButton_->setEnabled(shownSex_ != kFemale);
  refreshSave();
}

// An absent, zero or negative id means no title: the text says so and the icon is dropped.
// Otherwise the text is emptied and a picture takes its place.
void DetailedInfoNode::setNewTitle(std::optional<int> titleId) {
  const int id = titleId.value_or(0);
  if (id <= 0) {
    titleText_->setString(kNoTitle);
    if (titleIcon_) titleIcon_->removeFromParent();
    // Clearing the pointer makes the next valid id build and add a new icon instead of updating
    // the removed one.
    titleIcon_.reset();
    return;
  }
  titleText_->setString("");
  // Id 7 asks for icon_chenhao_7.png.
  const std::string url = NetImageUrl("icon_chenhao_" + std::to_string(id) + ".png");
  if (!titleIcon_) {
    titleIcon_ = std::make_shared<NetImage>(url, "#icon_cj_default.png");
    titleIcon_->setContentSize(pf::Size(345, 164));
    titleIcon_->setAnchorPoint(pf::Vec2(0, 0.5f));
    // The 345 by 164 picture appears as 138 by about 66.
    titleIcon_->setScale(0.4f);
    titleIcon_->setPosition(kValueX, titleText_->getPositionY());
    addChild(titleIcon_, 2);
  } else {
    titleIcon_->setUrl(url);
  }
}

void DetailedInfoNode::nicknameTyped(const std::string& text) {
  // Comparing with the shown nickname means that typing a change and then undoing it disables
  // saving again.
  nicknameChanged_ = text != shownNickname_;
  refreshSave();
}

// Returning to the shown sex clears the flag, so switching there and back leaves nothing to save.
void DetailedInfoNode::chooseSex(int sex) {
  chosenSex_ = sex;
  maleButton_->setEnabled(sex != kMale);
  femaleButton_->setEnabled(sex != kFemale);
  sexChanged_ = sex != shownSex_;
  refreshSave();
}

void DetailedInfoNode::refreshSave() {
  if (saveButton_) saveButton_->setEnabled(isChangedInfo());
}

void DetailedInfoNode::toast(const std::string& text) {
  if (auto screen = app() ? app()->getScreen() : nullptr) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void DetailedInfoNode::toastId(int id) {
  // The configured toasts need a screen that is also a RootLayerHost; on any other screen, or with
  // none, nothing is shown.
  auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr);
  if (auto toasts = host ? host->getToastRootLayer() : nullptr) toasts->addToastByConfigId(id);
}

// The checks run in the order blank, sensitive word, too long, and the first failure shows its
// toast and ends the call. An empty optional therefore means a refused nickname, while an empty
// table means that nothing changed.
std::optional<pf::Table> DetailedInfoNode::getChangedInfo() {
  pf::Table changes = pf::Table::object();
  if (sexChanged_) changes["sex"] = chosenSex_;
  if (nicknameChanged_ && nicknameInput_) {
    const std::string typed = nicknameInput_->getText();
    if (trimmed(typed).empty()) {
      toast(kEmptyNickname);
      return std::nullopt;
    }
    if (gMgr().getSensitiveWordManager()->checkWord(typed)) {
      toastId(ToastId::kInputNicknameError);
      return std::nullopt;
    }
    // A width of exactly 12 passes; only more is refused.
    if (getNicknameCharCount(typed, kMaxNicknameUnits).width > kMaxNicknameUnits) {
      toastId(ToastId::kNicknameTooLong);
      return std::nullopt;
    }
    changes["nickname"] = typed;  // sent as typed, spaces and all
  }
  return changes;
}

void DetailedInfoNode::saveClicked() {
  if (!isChangedInfo()) return;
  const auto changes = getChangedInfo();
  // A refused nickname holds back a changed sex too, because nothing is sent.
  if (!changes) return;
  if (auto target = target_.as<DetailedInfoNodeTarget>()) target->onDetailedInfoNodeSaveInfoClicked(*saveButton_, *changes);
}

void DetailedInfoNode::showInput() {
  if (nicknameInput_) nicknameInput_->setEnabled(true);
}

void DetailedInfoNode::hideInput() {
  if (nicknameInput_) nicknameInput_->setEnabled(false);
}

// The input is disabled as the exit transition begins, before the base class does its part.
void DetailedInfoNode::onExitTransitionStart() {
  hideInput();
  NodeBase::onExitTransitionStart();
}

// Uses find() so that an unknown row gives an empty string without adding an entry. The sex row
// has no entry, and the nickname row reads empty while the edit box is in use.
std::string DetailedInfoNode::valueOf(const std::string& row) const {
  const auto it = values_.find(row);
  return it == values_.end() ? "" : it->second->getString();
}

}  // namespace mj
