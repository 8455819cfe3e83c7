#include "services/ScreenHost.h"

#include <gtest/gtest.h>

#include "services/models/authorize/AuthorizeManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/RecordingScreenHost.h"
#include "support/ScopedHostBinding.h"

namespace mj {
namespace {

// The screens the feature models reach: the simulated channel login asks for the authorization
// screen, and the payment toast switch shows each result for five seconds. Unbound, as before the
// application exists, the same calls go nowhere.
class ScreenHostTest : public fixture::ServicesFixture {};

TEST_F(ScreenHostTest, TheLoginScreenAndThePaymentToastsGoToTheBoundScreens) {
  for (const bool bound : {false, true}) {
    SCOPED_TRACE(bound ? "bound" : "unbound");
    resetWorld();
    auto screens = std::make_shared<testsupport::RecordingScreenHost>();
    testsupport::ScopedHostBinding<ScreenHost> binding(bound ? screens : nullptr);
    gMgr().getUserDefaultManager();  // the simulated channel is read from the local settings
    VKData()[kDebugAuthTypeList] = "3";  // the desktop simulates a channel that must log in
    EXPECT_TRUE(gMgr().getAuthorizeManager()->showLogin());
    kToastPayError = true;
    Pay_callBack("500|失败");
    advance(0.2);
    kToastPayError = false;
    const auto expectedScenes = bound ? std::vector<std::pair<std::string, pf::Table>>{{"AuthorizeScene", pf::Table{{"mode", 0}}}}
                                      : std::vector<std::pair<std::string, pf::Table>>{};
    const auto expectedToasts = bound ? std::vector<testsupport::RecordingScreenHost::Toast>{{"500|失败", 5.0}}
                                      : std::vector<testsupport::RecordingScreenHost::Toast>{};
    EXPECT_EQ(screens->scenes, expectedScenes);
    EXPECT_EQ(screens->toasts, expectedToasts);
  }
}

}  // namespace
}  // namespace mj
