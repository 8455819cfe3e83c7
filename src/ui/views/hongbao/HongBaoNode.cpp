/*
 * Stacks one envelope from sprites by z-order: glow at the back, then the background, the day
 * words and title, the badge of a double day, and the two flags on top. The constructor builds
 * everything at once with glow and flags hidden, and updateStatus afterwards only switches
 * visibility and tints. Greying goes one way: nothing here restores the colours, so a node that
 * once got status -1 or 0 keeps its grey look.
 */
#include "ui/views/hongbao/HongBaoNode.h"

#include <algorithm>
#include <string>

#include "ui/views/hongbao/HongBaoArt.h"

namespace mj {
namespace {

constexpr float kFlagScale = 0.8f;
const pf::Color3B kYellowTitle(255, 240, 0);
const pf::Color3B kGreyTint(171, 171, 171);
const pf::Color3B kGreyWhite(166, 166, 166);
const pf::Color3B kGreyYellow(171, 161, 0);

}  // namespace

HongBaoNode::HongBaoNode(int day, bool isDouble) : day_(day), double_(isDouble) { build(); }

void HongBaoNode::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  glow_ = pf::Sprite::create(HongBaoArt::kGlow);
  glow_->setPosition(kWidth / 2, kHeight / 2);
  glow_->setVisible(false);
  addChild(glow_, 0);
  bg_ = pf::Sprite::create(double_ ? HongBaoArt::kYellowEnvelope : HongBaoArt::kRedEnvelope);
  bg_->setPosition(kWidth / 2, kHeight / 2);
  addChild(bg_, 1);
  addDayWords();
  title_ = pf::Label::createWithSystemFont("拼手气红包", "", 17);
  title_->setTextColor(double_ ? pf::Color4B(255, 255, 255, 255) : pf::Color4B(kYellowTitle.r, kYellowTitle.g, kYellowTitle.b, 255));
  title_->setPosition(kWidth / 2, 40);
  addChild(title_, 2);
  if (double_) {
    auto badge = pf::Sprite::create(HongBaoArt::kDoubleBadge);
    badge->setPosition(kWidth - 22, 24);
    addChild(badge, 3);
  }
  expired_ = pf::Sprite::create(HongBaoArt::kExpiredFlag);
  taken_ = pf::Sprite::create(HongBaoArt::kTakenFlag);
  for (const auto& flag : {expired_, taken_}) {
    flag->setScale(kFlagScale);
    flag->setPosition(kWidth / 2, kHeight / 2);
    flag->setVisible(false);
    addChild(flag, 4);
  }
}

// 第, the day (at most 7) and 天 side by side near the top.
void HongBaoNode::addDayWords() {
  // The day picks a picture by number, and days past 7 share the last one: day 9 uses the frame of
  // 7.
  const std::string day = "#fonts_phb_num_" + std::to_string(std::min(day_, 7)) + ".png";
  for (const char* frame : {"#fonts_phb_num_di.png", day.c_str(), "#fonts_phb_num_tian.png"}) {
    dayWords_.push_back(pf::Sprite::create(frame));
  }
  float width = 0;
  for (const auto& word : dayWords_) width += word->getContentSize().width;
  // The words are anchored at their left edge and laid end to end, so half of the leftover width
  // centres the row: words 100 wide in total start at x = 32.
  float x = (kWidth - width) / 2;
  for (const auto& word : dayWords_) {
    word->setAnchorPoint(pf::Vec2(0, 0.5f));
    word->setPosition(x, kHeight - 34);
    x += word->getContentSize().width;
    addChild(word, 2);
  }
}

void HongBaoNode::setGrey() {
  grey_ = true;
  bg_->setColor(kGreyTint);
  for (const auto& word : dayWords_) word->setColor(kGreyTint);
  const pf::Color3B title = double_ ? kGreyWhite : kGreyYellow;
  title_->setTextColor(pf::Color4B(title.r, title.g, title.b, 255));
}

void HongBaoNode::updateStatus(int status) {
  status_ = status;
  if (status == -1 || status == 0) {
    setGrey();
    expired_->setVisible(status == -1);
    taken_->setVisible(status == 0);
    glow_->setVisible(false);
    return;
  }
  // Every status except -1 and 0 gets here, but only 1 lights the glow.
  expired_->setVisible(false);
  taken_->setVisible(false);
  glow_->setVisible(status == 1);
}

}  // namespace mj
