#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/customized/CustomizedSignAlertTarget.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/home/HomePackageBoardLayer.h"
#include "ui/views/home/HomePackageBoardNode.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/public/RedPointNode.h"

namespace mj {

// The content root of the home screen: the background, the home menu with all its buttons, the
// channel privilege button while that feature is on, the marquee and the profile bar across the
// top; it carries the gift-pack board between the gift-pack button and the controller. It
// registers no listener: the controller calls its operations on its own events.
class HomeRootLayer : public SceneRootLayer,
                      public HomePackageBoardLayerTarget,
                      public HomePackageBoardTarget,
                      public CustomizedSignRuleTarget,
                      public CustomizedSignConfirmTarget,
                      public CustomizedSignCloseTarget,
                      public CustomizedSignGotoTarget {
 public:
  static constexpr int kBackgroundZ = 1;
  static constexpr int kMenuZ = 3;
  static constexpr int kPrivilegeZ = 4;
  static constexpr int kMarqueeZ = 5;
  static constexpr int kProfileZ = 6;
  static constexpr int kPackageBoardZ = 100;
  static constexpr int kPackageBoardTag = 100;
  static constexpr float kProfileLeft = -10;
  // A marquee with less than this half-gap above the menu goes 20 points lower.
  static constexpr float kMarqueeGap = 40;
  static constexpr float kMarqueeDrop = 20;
  static constexpr float kSideGap = 20;
  // The privilege button comes back this long after its dialog was confirmed or closed.
  static constexpr float kPrivilegeReshowDelay = 0.1f;
  static constexpr const char* kFetchingSignToast = "正在获取信息...";

  explicit HomeRootLayer(const pf::Table& params = pf::Table::object());

  HomeMenuNodePtr getHomeMenu() const { return std::dynamic_pointer_cast<HomeMenuNode>(getMenuNode()); }
  ProfileNodePtr getProfileBar() const { return std::dynamic_pointer_cast<ProfileNode>(getProfileNode()); }
  // The controller becomes the menu's and the bar's target too.
  void setHomeController(const ViewTargetPtr& controller);
  // None while the privilege feature is off.
  const VKButtonPtr& getPrivilegeButton() const { return privilegeButton_; }
  const std::shared_ptr<RedPointNode>& getPrivilegeRedPoint() const { return privilegePoint_; }
  // The gift-pack board while it is open.
  HomePackageBoardLayerPtr getPackageBoard() const;

  // True when it took the key: an open, shown board closes; the controller then shows the exit
  // dialog when it gets false.
  virtual bool backOnClicked();
  // The friends dialog, made by its view name; nothing while it is open.
  virtual void showFriendLayer();
  // The rank-match button shows once the leaderboards want it on the home screen, with the
  // tournament's button picture; it is never hidden again.
  virtual void updateRankmatchButton();
  // The privilege sign-in dialog, grown out of the privilege button; none while the network check
  // fails, without a sign state (it is asked for), while the privilege resources update, or
  // without the button. Opened while the award is being taken, it also claims the award.
  virtual AlertLayerBasePtr showCustomizedSignAwardAlert(bool automatic);
  // The privilege button's red point: on while the award is open and this run did not start from
  // the game centre.
  void reloadPrivilegeRedPoint();
  // Hands the stored packs ({info, totalRedPoint, redPointData}) to the menu's gift-pack button
  // and to an open board.
  void reloadPackageBtn(const pf::Table& data);
  // Opens the board of the stored packs: {pos: {x, y}, storageList, deltaTime, redPointData}.
  HomePackageBoardLayerPtr showPackageBoardLayer(const pf::Table& params);
  // The gift-pack button's normal look (true) or its look while the board is open (false).
  void showPackageUI(bool normal, const pf::Table& data = nullptr);

  // A pack tapped on the board opens its own dialog; the board's taps then go on to the
  // controller when it handles them.
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) override;
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) override;

  void customizedSignAlertDidClickedRule(CustomizedSignAlertLayer& alert) override;
  void customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& alert) override;
  void customizedSignAlertDidClickedClose(CustomizedSignAlertLayer& alert) override;
  void customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& alert) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void addPrivilegeButton();
  void closeCustomizedSignAlert(CustomizedSignAlertLayer& alert);
  void toast(const std::string& text);

  VKButtonPtr privilegeButton_;
  std::shared_ptr<RedPointNode> privilegePoint_;
};

}  // namespace mj
