#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EditBox.h"

namespace mj {

// What the info panel tells its target.
class DetailedInfoNodeTarget : public virtual ViewTarget {
 public:
  virtual void onDetailedInfoNodeChangeAccountClicked() {}
  virtual void onDetailedInfoNodeChangePasswordClicked() {}
  virtual void onDetailedInfoNodeSaveInfoClicked(VKButton&, const pf::Table&) {}
};

// The right half of the own profile: account, region, nickname (editable while the online switch
// allows), sex, level, experience, worn title, VIP level and best win streak, then the account,
// password and save buttons. It tracks whether nickname or sex changed since the last reload and
// checks a new nickname before it is sent.
class DetailedInfoNode : public NodeBase {
 public:
  static constexpr float kWidth = 560;
  static constexpr float kHeight = 460;
  static constexpr int kMaxNicknameUnits = 12;
  static constexpr const char* kNoRecord = "需登录获取";
  static constexpr const char* kEmptyNickname = "昵称不能为空";
  static constexpr const char* kSaveTitle = "保存信息";
  static constexpr const char* kAccountTitle = "切换账号";
  static constexpr const char* kChangePasswordTitle = "修改密码";
  static constexpr const char* kSetPasswordTitle = "设置密码";
  static constexpr const char* kNoTitle = "无";
  // The region row's key for `valueOf`; its caption is a pin picture.
  static constexpr const char* kAreaRow = "area";

  DetailedInfoNode();
  static std::shared_ptr<DetailedInfoNode> create();

  void reloadData();
  bool isChangedInfo() const { return nicknameChanged_ || sexChanged_; }
  // The changed fields ({sex}, {nickname}); none after a failed nickname check (its toast shown).
  std::optional<pf::Table> getChangedInfo();
  void setNewTitle(std::optional<int> titleId);
  void showInput();
  void hideInput();
  void onExitTransitionStart() override;

  // What the player does on the panel.
  void nicknameTyped(const std::string& text);
  void chooseSex(int sex);
  void saveClicked();

  const pf::EditBoxPtr& getNicknameInput() const { return nicknameInput_; }
  const pf::LabelPtr& getNicknameLabel() const { return nicknameLabel_; }
  const VKButtonPtr& getSaveButton() const { return saveButton_; }
  const VKButtonPtr& getAccountButton() const { return accountButton_; }
  const VKButtonPtr& getPasswordButton() const { return passwordButton_; }
  const pf::LabelPtr& getTitleText() const { return titleText_; }
  const std::shared_ptr<NetImage>& getTitleIcon() const { return titleIcon_; }
  std::string valueOf(const std::string& row) const;
  int getChosenSex() const { return chosenSex_; }
  // Beside the level while the record is at the top level; a tap explains the levels.
  const VKButtonPtr& getLevelBadge() const { return levelBadge_; }
  const pf::SpritePtr& getAreaIcon() const { return areaIcon_; }

 private:
  void build();
  pf::LabelPtr addRow(const std::string& caption, float y);
  void addButtons();
  void addLevelBadge();
  void placeLevelBadge(bool fullLevel);
  void levelBadgeClicked();
  void refreshSave();
  static void toast(const std::string& text);
  static void toastId(int id);

  std::string shownNickname_;
  int shownSex_ = 1;
  int chosenSex_ = 1;
  bool nicknameChanged_ = false;
  bool sexChanged_ = false;
  std::map<std::string, pf::LabelPtr> values_;
  pf::EditBoxPtr nicknameInput_;
  pf::LabelPtr nicknameLabel_;
  VKButtonPtr maleButton_, femaleButton_;
  VKButtonPtr saveButton_, accountButton_, passwordButton_;
  VKButtonPtr levelBadge_;
  pf::SpritePtr areaIcon_;
  pf::LabelPtr titleText_;
  std::shared_ptr<NetImage> titleIcon_;
};

}  // namespace mj
