#pragma once
#include "support/QuietStartModels.h"
#include <memory>

#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/guide/GuideManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/HomeController.h"
#include "ui/views/home/HomeMenuNode.h"

namespace testsupport {

// The home screen's tests: the running home controller and its menu.
class HomeFixture : public ScreenFixture {
 protected:
  // The tutorial is over, the channel's migration answer is in and the privilege sign-in offers no
  // award today: the home start-up chain runs on to the dialogs. A test registers its own
  // customization manager first when it wants one.
  static void passTutorial() {
    keepSignState();
    mj::gMgr().getUserDefaultManager();
    auto customized = mj::gMgr().getCustomizedManager();
    customized->setDidGetQianyi(true);
    customized->setCustomizedSignData(mj::CustomizedSignData::create(
        {{"resVer", mj::CustomizedManager::getResVer()}, {"enableAward", false}}));
    mj::gMgr().getGuideManager()->setMainlineGuideFinish();
    // The login's profile answer starts the day check, so entering the home screen is no new day
    // (which would make the notice be asked for again).
    mj::VKTime::InitCheckIsSameDay();
  }
  static mj::HomeController& home() {
    return *std::dynamic_pointer_cast<mj::HomeController>(runningScene().getController());
  }
  static mj::HomeMenuNode& menu() { return *home().getHomeMenu(); }
};

}  // namespace testsupport
