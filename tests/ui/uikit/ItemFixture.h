#pragma once
#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"
#include "services/network/DownloadManager.h"
#include "ui/uikit/KitFixture.h"
#include "services/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpService.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"
#include "support/TempDir.h"

namespace testsupport {

// A running screen with an item catalogue, and every picture the catalogue names already in the
// download cache (a temporary writable folder), so icons show their pictures without a download.
//   1 plain, quality 1 (colour "ffcc00")   2 timed (days), quality 2 (colour "12345": malformed)
//   4 red envelope (type 4), no quality row  5 names no picture: the default icon
class ItemFixture : public KitFixture {
 protected:
  static constexpr const char* kDefaultIcon = "http://127.0.0.1:9/icon/default.png";
  void SetUp() override {
    KitFixture::SetUp();
    mj::resetMsgManager();
    mj::loadMsgManager();
    mj::resetManagerRegistry();
    pf::FileUtils::getInstance().setWritablePath(writable_.str());
    mj::DownloadManager::reset();
    pf::HttpService::reset();
    mj::gMgr().getItemManager()->setItemConfig(
        {{{"id", 1}, {"qa", 1}, {"icon", address("gold")}, {"middleIcon", address("gold_m")},
          {"smallIcon", address("gold_s")}, {"signIcon", address("gold_sign")}},
         {{"id", 2}, {"qa", 2}, {"hasLastDate", true}, {"icon", address("card")}},
         {{"id", 4}, {"type", 4}, {"icon", address("hongbao")}, {"middleIcon", address("hongbao_m")}},
         pf::Table::object({{"id", 5}})},
        kDefaultIcon);
    mj::gMgr().getItemManager()->setItemQualityConfig({{{"id", 1}, {"color", "ffcc00"}, {"fontColor", "ffcc00"}},
                                                       {{"id", 2}, {"color", "12345"}, {"fontColor", "12345"}}});
    const pf::Image::Pixel colours[] = {{230, 180, 40, 255}, {60, 140, 220, 255}, {210, 40, 40, 255},
                                        {120, 200, 90, 255}, {150, 90, 200, 255}};
    int i = 0;
    for (const char* name : {"gold", "card", "hongbao", "gold_m", "hongbao_m"}) cache(address(name), colours[i++]);
    for (const char* name : {"gold_s", "gold_sign"}) cache(address(name), colours[0]);
    cache(kDefaultIcon, {128, 128, 128, 255});
  }
  void TearDown() override {
    mj::DownloadManager::reset();
    pf::HttpService::reset();
    mj::resetManagerRegistry();
    mj::resetMsgManager();
    KitFixture::TearDown();
  }
  static std::string address(const std::string& name) { return "http://127.0.0.1:9/icon/" + name + ".png"; }
  static mj::ItemDataPtr item(int id, long long count) { return mj::ItemData::create({{"id", id}, {"count", count}}); }
  // Lets the cached pictures load and show.
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      pf::TextureCache::getInstance().waitForAsyncLoads();
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
    }
  }

 private:
  void cache(const std::string& address, const pf::Image::Pixel& colour) {
    auto& files = pf::FileUtils::getInstance();
    files.createDirectory(mj::DownloadManager::getInstance().getImageDirPath());
    pf::Image(96, 96, colour).savePng(*mj::DownloadManager::getInstance().getImageFullPathWithUrl(address));
  }

  TempDir writable_;
};

}  // namespace testsupport
