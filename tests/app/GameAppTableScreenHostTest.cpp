#include "app/GameAppTableScreenHost.h"

#include <gtest/gtest.h>

#include "ui/views/LoadingRootLayer.h"
#include "ui/views/game/table/TableSceneFixture.h"

namespace mj {
namespace {

// The screens the seat driver and the online table reach through the application object, bound as
// after start-up, over a running client.
class GameAppTableScreenHostTest : public tabletest::TableSceneFixture {
 protected:
  static TableScreenHost& screens() { return TableScreenHost::get(); }
};

TEST_F(GameAppTableScreenHostTest, TheRestoreLoadingIsTheCurrentControllersAndOnlyATableScreenCountsAsTheTable) {
  enter("HomeScene");
  settle();
  EXPECT_FALSE(screens().isTableShown());
  const auto loading = runningScene().getController()->getLoadingRootLayer();
  screens().showRestoreLoading();
  EXPECT_TRUE(kRestoreLoading);
  EXPECT_NE(loading->getLoadingLayer(), nullptr);
  screens().hideLoading();
  EXPECT_FALSE(kRestoreLoading);
  EXPECT_EQ(loading->getLoadingLayer(), nullptr);

  ASSERT_NO_FATAL_FAILURE(joinSingleRoom(103, 1031));
  enter("GameSingleScene");
  settle();
  EXPECT_TRUE(screens().isTableShown());
}

TEST_F(GameAppTableScreenHostTest, TheBackgroundTimeIsTheApplicationsAndNoneWithoutIt) {
  EXPECT_EQ(screens().getLoginEnterBgTime(), std::optional<double>(app_->getLoginEnterBgTime()));
  app_.reset();
  resetApp();
  EXPECT_EQ(screens().getLoginEnterBgTime(), std::nullopt);
  screens().showRestoreLoading();  // no controller: nothing to show, and no fault
  EXPECT_FALSE(screens().isTableShown());
}

}  // namespace
}  // namespace mj
