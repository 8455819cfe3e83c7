/*
 * Turns a count, or the fixed single-play caption, into a list of frame names and that list into
 * child nodes standing in one row. Both ways of filling the badge end in layOut, which drops the
 * former row first, so the node can switch between them at any time.
 */
#include "ui/views/room/HallOnlineNumNode.h"

#include <algorithm>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {
constexpr pf::Color4B kNoCountColor{0xAB, 0xB3, 0xC2, 255};
constexpr float kNoCountFontSize = 20;
}  // namespace

std::vector<std::string> HallOnlineNumNode::glyphsOf(int num) {
  std::vector<std::string> glyphs{"#room_num_zai.png", "#room_num_xian.png", "#room_num_maohao.png"};
  if (num < 0) {
    glyphs.emplace_back();
  } else {
    // One picture per decimal digit: 305 gives #room_num_03.png, #room_num_00.png and
    // #room_num_05.png between the three leading glyphs and the closing one.
    for (char digit : std::to_string(num)) glyphs.push_back(std::string("#room_num_0") + digit + ".png");
  }
  glyphs.emplace_back("#room_num_ren.png");
  return glyphs;
}

std::vector<std::string> HallOnlineNumNode::singleModeGlyphs() {
  return {"#room_num_dan.png", "#room_num_ji.png", "#room_num_mo.png", "#room_num_shi.png"};
}

void HallOnlineNumNode::reloadData(const pf::Table& params) {
  // Params that are no table, or lack "num", show the digit 0, not the dashes, which need a
  // negative number.
  layOut(glyphsOf(params.is_object() ? params.value("num", 0) : 0));
}

void HallOnlineNumNode::showSingleMode() { layOut(singleModeGlyphs()); }

void HallOnlineNumNode::layOut(const std::vector<std::string>& glyphs) {
  removeAllChildren();
  std::vector<pf::NodePtr> parts;
  for (const auto& glyph : glyphs) {
    if (glyph.empty()) {
      auto dashes = pf::Label::createWithSystemFont(" - - ", "", kNoCountFontSize);
      dashes->setTextColor(kNoCountColor);
      parts.push_back(dashes);
    } else {
      parts.push_back(pf::Sprite::create(glyph));
    }
  }
  // Measure first, place second: the centre line needs the tallest part's height. Widths 20, 30
  // and 25 with spacing 1 give 77.
  float width = 0, height = 0;
  for (const auto& part : parts) {
    width += part->getContentSize().width;
    height = std::max(height, part->getContentSize().height);
  }
  // The check also keeps the unsigned size() - 1 from wrapping round on an empty list.
  if (!parts.empty()) width += kCharSpacing * static_cast<float>(parts.size() - 1);
  setContentSize(pf::Size(width, height));
  float x = 0;
  for (const auto& part : parts) {
    part->setAnchorPoint(pf::Vec2(0, 0.5f));
    part->setPosition(x, height / 2);
    addChild(part);
    x += part->getContentSize().width + kCharSpacing;
  }
}

}  // namespace mj
