/*
 * Builds one room card and fills it from a RoomData. The constructor creates the nodes once, with
 * the logo-and-digits group hidden. After that resetData is the entry for reuse: with a room it
 * forwards to setCellData, without one it clears the stored room and hides the parts. The static
 * text helpers only produce strings, and setCellData adds the gold icon markup to the range before
 * the label gets it.
 */
#include "ui/views/chooseMjMode/HomeRoomCell.h"

#include <cstdio>

#include "ui/uikit/KitAtlas.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

namespace {

constexpr const char* kFirstRange = "25000-300000金币";
// Dark brown reads on the cream room frame.
constexpr const char* kTextColour = "6b3a12";

// snprintf stops at 255 bytes plus the terminator, so an overlong range is cut short instead of
// running past the buffer.
std::string rangeMarkup(const std::string& range) {
  char text[256];
  std::snprintf(text, sizeof text, HomeRoomCell::kRangeFormat, range.c_str());
  return text;
}

// The frame's name without the leading '#', when that frame is loaded.
pf::SpriteFramePtr loadedFrame(const std::string& name) {
  // "#home_frame_room.png" is looked up as "home_frame_room.png"; an empty name or a lone "#"
  // gives null without a lookup.
  const std::string frame = !name.empty() && name[0] == '#' ? name.substr(1) : name;
  return frame.empty() ? nullptr : pf::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

}  // namespace

HomeRoomCell::HomeRoomCell(const pf::Size& size) {
  KitAtlas::addPlist("res/texture/home.plist");
  KitAtlas::addPlist("res/texture/home_difen.plist");
  setContentSize(size);
  frame_ = pf::Sprite::create("#home_frame_room.png");
  frame_->setPosition(size.width / 2, size.height / 2);
  addChild(frame_);
  nameLabel_ = RichLabel::create(pf::Table{{"fontSize", 30}, {"fontColor", kTextColour}});
  nameLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  nameLabel_->setPosition(size.width / 2, size.height * 0.76f);
  addChild(nameLabel_);
  topGroup_ = std::make_shared<pf::Node>();
  topGroup_->setPosition(size.width / 2, size.height * 0.52f);
  topGroup_->setVisible(false);
  addChild(topGroup_);
  baseLogo_ = pf::Sprite::create();
  // The logo's right edge and the digits' left edge both sit on the group's origin, so the two
  // meet at the card's middle whatever their widths.
  baseLogo_->setAnchorPoint(pf::Vec2(1, 0.5f));
  topGroup_->addChild(baseLogo_);
  baseDigits_ = RichLabel::create(pf::Table{{"charSpace", -2}});
  baseDigits_->setAnchorPoint(pf::Vec2(0, 0.5f));
  topGroup_->addChild(baseDigits_);
  stakeLabel_ = RichLabel::create(pf::Table{{"fontSize", 22}, {"fontColor", kTextColour}});
  stakeLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  stakeLabel_->setPosition(size.width / 2, size.height * 0.52f);
  addChild(stakeLabel_);
  rangeLabel_ = RichLabel::create(pf::Table{{"fontSize", 22}, {"fontColor", kTextColour}});
  rangeLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rangeLabel_->setPosition(size.width / 2, size.height * 0.28f);
  rangeLabel_->setString(kFirstRange);
  addChild(rangeLabel_);
}

std::string HomeRoomCell::tranferValue(long long value) {
  // The division is done in double to keep the fraction, and %.14g drops trailing zeros: 25000
  // gives 2.5万, 10000 gives 1万, 9999 gives 9.999千 and 999 stays 999.
  double quotient = static_cast<double>(value);
  const char* unit = "";
  if (value > 9999) {
    quotient /= 10000;
    unit = "万";
  } else if (value > 999) {
    quotient /= 1000;
    unit = "千";
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.14g%s", quotient, unit);
  return text;
}

std::string HomeRoomCell::stakeText(const RoomData& room) { return "底分 " + std::to_string(room.getBase()); }

// With a minimum of 25000, a maximum of 300000 gives "2.5万-30万" and a maximum of -1 gives
// "2.5万以上".
std::string HomeRoomCell::rangeText(const RoomData& room) {
  const std::string low = tranferValue(room.getMin());
  return room.getMax() < 0 ? low + "以上" : low + "-" + tranferValue(room.getMax());
}

void HomeRoomCell::setCellData(const RoomData& room) {
  room_ = room;
  // An earlier resetData without a room may have hidden these parts, so they are switched on
  // again.
  frame_->setVisible(true);
  rangeLabel_->setVisible(true);
  rangeLabel_->setString(rangeMarkup(rangeText(room)));
  nameLabel_->setVisible(true);
  nameLabel_->setString(room.getName());
  // The base score in words until the room names its digit images.
  stakeLabel_->setVisible(room.getBaseImg().empty());
  stakeLabel_->setString(stakeText(room));
  if (auto logo = loadedFrame(room.getBaseLogoImg())) {
    baseLogo_->setSpriteFrame(logo);
    topGroup_->setVisible(true);
  }
  if (!room.getBaseImg().empty()) {
    std::string digits;
    // One image per decimal digit, in reading order: a base of 50 asks for home_difen_num_5.png
    // and then home_difen_num_0.png.
    for (char digit : std::to_string(room.getBase())) digits += "<img src='#home_difen_num_" + std::string(1, digit) + ".png'/>";
    baseDigits_->setString(digits);
    topGroup_->setVisible(true);
  }
  if (auto frame = loadedFrame(room.getRoomBgImg())) frame_->setSpriteFrame(frame);
}

void HomeRoomCell::resetData(const std::optional<RoomData>& room) {
  if (room) return setCellData(*room);
  room_.reset();
  // The casts give the braced list a single element type, since the parts belong to different
  // classes; topGroup_ is already a plain node.
  for (pf::Node* part : {static_cast<pf::Node*>(frame_.get()), topGroup_.get(), static_cast<pf::Node*>(rangeLabel_.get()),
                         static_cast<pf::Node*>(nameLabel_.get()), static_cast<pf::Node*>(stakeLabel_.get())}) {
    part->setVisible(false);
  }
}

}  // namespace mj
