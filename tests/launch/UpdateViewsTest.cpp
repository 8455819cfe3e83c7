/*
 * Checks the launcher's update scene: the layout its alert picks, the banner it downloads and
 * caches, the awards it shows, and its buttons up to the end of a download. offer() feeds an
 * update to the manager, and showScene() then builds a scene from it, so the offer has to come
 * first. The banner comes from the fixture's server and lands in a cache file named after its
 * address. The scene reports its end through a callback that sets one flag.
 */
#include <gtest/gtest.h>

#include <set>

#include "launch/RegengFixture.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/update/UpdateAlertMediator.h"
#include "platform/render/Image.h"
#include "services/network/DownloadManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"

namespace mj::launch::test {
namespace {

class UpdateViews : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    // A real PNG is made and read back here, because the cache keeps a download only if it decodes
    // as an image.
    pf::Image banner(600, 140, pf::Image::Pixel{40, 120, 200, 255});
    const auto path = dir.path() / "banner_source.png";
    ASSERT_TRUE(banner.savePng(path.string()));
    files["/img/banner.png"] = read("banner_source.png");
    files["/img/broken.png"] = "not an image";
    // A picture that decodes, with more bytes after its end than any downloaded picture may have.
    files["/img/huge.png"] = files["/img/banner.png"] + std::string(DownloadManager::kMaxImageBytes, '\0');
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server->port()) + path; }
  UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }
  // The award is a JSON text inside the offer, not a nested table. Banner and award are left out
  // when empty, so their keys are then absent.
  void offer(int force, const std::string& banner = "", const std::string& award = "") {
    pf::Table p{{"newAppVer", "2.10.2"}, {"newAppUrl", "http://x/a.apk"}, {"newAppMd5", "abc"},
                {"newAppForce", force}, {"newAppSize", 35.5}};
    if (!banner.empty()) p["newAppBanner"] = banner;
    if (!award.empty()) p["newAppAward"] = award;
    update().didGetData(200, p);
  }
  // Clears the flag first, so that it speaks for the new scene alone. The pointer returned doesn't
  // keep the scene alive; take a new one after the next call.
  UpdateScene* showScene() {
    ended = false;
    auto scene = UpdateScene::create([this] { ended = true; });
    pf::Director::getInstance().replaceScene(scene);
    step(0);
    return scene.get();
  }
  std::shared_ptr<pf::Button> button(UpdateScene* s, const char* name) {
    return std::dynamic_pointer_cast<pf::Button>(s->getAlert()->findViewByName(name));
  }
  bool ended = false;
};

TEST_F(UpdateViews, TheAlertLayoutFollowsTheAwardAndTheBannerAndTheBannerIsCachedOnlyAsAnImage) {
  // The first argument is the award and the second the banner.
  EXPECT_EQ(UpdateAlertMediator::layoutFor(true, true), "ccs/launch/update/node_update_banner_award_alert");
  EXPECT_EQ(UpdateAlertMediator::layoutFor(true, false), "ccs/launch/update/node_update_award_alert");
  EXPECT_EQ(UpdateAlertMediator::layoutFor(false, true), "ccs/launch/update/node_update_banner_alert");
  EXPECT_EQ(UpdateAlertMediator::layoutFor(false, false), "ccs/launch/update/node_update_alert");

  offer(0, url("/img/broken.png"));
  showScene();
  // The wait gives the download time to arrive and be refused; without it the missing file would
  // prove nothing.
  run(0.3f);
  EXPECT_FALSE(std::filesystem::exists(UpdateAlertMediator::bannerPath(url("/img/broken.png"))));
  offer(0, url("/img/missing.png"));
  showScene();
  run(0.3f);
  EXPECT_FALSE(std::filesystem::exists(UpdateAlertMediator::bannerPath(url("/img/missing.png")))) << "a 404 body";
  offer(0, url("/img/huge.png"));
  showScene();
  run(0.5f);
  EXPECT_FALSE(std::filesystem::exists(UpdateAlertMediator::bannerPath(url("/img/huge.png")))) << "past the bound";

  // The entry with id 1 fills the gold label and the one with id 2 the diamond label. Two awards
  // use the small labels, so the big one must be hidden.
  offer(0, url("/img/banner.png"), R"([{"id":1,"count":5000},{"id":2,"count":20}])");
  UpdateScene* scene = showScene();
  // The loaded view appears once the download is done, so the cache file can be checked after
  // this.
  ASSERT_TRUE(stepUntil([&] { return scene->getAlert()->findViewByName("ImageView_banner_loaded") != nullptr; }));
  const std::string cached = UpdateAlertMediator::bannerPath(url("/img/banner.png"));
  // The name is the MD5 of the whole address, so banners from different addresses don't share a
  // file.
  EXPECT_EQ(cached, dir.str() + "update_banner/" + md5(url("/img/banner.png")) + ".png");
  EXPECT_TRUE(std::filesystem::exists(cached));
  EXPECT_TRUE(update().getIsDidShowUpdateScene());
  EXPECT_FALSE(update().isNeedShowUpdateAtLaunch()) << "at most once a run";
  auto label = [&](const char* n) {
    return std::dynamic_pointer_cast<pf::Text>(scene->getAlert()->findViewByName(n))->getString();
  };
  EXPECT_EQ(label("BitmapFontLabel_goldSmall"), "5000");
  EXPECT_EQ(label("BitmapFontLabel_diamondSmall"), "20");
  EXPECT_FALSE(scene->getAlert()->findViewByName("ImageView_goldBig")->isVisible());
  testsupport::screenshot("launch_update_banner_award");

  // Counted before the scene is shown again; an equal count afterwards means the picture came from
  // the cache file.
  const std::size_t fetched = requestsTo("/img/banner.png").size();
  showScene();
  step(0);
  EXPECT_EQ(requestsTo("/img/banner.png").size(), fetched) << "the cached banner is not fetched again";
}

// Bad award entries are left out: the update alert opens with the good ones, the launcher goes on.
TEST_F(UpdateViews, BadAwardEntriesAreLeftOutAndTheAlertStillOpens) {
  struct Case {
    const char* award;
    const char* bigGold;  // the one award shown large; empty when two or none are shown
  };
  // Count and id have to be numbers. In the first row "5000" is text, so only the entry with id 2
  // is left and the big label shows its 20. The third row loses an array and an entry with a text
  // id, which leaves 7. The last row has no good entry.
  const Case cases[] = {
      {R"([{"id":1,"count":"5000"},{"id":2,"count":20}])", "20"},
      {R"(["gold",{"id":1,"count":300}])", "300"},
      {R"([[1,2],{"id":"2","count":1},{"id":1,"count":7}])", "7"},
      {R"([{"id":1,"count":"x"}])", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award);
    offer(0, "", c.award);
    UpdateScene* scene = nullptr;
    // The assignment sits inside the macro so that the scene can be used after the check.
    ASSERT_NO_THROW(scene = showScene());
    ASSERT_NE(scene->getAlert(), nullptr);
    auto big = std::dynamic_pointer_cast<pf::Text>(scene->getAlert()->findViewByName("BitmapFontLabel_goldBig"));
    ASSERT_NE(big, nullptr);
    // An empty expectation skips the comparison, as the big label's text isn't fixed in that case.
    if (*c.bigGold) {
      EXPECT_EQ(big->getString(), c.bigGold);
    }
    EXPECT_EQ(button(scene, "Button_green")->getTitleText(), "立即更新");
  }
}

TEST_F(UpdateViews, EveryTitleIsAnActionAndAForcedUpdateCannotBePutOff) {
  const std::set<std::string> actions{"", "退出游戏", "暂不更新", "暂不安装", "隐藏弹窗", "立即更新", "继续下载", "立即安装"};
  for (int forced = 0; forced <= 1; ++forced) {
    for (int status = 0; status <= 5; ++status) {
      for (int b = 1; b <= 2; ++b) {
        const std::string t = LaunchStrings::get("StrUpdateBtnTitle" + std::to_string(forced) + std::to_string(status) +
                                                 std::to_string(b));
        EXPECT_TRUE(actions.count(t)) << t;
        // Here too 0 marks the forced update's row, whose buttons may not delay, hide or skip.
        if (forced == 0) {
          EXPECT_TRUE(t != "暂不更新" && t != "隐藏弹窗" && t != "暂不安装") << t;
        }
      }
    }
    EXPECT_EQ(LaunchStrings::get("StrUpdateBtnTitle" + std::to_string(forced) + "31"), "立即安装");
  }
}

TEST_F(UpdateViews, TheDesktopDownloadStopsAtTwentyPercentAndContinueEndsIt) {
  // Makes the bridge play a download through, so the progress and the pause come from running
  // frames and not from events the test sends.
  bridge->realDownload = true;
  offer(0);
  UpdateScene* scene = showScene();
  ASSERT_EQ(button(scene, "Button_green")->getTitleText(), "立即更新");
  ASSERT_EQ(button(scene, "Button_yellow")->getTitleText(), "暂不更新");
  scene->getAlert()->onButton("Button_green");
  run(3.0f, 0.05f);
  EXPECT_EQ(update().getDownloadStatus(), DownloadStatus::PAUSE);
  // The mark is an upper bound, as the last progress before the pause may lie below 20.
  EXPECT_LE(update().getProgress(), 20) << "the pause comes at the simulation's mark";
  ASSERT_EQ(button(scene, "Button_green")->getTitleText(), "继续下载");
  scene->getAlert()->onButton("Button_green");
  // Up to 200 steps of 0.1 s, so the rest of the download has 20 s to finish.
  ASSERT_TRUE(stepUntil([&] { return update().getDownloadStatus() == DownloadStatus::FINISH; }, 0.1f, 200));
  EXPECT_EQ(update().getProgress(), 100);
  EXPECT_EQ(button(scene, "Button_green")->getTitleText(), "立即安装");
  // A finished download alone must not end the scene; the button below does.
  EXPECT_FALSE(ended);
  scene->getAlert()->onButton("Button_yellow");
  EXPECT_TRUE(ended) << "暂不安装 lets the launch go on";
}

}  // namespace
}  // namespace mj::launch::test
