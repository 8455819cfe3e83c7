#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/scenes/SceneBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/login/LoadingBackgroundMediator.h"

namespace mj {

// The screen on which the player chooses how to log in when the phone's channel wants an account
// of its own: one button per authorization type the channel offers (type 0 is the guest login),
// the last successful type tried by itself on entering, and the result told by a toast; success
// goes on to the login scene. `mode` 1 (guest play open) sends a failed or cancelled authorization
// on to the login scene too; with 0 the player stays. Connection failures show nothing here.
class AuthorizeScene : public SceneBase {
 public:
  static constexpr const char* kLayout = "ccs/app/authorize/scene_authorize";
  static constexpr const char* kAtlas = "res/texture/authorize.plist";
  static constexpr float kLeaveDelay = 0.2f;
  static constexpr double kToastSeconds = 3;
  static constexpr float kBorder = 30;

  AuthorizeScene() : SceneBase("AuthorizeScene") {}
  void ctor(const pf::Table& params) override;
  int getMode() const { return mode_; }

  // The gap between button centres for a row of that many buttons; five or more keep the gap of four.
  static float buttonGap(std::size_t count);
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  const VKButtonPtr& getKefuButton() const { return kefuButton_; }
  const pf::NodePtr& getLayout() const { return layout_; }
  LoadingBackgroundMediator* getLoadingBackground() const { return background_.get(); }

  void btnOnClicked(VKButton& button);
  void kefuOnClicked();
  void authorizeSucceeded(int code, const std::string& text, int type);
  void authorizeCancelled(int code, const std::string& text, int type);
  void authorizeFailed(int code, const std::string& text, int type);

  void onEnterTransitionDidFinish() override;

  // The next entry counts as the first since the start (a new run; tests).
  static void resetFirstEnter() { firstEnter_ = true; }

 protected:
  void handleAuthorizeFinished(const BusPayload& msg) override;
  void handleAuthorizeSwitchAccountFinished(const BusPayload& msg) override;
  void handleAuthorizeExit(const BusPayload& msg) override;

 private:
  void buildButtons(const pf::NodePtr& root);
  void dispatchResult(const BusPayload& msg);
  void showAuthorizing();
  void enterLogin(float delay);

  int mode_ = 0;
  pf::NodePtr layout_;
  std::unique_ptr<LoadingBackgroundMediator> background_;
  std::vector<VKButtonPtr> buttons_;
  VKButtonPtr kefuButton_;
  inline static bool firstEnter_ = true;
};

}  // namespace mj
