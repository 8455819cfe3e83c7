#include "ui/uikit/NetImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <sstream>

#include "services/ManagerRegistry.h"
#include "services/utils/NodeHelpers.h"
#include "services/network/DownloadManager.h"
#include "ui/uikit/KitFixture.h"
#include "ui/uikit/UiKit.h"
#include "services/utils/MsgManager.h"
#include "platform/net/HttpService.h"
#include "platform/render/Image.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/PollUntil.h"
#include "support/TempDir.h"

namespace {

// Pictures come from a loopback server that leaves every request waiting until the test answers,
// into a download cache in a temporary writable folder.
class NetImageTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    mj::resetMsgManager();
    mj::loadMsgManager();
    mj::resetManagerRegistry();
    pf::FileUtils::getInstance().setWritablePath(writable_.str());
    mj::DownloadManager::reset();
    pf::HttpService::reset();
  }
  void TearDown() override {
    mj::DownloadManager::reset();
    pf::HttpService::reset();
    mj::resetMsgManager();
    KitFixture::TearDown();
  }

  std::string url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(server_.port()) + "/head/" + name;
  }
  // PNG bytes of a picture of that size.
  std::string png(int width, int height) {
    const std::string file = writable_.str() + "made.png";
    pf::Image(width, height, pf::Image::Pixel{200, 40, 40, 255}).savePng(file);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Puts a picture of the address straight into the download cache.
  void cache(const std::string& address, int width, int height) {
    auto& files = pf::FileUtils::getInstance();
    files.createDirectory(mj::DownloadManager::getInstance().getImageDirPath());
    files.writeDataToFile(png(width, height), *mj::DownloadManager::getInstance().getImageFullPathWithUrl(address));
  }
  void answer(const std::string& name, int status, const std::string& body) {
    for (int id : server_.waiting())
      if (server_.exchange(id)->path == "/head/" + name) server_.answer(id, status, body, "image/png");
  }
  // Loopback traffic, background decodes and frames until `done` holds.
  bool stepUntil(const std::function<bool()>& done) {
    return testsupport::pollUntil(done, [this] {
      server_.poll(1);
      pf::TextureCache::getInstance().waitForAsyncLoads();
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
    });
  }
  // Lets everything in flight settle (the exchanges arrive, the answered loads finish).
  void settle() {
    for (int i = 0; i < 30; ++i) {
      server_.poll(1);
      pf::TextureCache::getInstance().waitForAsyncLoads();
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
    }
  }
  static bool shows(const mj::NetImage& image, const pf::Size& picture) {
    return image.getSprite() && image.getSprite()->isVisible() && image.getSprite()->getContentSize() == picture;
  }

  testsupport::TempDir writable_;
  testsupport::LoopbackHttpServer server_;
};

TEST_F(NetImageTest, TwoImagesOfOneAddressMakeOneDownloadAndBothShowThePicture) {
  mj::NetImage first(url("a.png"));
  mj::NetImage second(url("a.png"));
  settle();
  ASSERT_EQ(server_.exchanges().size(), 1u);
  EXPECT_FALSE(first.getSprite()->isVisible());  // no default, no picture yet
  answer("a.png", 200, png(200, 100));
  ASSERT_TRUE(stepUntil([&] { return shows(first, {200, 100}) && shows(second, {200, 100}); }));
  EXPECT_EQ(server_.exchanges().size(), 1u);

  // Later images of the address find it in the cache and ask for nothing.
  mj::NetImage third(url("a.png"));
  ASSERT_TRUE(stepUntil([&] { return shows(third, {200, 100}); }));
  EXPECT_EQ(server_.exchanges().size(), 1u);
}

// A picture the client ships under the address's name shows without a download; a downloaded
// picture of the address comes first.
TEST_F(NetImageTest, AShippedPictureShowsWithoutADownloadAndADownloadedOneComesFirst) {
  testsupport::TempDir packaged;
  const std::string folder = packaged.str() + mj::DownloadManager::kPackagedPictureFolder;
  std::filesystem::create_directories(folder);
  pf::Image(30, 30, pf::Image::Pixel{10, 200, 10, 255}).savePng(folder + "icon_item_x.png");
  pf::FileUtils::getInstance().addSearchPath(packaged.str());
  mj::NetImage shipped(url("icon_item_x.png"));
  ASSERT_TRUE(stepUntil([&] { return shows(shipped, {30, 30}); }));
  settle();
  EXPECT_TRUE(server_.exchanges().empty()) << "nothing asked for";

  cache(url("icon_item_x.png"), 60, 40);
  mj::NetImage downloaded(url("icon_item_x.png"));
  ASSERT_TRUE(stepUntil([&] { return shows(downloaded, {60, 40}); }));
}

TEST_F(NetImageTest, AnAddressChangedMidDownloadShowsOnlyTheNewPicture) {
  for (const bool oldAnswersFirst : {true, false}) {
    SCOPED_TRACE(oldAnswersFirst ? "old answers first" : "new answers first");
    const std::string oldName = oldAnswersFirst ? "old1.png" : "old2.png";
    const std::string newName = oldAnswersFirst ? "new1.png" : "new2.png";
    mj::NetImage image(url(oldName));
    settle();
    image.setUrl(url(newName));
    settle();
    EXPECT_EQ(image.getUrl(), url(newName));
    answer(oldAnswersFirst ? oldName : newName, 200, png(oldAnswersFirst ? 80 : 50, 50));
    settle();
    answer(oldAnswersFirst ? newName : oldName, 200, png(oldAnswersFirst ? 50 : 80, 50));
    settle();
    EXPECT_TRUE(shows(image, {50, 50}));
  }
}

TEST_F(NetImageTest, ThePictureFitsWholeAndCentredIntoTheImageSize) {
  struct Case { pf::Size node; int width, height; float scale; };
  const Case cases[] = {
      {{0, 0}, 200, 100, 1},        // no size: natural size
      {{100, 100}, 200, 100, 0.5f},
      {{300, 50}, 100, 100, 0.5f},
      {{400, 400}, 100, 50, 4},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    const std::string address = url("fit" + std::to_string(n++) + ".png");
    cache(address, c.width, c.height);
    mj::NetImage image(address);
    image.setContentSize(c.node);
    ASSERT_TRUE(stepUntil([&] { return shows(image, pf::Size(c.width, c.height)); }));
    EXPECT_FLOAT_EQ(image.getSprite()->getScale(), c.scale);
    EXPECT_EQ(image.getSprite()->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
    EXPECT_EQ(image.getSprite()->getPosition(), pf::Vec2(c.node.width / 2, c.node.height / 2));
  }
  EXPECT_EQ(server_.exchanges().size(), 0u);

  // A new size fits the picture again.
  const std::string address = url("fit0.png");
  mj::NetImage image(address);
  ASSERT_TRUE(stepUntil([&] { return shows(image, {200, 100}); }));
  image.setContentSize({50, 50});
  EXPECT_FLOAT_EQ(image.getSprite()->getScale(), 0.25f);
}

TEST_F(NetImageTest, AFailedDownloadKeepsTheDefaultAndALaterSuccessStillShows) {
  mj::NetImage image(url("late.png"), std::string("image/public/public_head_ditu.png"));
  settle();
  ASSERT_TRUE(image.getSprite()->isVisible());
  const pf::Size defaultSize = image.getSprite()->getContentSize();
  answer("late.png", 404, "");
  settle();
  EXPECT_TRUE(image.getSprite()->isVisible());
  EXPECT_EQ(image.getSprite()->getContentSize(), defaultSize);

  mj::NetImage other(url("late.png"));  // asks again
  settle();
  answer("late.png", 200, png(64, 32));
  ASSERT_TRUE(stepUntil([&] { return shows(image, {64, 32}) && shows(other, {64, 32}); }));
}

// A picture the server cannot give: an image that shows the loading picture meanwhile shows the
// item's default picture instead, whatever the failure; one with a picture of its own for a
// failure shows that; one whose default is a real picture (a default head) keeps it.
TEST_F(NetImageTest, AFailedDownloadNeverLeavesTheLoadingPictureUp) {
  std::string closedPort;
  {
    testsupport::LoopbackHttpServer gone;
    closedPort = std::to_string(gone.port());
  }
  const std::string loading = "image/icon/icon_d_load.png";
  const std::string head = "image/public/public_head_ditu.png";
  const std::string noticeLoading = "res/image/public/public_image_loading.png";
  const pf::Size itemDefault = pf::Sprite::create(mj::NetImage::kItemDefaultPicture)->getContentSize();
  const pf::Size headSize = pf::Sprite::create(head)->getContentSize();
  ASSERT_NE(itemDefault, pf::Sprite::create(loading)->getContentSize()) << "the two pictures must tell apart";
  struct Case {
    const char* what;
    std::string address;
    int status;  // the server's answer; 0 answers nothing
    std::string body;
    std::string defaultName;
    std::optional<std::string> failedName;
    pf::Size shown;
  };
  const std::vector<Case> cases = {
      {"not found", url("f404.png"), 404, "", loading, std::nullopt, itemDefault},
      {"server error", url("f500.png"), 500, "busy", loading, std::nullopt, itemDefault},
      {"an answer that is no picture", url("fhtml.png"), 200, "<html>sorry</html>", loading, std::nullopt, itemDefault},
      {"nobody listening", "http://127.0.0.1:" + closedPort + "/head/fclosed.png", 0, "", loading, std::nullopt, itemDefault},
      {"an address without a host", "http:///head/fnohost.png", 0, "", loading, std::nullopt, itemDefault},
      {"the notice's loading ring", url("fnotice.png"), 404, "", noticeLoading, std::nullopt, itemDefault},
      {"a picture of its own for a failure", url("fown.png"), 404, "", loading, head, headSize},
      {"a default head is kept", url("fhead.png"), 404, "", head, std::nullopt, headSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mj::NetImage image(std::nullopt, c.defaultName);
    if (c.failedName) image.setFailedSpriteName(c.failedName);
    image.setUrl(c.address);
    settle();
    if (c.status) answer(c.address.substr(c.address.rfind('/') + 1), c.status, c.body);
    settle();
    ASSERT_TRUE(stepUntil([&] { return shows(image, c.shown); }));
    EXPECT_FALSE(image.getSprite()->getTexture()->isPlaceholder());
  }

  // A silent server: the download gives up after its time, and the loading picture goes.
  mj::DownloadManager::getInstance().setTimeout(0.2);
  mj::NetImage silent(url("fsilent.png"), loading);
  ASSERT_TRUE(stepUntil([&] { return shows(silent, itemDefault); }));

  // A later success of the same address still shows the picture. Its answer comes after a few
  // frames, which a loaded machine can stretch past the silent case's short time.
  mj::DownloadManager::getInstance().setTimeout(mj::DownloadManager::kDefaultTimeoutSeconds);
  mj::NetImage again(url("f404.png"), loading);
  settle();
  answer("f404.png", 200, png(30, 20));
  ASSERT_TRUE(stepUntil([&] { return shows(again, {30, 20}); }));
}

TEST_F(NetImageTest, AGreyImageStaysGreyWhenThePictureReplacesTheDefault) {
  mj::NetImage image(url("grey.png"), std::string("image/public/public_head_ditu.png"));
  mj::NodeHelpers::setGray(image, true);
  settle();
  answer("grey.png", 200, png(40, 40));
  ASSERT_TRUE(stepUntil([&] { return shows(image, {40, 40}); }));
  EXPECT_EQ(image.getSprite()->getShaderProgram(), mj::NodeHelpers::grayProgram());
}

TEST_F(NetImageTest, AnImageCleanedUpOrGoneBeforeItsPictureArrivesHearsNothing) {
  auto shown = std::make_shared<mj::NetImage>(url("gone.png"));
  scene_->addChild(shown);
  {
    mj::NetImage freed(url("gone.png"));
    settle();
  }
  shown->removeFromParent();  // cleaned up
  EXPECT_EQ(mj::getMsgManager()->getListenerCount(url("gone.png")), 0u);
  answer("gone.png", 200, png(10, 10));
  settle();
  EXPECT_FALSE(shown->getSprite()->isVisible());

  mj::UiKit::load();
  auto made = std::dynamic_pointer_cast<mj::NetImage>(mj::UiKit::create("NetImage", {{"url", url("gone.png")}}));
  ASSERT_NE(made, nullptr);
  ASSERT_TRUE(stepUntil([&] { return shows(*made, {10, 10}); }));
}

}  // namespace
