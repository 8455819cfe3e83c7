#pragma once
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// A picture given by its address (player heads, icons, downloaded backgrounds): shows a default
// image until the picture is in the download cache, has the download manager fetch it when needed,
// and fits it into its own size, whole and centred. File paths come only from the download manager.
//
// Downloads and texture loads finish later on the bus (under the address, then under the file's
// path); setting another address or cleaning up drops the waits of the old one, so an image never
// shows a picture it no longer stands for.
//
// A download that fails shows the failure picture in place of the default: the one given, else,
// for an image whose default is a loading picture, the item's default picture, so that a picture
// the server cannot give never leaves a loading picture up for good. A later download of the same
// address that succeeds still shows.
class NetImage : public NodeBase {
 public:
  // The pictures shown while a picture loads, and the item's default picture that replaces them
  // when the download fails.
  static constexpr const char* kLoadingPictures[] = {"image/icon/icon_d_load.png", "res/image/icon/icon_d_load.png",
                                                     "res/image/public/public_image_loading.png"};
  static constexpr const char* kItemDefaultPicture = "image/icon/icon_item_default.png";

  NetImage(const std::optional<std::string>& url = std::nullopt,
           const std::optional<std::string>& defaultSpriteName = std::nullopt);
  // The kit's table form: {url, defaultSpriteName}, both optional.
  static std::shared_ptr<NetImage> fromTable(const pf::Table& params);
  ~NetImage() override;

  void setUrl(const std::optional<std::string>& url);
  const std::optional<std::string>& getUrl() const { return url_; }
  const pf::SpritePtr& getSprite() const { return sprite_; }
  const std::optional<std::string>& getDefaultSpriteName() const { return defaultSpriteName_; }
  // Takes effect the next time the default shows.
  void setDefaultSpriteName(const std::optional<std::string>& name) { defaultSpriteName_ = name; }
  // The picture a failed download shows; none keeps the default (a loading default gives way to
  // the item's default picture). Takes effect at the next failure.
  void setFailedSpriteName(const std::optional<std::string>& name) { failedSpriteName_ = name; }
  // The picture a failed download of this image shows now; none for none.
  std::optional<std::string> getFailedSpriteName() const;

  void setContentSize(const pf::Size& size) override;
  // Shows the frame, or hides the sprite for none, and fits it.
  void setSpriteFrame(const pf::SpriteFramePtr& frame) override;
  // The default image's frame; none without a default name.
  pf::SpriteFramePtr getDefaultSpriteFrame() const;

  void onCleanup() override;

 private:
  void showDefault();
  void showFailed();
  void loadPicture(const std::string& url);
  void showFileAsync(const std::string& path);
  void fitSprite();

  std::optional<std::string> url_;
  std::optional<std::string> defaultSpriteName_;
  std::optional<std::string> failedSpriteName_;
  pf::SpritePtr sprite_;
};

}  // namespace mj
