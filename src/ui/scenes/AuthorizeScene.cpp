/*
 * Lets the player pick an authorization type and turns the outcome into a toast and, where due, a
 * move to the login scene. A tapped button or the automatic attempt on entering starts the
 * authorization; the result comes back later as a bus message through the handlers that SceneBase
 * registers. These overrides replace the base's reaction, which would leave for the home scene on
 * failure. Every result ends in authorizeSucceeded or authorizeFailed, and both hide the loading
 * layer and update the stored last type.
 */
#include "ui/scenes/AuthorizeScene.h"

#include "ui/uikit/AppContext.h"
#include "ui/controllers/components/FeedbackAlertProtocal.h"
#include "services/ManagerRegistry.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/Utils.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/base/TableReader.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {

namespace {

void record(const std::string& text) {
  if (STManager* st = gVKSTMgr()) st->stLEAuthorizeBegan(text);
}

}  // namespace

void AuthorizeScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  // A missing or non-integer mode leaves mode_ at 0, so a failed authorization keeps the player
  // here.
  if (params.is_object() && params.contains("mode") && params["mode"].is_number_integer()) {
    mode_ = params["mode"].get<int>();
  }
  const ControllerBasePtr& controller = getController();
  controller->setNeedShowNetworkError(false);
  controller->setEnableAutoLogin(false);
  // The customer-service button opens the feedback dialog, answered here as on the home screen.
  controller->addComponent(std::make_unique<FeedbackAlertProtocal>());
  layout_ = Utils::getCcsViewByName(kLayout);
  // Without the layout the scene still has its controller and can handle results, but it shows no
  // background or buttons.
  if (!layout_) return;
  layout_->setContentSize(pf::Director::getInstance().getVisibleSize());
  controller->getSceneRootLayer()->addChild(layout_, -1);
  background_ = std::make_unique<LoadingBackgroundMediator>(pf::LayoutReader::findChild(*layout_, "layer_loading_bg"));
  // Added before the "#auth_btn_" sprites below are requested by name.
  KitAtlas::addPlist(kAtlas);
  buildButtons(pf::LayoutReader::findChild(*layout_, "Panel_btn_root"));
  kefuButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite("#auth_btn_kefu.png"), 1.06f);
  // Anchored at its top left corner, so the button sits kBorder away from the left and top edges.
  kefuButton_->setAnchorPoint(pf::Vec2(0, 1));
  kefuButton_->setPosition(kBorder, pf::Director::getInstance().getVisibleSize().height - kBorder);
  kefuButton_->setClickedListener([this](VKButton&, bool) { kefuOnClicked(); });
  layout_->addChild(kefuButton_, 1);
}

float AuthorizeScene::buttonGap(std::size_t count) {
  switch (count) {
    case 0:
    case 1: return 0;
    case 2: return 374;
    case 3: return 284;
    default: return 244;
  }
}

void AuthorizeScene::buildButtons(const pf::NodePtr& root) {
  if (!root) return;
  std::vector<int> types = gMgr().getAuthorizeManager()->getAuthorizeTypeList();
  // The guest button keeps the row from being empty; it also keeps size() - 1 below from wrapping
  // around, as the size is unsigned.
  if (types.empty()) types.push_back(kAuthorizeTypeGuest);
  const pf::Size size = root->getContentSize();
  const float gap = buttonGap(types.size());
  // Centres the row: with three buttons in a width of 1280 the gap is 284, so first is 640 - 284 =
  // 356 and the centres are 356, 640 and 924.
  const float first = size.width / 2 - gap * static_cast<float>(types.size() - 1) / 2;
  for (std::size_t place = 0; place < types.size(); ++place) {
    auto image = CompatDisplay::newSprite("#auth_btn_" + std::to_string(types[place]) + ".png");
    auto button = ButtonHelper::createScaleButton(image, 0.93f);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The tag carries the authorization type to btnOnClicked, and the same number selects the
    // image.
    button->setTag(types[place]);
    button->setPosition(first + gap * static_cast<float>(place), size.height / 2);
    button->setClickedListener([this](VKButton& tapped, bool) { btnOnClicked(tapped); });
    root->addChild(button);
    buttons_.push_back(button);
  }
}

void AuthorizeScene::onEnterTransitionDidFinish() {
  // The base registers the result listeners here, so it must run before an authorization is
  // started, or a result sent at once would be missed.
  SceneBase::onEnterTransitionDidFinish();
  auto authorize = gMgr().getAuthorizeManager();
  // An authorization is already pending, so only the loading layer is shown and no second one is
  // started.
  if (authorize->getWaitLogin()) {
    showAuthorizing();
  } else {
    const int type = authorize->getLastSuccessType();
    if (authorize->authorizeDidEnterScene(type)) {
      // With type 3 the first entry of the run records "启动_自动授权_3" and later ones "自动授权_3".
      record(std::string(firstEnter_ ? "启动_" : "") + "自动授权_" + std::to_string(type));
      // Asked again because the attempt just made may have changed the waiting state.
      if (authorize->getWaitLogin()) showAuthorizing();
    }
  }
  // Static and cleared on both branches, so an entry that only waited also uses up the first-entry
  // mark.
  firstEnter_ = false;
}

void AuthorizeScene::btnOnClicked(VKButton& button) {
  const int type = button.getTag();
  record("点击_" + std::to_string(type));
  // The guest type needs no authorization: it skips the manager and goes to the login scene at
  // once.
  if (type == kAuthorizeTypeGuest) {
    enterLogin(0);
    return;
  }
  // Shown before the call, so that a result delivered during the call can still hide it.
  showAuthorizing();
  gMgr().getAuthorizeManager()->authorizeLoginWithType(type);
}

void AuthorizeScene::kefuOnClicked() {
  record("点击_客服");
  if (auto alerts = getController()->getAlertRootLayer()) SystemAlertOpeners(*alerts).showFeedbackAlert();
}

void AuthorizeScene::showAuthorizing() {
  LoadingParams params;
  params.text = "正在登录...";
  params.needBlock = true;
  params.delayShowTime = 0.2f;
  params.delayTime = 3;
  showLoading(params);
}

// A delay of zero or less switches within this call; a positive one is scheduled on this scene,
// leaving the toast a moment on screen. The application is looked up only when the switch happens.
void AuthorizeScene::enterLogin(float delay) {
  const auto go = [] {
    if (AppContext* application = app()) application->enterScene("LoginScene", std::nullopt, "", 0);
  };
  if (delay <= 0) {
    go();
    return;
  }
  scheduleOnce(go, delay);
}

void AuthorizeScene::handleAuthorizeFinished(const BusPayload& msg) {
  if (STManager* st = gVKSTMgr()) {
    // A message "ok" with type 2 is recorded as "ok_2"; missing fields give "_0". Only this
    // handler records the outcome, not the account switch or the exit.
    st->stLEAuthorizeFinished(pf::TableReader::fieldOr(msg.data, "msg", "") + "_" +
                              std::to_string(pf::TableReader::fieldOr(msg.data, "authorizeType", 0)));
  }
  dispatchResult(msg);
}

void AuthorizeScene::handleAuthorizeSwitchAccountFinished(const BusPayload& msg) { dispatchResult(msg); }

// An exit counts as a failure whatever code it carries, so it bypasses dispatchResult.
void AuthorizeScene::handleAuthorizeExit(const BusPayload& msg) {
  authorizeFailed(pf::TableReader::fieldOr(msg.data, "code", 0), pf::TableReader::fieldOr(msg.data, "msg", ""),
                  pf::TableReader::fieldOr(msg.data, "authorizeType", 0));
}

void AuthorizeScene::dispatchResult(const BusPayload& msg) {
  const int code = pf::TableReader::fieldOr(msg.data, "code", 0);
  const std::string text = pf::TableReader::fieldOr(msg.data, "msg", "");
  const int type = pf::TableReader::fieldOr(msg.data, "authorizeType", 0);
  if (code == kAuthorizeSuccess) return authorizeSucceeded(code, text, type);
  if (code == kAuthorizeCancel) return authorizeCancelled(code, text, type);
  // Any code other than success or cancel is a failure.
  authorizeFailed(code, text, type);
}

void AuthorizeScene::authorizeSucceeded(int, const std::string&, int type) {
  hideLoading();
  addToast("登录成功", kToastSeconds);
  // Remembered so that the next entry can try this type by itself.
  gMgr().getAuthorizeManager()->setLastSuccessType(type);
  enterLogin(kLeaveDelay);
}

// Cancelling is a failure with a fixed text, so it also forgets the last type and follows the mode
// rule.
void AuthorizeScene::authorizeCancelled(int code, const std::string&, int type) { authorizeFailed(code, "取消登录", type); }

void AuthorizeScene::authorizeFailed(int, const std::string& text, int type) {
  (void)type;
  hideLoading();
  addToast(text.empty() ? "授权失败" : text, kToastSeconds);
  // Clears the remembered success, so the type that just failed does not stay stored as the last
  // good one.
  gMgr().getAuthorizeManager()->setLastSuccessType(std::nullopt);
  if (mode_ == 1) enterLogin(kLeaveDelay);
}

}  // namespace mj
