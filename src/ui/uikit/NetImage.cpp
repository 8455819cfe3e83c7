/*
 * Chooses a picture for an address and puts its frame on one child sprite, scaled to the node.
 * setUrl tries the downloaded file, then a packaged one, and otherwise shows the default while
 * loadPicture starts a download. The asynchronous steps meet on the message bus: a finished
 * download leads to showFileAsync, whose texture load leads to setSpriteFrame. The listeners
 * capture the raw object, so they have to be dropped before it goes away.
 */
#include "ui/uikit/NetImage.h"

#include <algorithm>

#include "services/utils/NodeHelpers.h"
#include "services/network/DownloadManager.h"
#include "services/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

bool fileExists(const std::string& path) { return pf::FileUtils::getInstance().isFileExist(path); }

}  // namespace

NetImage::NetImage(const std::optional<std::string>& url, const std::optional<std::string>& defaultSpriteName)
    : defaultSpriteName_(defaultSpriteName) {
  setUrl(url);
}

std::shared_ptr<NetImage> NetImage::fromTable(const pf::Table& params) {
  return create<NetImage>(pf::TableReader::fieldAs<std::string>(params, "url"),
                          pf::TableReader::fieldAs<std::string>(params, "defaultSpriteName"));
}

NetImage::~NetImage() { unregAllMsg(this); }

void NetImage::setUrl(const std::optional<std::string>& url) {
  // Comes before the empty-address branch too, so a cleared image drops its waits as well.
  unregAllMsg(this);
  url_ = url;
  if (!url || url->empty()) {
    showDefault();
    return;
  }
  const std::optional<std::string> path = DownloadManager::getInstance().getImageFullPathWithUrl(*url);
  // Having a path does not mean the file is there, so both are checked.
  if (path && fileExists(*path)) {
    showFileAsync(*path);
    return;
  }
  // Not downloaded: a picture the client ships under the address's name is drawn from the package.
  if (const auto shipped = DownloadManager::getInstance().getPackagedPictureWithUrl(*url)) {
    showFileAsync(*shipped);
    return;
  }
  // The default goes up first because loadPicture can show the failure picture before it returns;
  // the other way round the default would cover it.
  showDefault();
  loadPicture(*url);
}

// A failed download shows the failure picture and leaves the address's listener in place, so a
// later success of the same address shows.
void NetImage::loadPicture(const std::string& url) {
  // Both listeners are in place before the download is asked for, so an announcement made during
  // that call is still heard.
  regMsg(
      this,
      [this, url](const std::string&, const BusPayload&) {
        unregMsg(this, url);
        unregMsg(this, DownloadManager::kDownloadImageFailed);
        const std::optional<std::string> path = DownloadManager::getInstance().getImageFullPathWithUrl(url);
        if (path && fileExists(*path)) showFileAsync(*path);
      },
      url);
  regMsg(
      this,
      [this, url](const std::string&, const BusPayload& failure) {
        // The failure message is common to all addresses, so the payload has to name this one. A
        // payload without a url reads as empty and never matches, since setUrl passes on no empty
        // address.
        if (failure.data.is_object() && failure.data.value("url", std::string()) == url) showFailed();
      },
      DownloadManager::kDownloadImageFailed);
  if (!DownloadManager::getInstance().downloadImage(url)) showFailed();
}

void NetImage::showFileAsync(const std::string& path) {
  if (!fileExists(path)) return;
  // Registered before the load is requested, so a load that finishes at once still finds its
  // listener.
  regMsg(
      this,
      [this, path](const std::string&, const BusPayload&) {
        unregMsg(this, path);
        // Time has passed since the request, so the file is checked again before a sprite is made
        // from it.
        if (fileExists(path)) setSpriteFrame(pf::Sprite::create(path)->getSpriteFrame());
      },
      path);
  // The load outlives any image, so it only announces; the images that still wait listen.
  pf::TextureCache::getInstance().addImageAsync(path, [path](const pf::TexturePtr&) { sendMsg(path); });
}

void NetImage::showDefault() { setSpriteFrame(getDefaultSpriteFrame()); }

// A name that was set wins, even an empty one, which makes showFailed hide the sprite. Otherwise a
// default of image/icon/icon_d_load.png gives image/icon/icon_item_default.png, any other default
// gives itself, and no default gives none.
std::optional<std::string> NetImage::getFailedSpriteName() const {
  if (failedSpriteName_) return failedSpriteName_;
  const bool loading = defaultSpriteName_ && std::find(std::begin(kLoadingPictures), std::end(kLoadingPictures),
                                                       *defaultSpriteName_) != std::end(kLoadingPictures);
  return loading ? std::optional<std::string>(kItemDefaultPicture) : defaultSpriteName_;
}

void NetImage::showFailed() {
  const std::optional<std::string> name = getFailedSpriteName();
  setSpriteFrame(name && !name->empty() ? pf::Sprite::create(*name)->getSpriteFrame() : nullptr);
}

pf::SpriteFramePtr NetImage::getDefaultSpriteFrame() const {
  if (!defaultSpriteName_ || defaultSpriteName_->empty()) return nullptr;
  return pf::Sprite::create(*defaultSpriteName_)->getSpriteFrame();
}

void NetImage::setSpriteFrame(const pf::SpriteFramePtr& frame) {
  if (!sprite_) {
    sprite_ = pf::Sprite::create();
    // The sprite is made at the first frame, so it takes over a grey state the node was given
    // earlier.
    NodeHelpers::setGray(*sprite_, NodeHelpers::isGray(*this).value_or(false));
    addChild(sprite_);
  }
  if (!frame) {
    sprite_->setVisible(false);
  } else {
    sprite_->setVisible(true);
    // The grey program belongs to the sprite, not to the frame, so a grey sprite stays grey.
    sprite_->setSpriteFrame(frame);
  }
  // Fitting comes after the frame change because the scale depends on the new picture's size.
  fitSprite();
}

void NetImage::setContentSize(const pf::Size& size) {
  NodeBase::setContentSize(size);
  fitSprite();
}

void NetImage::fitSprite() {
  if (!sprite_) return;
  const pf::Size& own = getContentSize();
  const pf::Size& picture = sprite_->getContentSize();
  sprite_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  sprite_->setPosition(own.width / 2, own.height / 2);
  const bool bothSized = own.width > 0 && own.height > 0 && picture.width > 0 && picture.height > 0;
  // The smaller ratio keeps the whole picture inside: 200 x 200 in a 100 x 50 node gets min(0.5,
  // 0.25) = 0.25 and shows at 50 x 50. With any side at zero the scale stays 1, which also avoids
  // dividing by zero.
  sprite_->setScale(bothSized ? std::min(own.width / picture.width, own.height / picture.height) : 1.0f);
}

void NetImage::onCleanup() {
  unregAllMsg(this);
  NodeBase::onCleanup();
}

}  // namespace mj
