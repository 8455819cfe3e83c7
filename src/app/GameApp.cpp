/*
 * Carries the application object from creation to its end: create builds it, onCreate publishes it
 * and binds it as the AppContext, and run picks the first scene from the login state. Scene
 * changes go through enterScene, whose flag refuses a second switch until a scheduler timer clears
 * it. Entering the background stamps outTime_ and pauses the director; the return resumes it and,
 * after a short delay, uses that stamp to choose between reporting a lost connection and restoring
 * the table. The current controller is held weakly, with the running scene's controller as the
 * fallback.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <ctime>

#include "services/AppServices.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneRegistry.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/LogDump.h"
#include "services/utils/MsgManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "app/boot/BootConfig.h"
#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/render/SceneRenderer.h"

namespace mj {
namespace {

// Function-local, so it is built on first use whatever the order of static initialisation. This
// reference keeps the application alive until resetApp drops it.
std::shared_ptr<GameApp>& instance() {
  static std::shared_ptr<GameApp> application;
  return application;
}

// A table whose round is being played (or whose players choose their void suit).
bool isPlayingStatus(const std::optional<int>& status) {
  // No status at all counts as not playing.
  return status && (*status == kSeatPlaying || *status == kSeatLack);
}

// Takes an integer, or a string that is a number to its last character: "12" gives 12, while for
// "12a" stoll uses two of three characters and the result is nullopt.
std::optional<long long> channelOf(const pf::Table& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_string()) {
    try {
      std::size_t used = 0;
      // stoll throws on text that starts with no number and on values beyond long long; the
      // handler turns both into nullopt.
      const long long number = std::stoll(value.get<std::string>(), &used);
      if (used == value.get<std::string>().size()) return number;
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

}  // namespace

// onCreate calls shared_from_this, which works only once a shared_ptr owns the object, so it runs
// here and not in the constructor.
std::shared_ptr<GameApp> GameApp::create(const pf::Table& configs) {
  std::shared_ptr<GameApp> created(new GameApp(configs));
  created->onCreate();
  return created;
}

GameApp::~GameApp() {
  // The UI must never reach an application object that is gone.
  if (app() == this) AppContext::bind(nullptr);
  // The listeners and scheduled callbacks capture this as a raw pointer; left registered, they
  // would call into a destroyed object.
  auto& events = pf::Director::getInstance().getEventDispatcher();
  if (backgroundListener_) events.removeEventListener(backgroundListener_);
  if (foregroundListener_) events.removeEventListener(foregroundListener_);
  pf::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

GameApp* gameApp() { return instance().get(); }

void resetApp() {
  // Unbound first, so app() no longer leads to the object while it is being destroyed.
  AppContext::bind(nullptr);
  instance().reset();
}

void GameApp::onCreate() {
  if (kFrameworkDebugLevel > 1) dump(configs_, "AppBase configs");
  pf::random().seed(static_cast<std::uint32_t>(std::time(nullptr)));
  auto& events = pf::Director::getInstance().getEventDispatcher();
  backgroundListener_ = events.addCustomEventListener(
      pf::Director::kEventComeToBackground, [this](const pf::EventCustom&) { onEnterBackground(); });
  foregroundListener_ = events.addCustomEventListener(
      pf::Director::kEventComeToForeground, [this](const pf::EventCustom&) { onEnterForeground(); });
  // Replacing an earlier application here can destroy it, and its destructor clears app() if still
  // bound to it. The new binding therefore has to come after this line.
  instance() = shared_from_this();
  // Developer builds show the frame rate while the stored switch is on.
  if (!kIsRelease) pf::SceneRenderer::setDisplayStats(BoolWithString(getValue(kIsShowFPS)));
  AppContext::bind(this);
}

// The scene name is ignored. The two switches with time 0 happen without a fade, while the offline
// HomeScene entry uses the default one.
void GameApp::run(const std::string&) {
  AppServices& services = appServices();
  if (services.getNeedAuthorize() && !services.getLoginSuccess()) {
    const bool youkeOpen = services.getYoukeOpen();
    if (!youkeOpen || services.getNetStatus()) {
      enterScene("AuthorizeScene", Args{pf::Table{{"mode", youkeOpen ? 1 : 0}}}, "", 0);
    } else {
      const char* toast = services.getSingleOpen() ? "当前未登录账号,只能进行单机游戏" : "当前未登录账号";
      enterScene("HomeScene", Args{pf::Table{{"toast", toast}}});
    }
  } else {
    enterScene("LoginScene", std::nullopt, "", 0);
  }
  checkQianyi();
}

bool GameApp::enterScene(const std::string& name, const std::optional<Args>& params,
                         const std::optional<std::string>& transition, std::optional<double> time,
                         const pf::Table&) {
  std::string fade = transition.value_or("FADE");
  double duration = time.value_or(kDefaultSwitchTime);
  // Either an empty name or a zero time means no transition, so both are cleared together: "FADE"
  // with 0 and "" with the default 0.5 both switch at once.
  if (fade.empty() || duration == 0) {
    fade.clear();
    duration = 0;
  }
  // The flag is unset before the first switch; an empty optional does not equal false, so that
  // switch passes.
  if (enableEnterScene_ == false) return false;

  // The lock is released by its timer even when building the scene fails.
  enableEnterScene_ = false;
  pf::Director::getInstance().getScheduler().scheduleOnce([this] { enableEnterScene_ = true; },
                                                          static_cast<float>(duration), this);
  auto scene = SceneRegistry::getInstance().createScene(name, params.value_or(Args{}));
  pf::Director::getInstance().replaceScene(scene, fade, static_cast<float>(duration));
  if (auto* entered = dynamic_cast<SceneBase*>(scene.get())) {
    // Called at once, without waiting for the timer that releases the lock.
    if (const auto& controller = entered->getController()) controller->didShowScene(name);
  }
  return true;
}

void GameApp::onEnterBackground() {
  AppServices& services = appServices();
  services.stopBackgroundMusic();
  services.stopGameAi();
  outTime_ = services.getCurrentTime();
  // Updated only while logged in, so it keeps the last logged-in departure when outTime_ moves on.
  if (services.getIsLogin()) loginEnterBgTime_ = outTime_;
  sendMsg(EVENT_PAUSE_TABLE_SEAT);
  sendMsg(EVENT_PAUSE_ARENA_TICK);
  services.payEnterBackground();
  // The paused state also serves as a mark: onEnterForeground reads it to tell a real return from
  // an event with no pause before it.
  pf::Director::getInstance().pause();
}

void GameApp::onEnterForeground() {
  AppServices& services = appServices();
  auto& director = pf::Director::getInstance();
  // Must be read before resume clears it. Without a preceding pause only the music is restarted.
  const bool wasPaused = director.isPaused();
  director.resume();
  if (auto* running = dynamic_cast<SceneBase*>(director.getRunningScene().get())) {
    services.playBackgroundMusic(running->getMusicName());
  }
  if (!wasPaused) return;

  bool paying = services.getIsPay();
  // A payment excuses the absence only up to the limit: after 40 seconds paying stays true, after
  // 50 it becomes false and the table is handled as usual.
  if (paying && services.getCurrentTime() - outTime_ > kMaxAwayWhilePaying) paying = false;
  // paying is captured by value, so the verdict stands whatever payEnterForeground changes before
  // the delayed call runs.
  director.getScheduler().scheduleOnce([this, paying] { handleForeground(paying); },
                                       static_cast<float>(kForegroundDelay), this);
  services.payEnterForeground();
}

// Online and not paying, a round in play is restored after up to 30 seconds away; at 31 the
// connection is reported as failed instead. Single play or a running payment restarts the robots
// that onEnterBackground stopped. The two closing messages go out on every path.
void GameApp::handleForeground(bool paying) {
  AppServices& services = appServices();
  if (!services.getIsSingle() && !paying) {
    if (services.getIsLogin() && isPlayingStatus(services.getSeatStatus())) {
      if (services.getCurrentTime() - outTime_ > kMaxAwayAtTable) {
        sendMsg(EVENT_SOCKET_CONNECT_FAIL);
      } else {
        services.restoreSeatData();
      }
    }
  } else {
    services.startGameAi();
  }
  sendMsg("APP_ENTER_FOREGROUND_EVENT");
  sendMsg(EVENT_RESUME_ARENA_TICK);
}

void GameApp::popScene() {
  if (auto controller = getController()) controller->popScene();
}

ScreenContextPtr GameApp::getScreen() const { return getController(); }

// Null when no controller is set or alive and the running scene is not a SceneBase or has none.
std::shared_ptr<ControllerBase> GameApp::getController() const {
  if (auto controller = controller_.lock()) return controller;
  auto* running = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
  return running ? running->getController() : nullptr;
}

void GameApp::setController(const std::shared_ptr<ControllerBase>& controller) {
  auto current = controller_.lock();
  // The outgoing controller learns its successor before being replaced; setting the same
  // controller again does not notify it.
  if (current && current != controller) current->setWillEnterController(controller);
  controller_ = controller;
}

// Unloads just the atlases the new controller does not list, last loaded entry first: old {a, b,
// c} and new {b} removes c, then a. With either controller missing nothing is unloaded.
void GameApp::removeOldSpriteFrames(const std::shared_ptr<ControllerBase>& oldController,
                                    const std::shared_ptr<ControllerBase>& newController) {
  if (!oldController || !newController) return;
  const auto oldList = oldController->getPlistArr();
  const auto newList = newController->getPlistArr();
  std::vector<std::string> unused;
  for (auto it = oldList.rbegin(); it != oldList.rend(); ++it) {
    if (std::find(newList.begin(), newList.end(), *it) == newList.end()) unused.push_back(*it);
  }
  for (const auto& plist : unused) {
    printInfo("remove plist %s", plist);
    appServices().removePVRSpriteFrames(plist);
  }
}

// Hands over to another installed package and ends this app, but only if every check passes; any
// failed one returns with the app running on.
void GameApp::checkQianyi() {
  AppServices& services = appServices();
  const auto record = services.loadMigrationRecord();
  if (!record || !record->is_object()) return;
  const pf::Table info = record->value("info", pf::Table());
  if (!info.is_object() || info.value("match", pf::Table()) != true) return;
  const pf::Table award = info.contains("award") && info["award"].is_object() ? info["award"] : pf::Table::object();
  const auto channel = channelOf(award.value("qianyiChannel", pf::Table()));
  // Only a readable channel equal to this app's own stops here; a missing or malformed one lets
  // the checks continue.
  if (channel && *channel == services.getChannelId()) return;
  const pf::Table package = award.value("qianyiPackage", pf::Table());
  if (!package.is_string() || package.get<std::string>().empty()) return;
  if (!services.apkCheckInstall(package.get<std::string>())) return;
  services.openUrl(package.get<std::string>() + "://");
  exit();
}

// Desktop builds end the process when the main loop ends.
void GameApp::exit() { pf::Director::getInstance().end(); }

void GameApp::checkIsSameDay() {
  AppServices& services = appServices();
  // Without user data there is no day to compare, so no message is sent.
  if (!services.hasUserData() || services.checkIsSameDay()) return;
  sendMsg(EVENT_CHANGE_DAY);
  if (!kIsRelease) {
    if (auto controller = getController()) controller->addToast("跨天了", 10);
  }
}

const std::string& GameApp::getOSPlatformType() {
  // Worked out on the first call and kept: platform 1 gives "1", any other "2".
  if (osPlatformType_.empty()) osPlatformType_.assign(1, appServices().getPlatform() == 1 ? '1' : '2');
  return osPlatformType_;
}

}  // namespace mj
