// The bag's item pictures from the local hall server: the pictures its tables name, drawn by the
// hall server's generator into its folder, are downloaded by the client and drawn in the cells; a
// name no table gives is not served and leaves the default icon.
#include <gtest/gtest.h>

#include "support/hall/HallPictures.h"
#include "platform/render/TextureCache.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "support/PollUntil.h"
#include "support/TempDir.h"
#include "ui/views/bag/BagScreenFixture.h"

namespace mj::fixture {
namespace {

class BagHallPicturesTest : public BagScreenFixture {};

TEST_F(BagHallPicturesTest, TheHallServersPicturesOfTheItemTableAreDownloadedAndDrawnInTheCells) {
  testsupport::TempDir folder;
  const HallPictures pictures;
  ASSERT_EQ(pictures.write(folder.path()), std::vector<std::string>{});
  server->servePictures(folder.path());
  buildConfig().IconBaseUrl = "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/qymj/res/";
  DownloadManager::reset();
  // An item of a row that names a picture no table of the server names.
  extraRows = pf::Table::array({{{"id", 3190}, {"type", 30}, {"qa", 1}, {"level", 1}, {"name", "手"}, {"ver", 1},
                                 {"icon", "icon_item_unnamed.png"}}});
  for (int id : {3001, 7001, 3190}) script->setCount(kOwn, id, 2);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());

  struct Case {
    int itemId;
    std::string picture;
    bool served;
  };
  const std::vector<Case> cases = {
      {3001, "icon_item_3001.png", true},
      {7001, "icon_item_7001.png", true},
      {3190, "icon_item_unnamed.png", false},
  };
  auto pump = [&] {
    server->poll(1);
    pf::TextureCache::getInstance().waitForAsyncLoads();
    frame(1.0f / 64);
  };
  auto asked = [&](const std::string& name) {
    const auto& names = server->picturesAsked();
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  ASSERT_TRUE(testsupport::pollUntil(
      [&] { return std::all_of(cases.begin(), cases.end(), [&](const Case& c) { return asked(c.picture); }); }, pump))
      << testing::PrintToString(server->picturesAsked()) << testing::PrintToString(gridIds());
  // The drawn picture is the served one: a square of the generator's size, not the default's frame.
  auto servedShown = [](const NetImage& image) {
    const auto& sprite = image.getSprite();
    return sprite && sprite->isVisible() && sprite->getContentSize() == pf::Size(130, 130);
  };
  auto defaultShown = [](const NetImage& image) {
    const auto& sprite = image.getSprite();
    const auto frame = image.getDefaultSpriteFrame();
    return sprite && frame && sprite->getTexture() == frame->getTexture() && sprite->getSpriteFrame()->getRect() == frame->getRect();
  };
  ASSERT_TRUE(testsupport::pollUntil([&] { return servedShown(*cellOf(3001)->getItemNode()->getIconImage()); }, pump));
  for (int i = 0; i < 30; ++i) pump();  // every answer has long arrived
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    const BagItemCellPtr cell = cellOf(c.itemId);
    ASSERT_NE(cell, nullptr);
    const NetImage& image = *cell->getItemNode()->getIconImage();
    EXPECT_EQ(image.getUrl(), "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/qymj/res/icon_img/" + c.picture);
    EXPECT_EQ(pictures.entries().contains(c.picture), c.served);
    EXPECT_EQ(servedShown(image), c.served);
    EXPECT_EQ(defaultShown(image), !c.served);
  }
  testsupport::screenshot("bag_hall_pictures");
}

}  // namespace
}  // namespace mj::fixture
