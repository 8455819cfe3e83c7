/*
 * Carries a screen through its life: ctor builds it, onEnter starts the music and the clock, and
 * onExit reports the time shown. Authorization messages reach virtual handlers that by default
 * leave for another scene through the application context. Loading and toast calls are passed to
 * the controller and do nothing while there is none.
 */
#include "ui/scenes/SceneBase.h"

#include "services/AppServices.h"
#include "services/configs/PlatformConfig.h"
#include "ui/uikit/AppContext.h"
#include "services/models/st/STManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"

namespace mj {

SceneBase::SceneBase(std::string sceneName) : sceneName_(std::move(sceneName)) {}

// Covers a scene destroyed without an exit transition: the listeners capture a raw this and must
// not outlive it.
SceneBase::~SceneBase() { unregAllMsg(this); }

void SceneBase::ctor(const pf::Table& params) {
  if (AppContext* application = app()) application->checkIsSameDay();
  musicName_ = musicPath("hall");
  // Both hooks are virtual and run after the music is set, so an override can replace the hall
  // music.
  initController(params);
  initRootLayer(params);
}

SceneBase& SceneBase::setController(const ControllerBasePtr& controller) {
  controller_ = controller;
  return *this;
}

SceneBase& SceneBase::setTarget(const std::shared_ptr<void>& target) {
  target_ = target;
  return *this;
}

SceneBase& SceneBase::setMusicName(const std::string& musicName) {
  // Only stores the name; playback picks it up at the next onEnter.
  musicName_ = musicName;
  return *this;
}

std::string SceneBase::musicPath(const std::string& stem) { return "back_music/" + stem + "." + kAudioFileSuffix; }

void SceneBase::initController(const pf::Table& params) { addController<ControllerBase>(params); }

void SceneBase::showLoading(const LoadingParams& params) {
  if (controller_) controller_->getLoadingRootLayer()->showLoading(params);
}

void SceneBase::hideLoading() {
  if (controller_) controller_->getLoadingRootLayer()->hideLoading();
}

void SceneBase::addToast(const std::string& text, double seconds) {
  if (controller_) controller_->addToast(text, seconds);
}

void SceneBase::onEnter() {
  pf::Scene::onEnter();
  // Taken anew on each entry, so onExit measures the latest stay and not the scene's whole life.
  entryTime_ = VKTime::getDeviceTime();
  appServices().playBackgroundMusic(musicName_);
}

void SceneBase::onEnterTransitionDidFinish() {
  pf::Scene::onEnterTransitionDidFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleAuthorizeFinished(msg); },
         "e_auth_finished");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleAuthorizeSwitchAccountFinished(msg); },
         "e_auth_switch_account_finished");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleAuthorizeExit(msg); }, "e_auth_exit");
}

void SceneBase::onExitTransitionDidStart() {
  pf::Scene::onExitTransitionDidStart();
  // From here on a late authorization result can no longer start another scene change while this
  // one is leaving.
  unregAllMsg(this);
}

void SceneBase::onExit() {
  pf::Scene::onExit();
  stSceneDuration(VKTime::getDeviceTime() - entryTime_);
}

void SceneBase::stSceneDuration(std::int64_t seconds) {
  STManager* statistics = gVKSTMgr();
  if (!statistics) return;
  statistics->stLESceneDuration(sceneName_.empty() ? "UNKNOWN" : sceneName_, seconds);
}

void SceneBase::handleAuthorizeFinished(const BusPayload& msg) { leaveAfterAuthorize(msg); }

void SceneBase::handleAuthorizeSwitchAccountFinished(const BusPayload& msg) { leaveAfterAuthorize(msg); }

// Logged in: the login screen, at once. Anything else (cancelled, failed): the home screen,
// playing without an account.
void SceneBase::leaveAfterAuthorize(const BusPayload& msg) {
  AppContext* application = app();
  if (!application) return;
  const pf::Table& data = msg.data;
  // A payload that is not an object is handled like one without a code: the player goes to the
  // home scene.
  const auto code = data.is_object() ? data.find("code") : data.end();
  // Compared as a double, so 200 and 200.0 both match; the text "200" is not a number and leads
  // home.
  if (code != data.end() && code->is_number() && code->get<double>() == 200) {
    application->enterScene("LoginScene", std::nullopt, "", 0);
    return;
  }
  const char* toast = appServices().getSingleOpen() ? "当前未登录账号,只能进行单机游戏" : "当前未登录账号";
  application->enterScene("HomeScene", AppContext::Args{pf::Table{{"toast", toast}}});
}

void SceneBase::handleAuthorizeExit(const BusPayload&) {
  AppContext* application = app();
  if (!application) return;
  // Mode 0 keeps the player on the authorization scene if the next attempt fails.
  application->enterScene("AuthorizeScene", AppContext::Args{pf::Table{{"mode", 0}}}, "", 0);
}

}  // namespace mj
