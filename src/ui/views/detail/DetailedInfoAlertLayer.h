#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/detail/CameraChoiceAlertLayer.h"
#include "ui/views/detail/DetailedInfoHeadNode.h"
#include "ui/views/detail/DetailedInfoNode.h"

namespace mj {

// The own profile dialog (个人信息): the head panel on the left, the info panel on the right. It
// saves nickname and sex, leads to the password dialogs and to switching the account, opens the
// avatar choice, and asks to save when it is closed with changes.
class DetailedInfoAlertLayer : public AlertLayerBase,
                               public FrameCloseTarget,
                               public DetailedInfoNodeTarget,
                               public DetailedInfoHeadNodeTarget,
                               public CameraChoiceTarget,
                               public AlertClickedLeftTarget,
                               public AlertClickedRightTarget {
 public:
  static constexpr const char* kViewName = "DetailedInfoAlertLayer";
  static constexpr const char* kStatName = "个人信息";
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;

  explicit DetailedInfoAlertLayer(const pf::Table& params);
  static std::shared_ptr<DetailedInfoAlertLayer> create(const AlertViewArgs& args);
  static void registerView();

  void reloadView();
  void setUserInfo(const std::optional<pf::Table>& changes = std::nullopt);
  void close(pf::Node* sender = nullptr) override;

  const std::shared_ptr<DetailedInfoNode>& getInfoNode() const { return info_; }
  const std::shared_ptr<DetailedInfoHeadNode>& getHeadNode() const { return head_; }

  void frameNodeDidClickedClose(NodeBase&) override { close(); }
  void onDetailedInfoNodeChangeAccountClicked() override;
  void onDetailedInfoNodeChangePasswordClicked() override;
  void onDetailedInfoNodeSaveInfoClicked(VKButton& button, const pf::Table& changes) override;
  void onDetailedInfoHeadNodeChangeHeadClicked() override;
  void cameraChoiceAlertLayerOnClicked(VKButton& button) override;
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 private:
  void build();
  // The dialog's own screen when its target is one, else the running screen.
  ScreenContextPtr controller() const;
  bool loggedIn() const;
  void toast(const std::string& text) const;
  void onSetUserInfo(int code);
  void onSetPassword(int code);
  void onLogin();

  pf::Size size_;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<DetailedInfoNode> info_;
  std::shared_ptr<DetailedInfoHeadNode> head_;
};

}  // namespace mj
