#include "ui/views/search/SearchHead.h"

#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

// The text cut to fit the width, ended with "..." when it was cut (whole UTF-8 characters).
std::string fitted(const std::string& text, float width, float fontSize) {
  auto label = pf::Label::createWithSystemFont(text, "", fontSize);
  if (label->getContentSize().width <= width) return text;
  std::string cut = text;
  while (!cut.empty()) {
    do { cut.pop_back(); } while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0) cut.pop_back();
    label->setString(cut + "...");
    if (label->getContentSize().width <= width) return cut + "...";
  }
  return "...";
}

}  // namespace

SearchHead::SearchHead() {
  KitAtlas::addPlist(PlistResConfig::TABLE_HEAD_PLIST);
  setContentSize(pf::Size(kSize, kSize));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  avatar_ = pf::Sprite::create();
  avatar_->setPosition(kSize / 2, kSize / 2);
  addChild(avatar_);
  auto frame = pf::Sprite::create(ImageResConfig::HEAD_FRAME_1_PNG);
  frame->setPosition(kSize / 2 + 2, kSize / 2 - 8);
  addChild(frame, 1);
  auto bar = pf::Scale9Sprite::create(ImageResConfig::HEAD_NAME_2_PNG);
  bar->setContentSize(pf::Size(85, 22));
  bar->setPosition(kSize / 2, 15);
  addChild(bar, 2);
  nameLabel_ = pf::Label::createWithSystemFont("", "", 18);
  nameLabel_->setPosition(kSize / 2, 15);
  addChild(nameLabel_, 3);
  areaLabel_ = pf::Label::createWithSystemFont(kDefaultArea, "", 18);
  areaLabel_->setPosition(kSize / 2, -15);
  addChild(areaLabel_, 3);
}

void SearchHead::setIconUrl(const std::string& url, const std::string& defaultImage) {
  iconUrl_ = url;
  if (!defaultImage.empty()) avatar_->setTexture(defaultImage);
}

void SearchHead::setArea(const std::string& text) { areaLabel_->setString(text); }

void SearchHead::setNickname(const std::string& text) { nameLabel_->setString(fitted(text, kNameWidth, 18)); }

}  // namespace mj
