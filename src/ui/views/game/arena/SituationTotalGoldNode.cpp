/*
 * Draws one team's total and redraws it from a small record. The constructor builds the title,
 * plate and rich-text label and then reloads with an empty record, so a new node already shows a
 * white 0 on yellow. Later reloads change just the plate's frame and the markup.
 */
#include "ui/views/game/arena/SituationTotalGoldNode.h"

#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kTitleSize = 18;
constexpr float kGoldSize = 22;
constexpr float kTitleAbove = 32;

}  // namespace

std::shared_ptr<SituationTotalGoldNode> SituationTotalGoldNode::create(const std::string& title, float scaleX) {
  return std::make_shared<SituationTotalGoldNode>(title, scaleX);
}

SituationTotalGoldNode::SituationTotalGoldNode(const std::string& title, float scaleX) { initLayout(title, scaleX); }

void SituationTotalGoldNode::initLayout(const std::string& title, float scaleX) {
  titleLabel_ = pf::Label::createWithSystemFont(title, "", kTitleSize);
  titleLabel_->setTextColor(pf::Color4B(110, 60, 20, 255));  // brown on the dialog's cream face
  titleLabel_->setPosition(0, kTitleAbove);
  addChild(titleLabel_, 1);
  background_ = pf::Sprite::create(std::string("#") + kYellowFrame);
  // The scale is set on the plate alone, so the title and the number aren't distorted.
  background_->setScaleX(scaleX);
  addChild(background_, 0);
  goldLabel_ = RichLabel::create(pf::Table{{"fontSize", kGoldSize}});
  goldLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(goldLabel_, 2);
  reloadView(pf::Table::object());
}

// The sign is written as text before the magnitude: 1500 gives a yellow "+1500", -1500 is negated
// and gives a white "-1500".
std::string SituationTotalGoldNode::goldMarkup(long long gold) {
  const std::string icon = std::string("<img src='") + kGoldIcon + "' />";
  if (gold > 0) return icon + "<div fontcolor=#ffee00>+" + std::to_string(gold) + "</div>";
  if (gold < 0) return icon + "<div fontcolor=#ffffff>-" + std::to_string(-gold) + "</div>";
  return icon + "<div fontcolor=#ffffff>0</div>";
}

void SituationTotalGoldNode::reloadView(const pf::Table& info) {
  isRed_ = pf::TableReader::fieldOr(info, "isShowRedBg", false);
  background_->setSpriteFrame(isRed_ ? kRedFrame : kYellowFrame);
  goldLabel_->setString(goldMarkup(pf::TableReader::fieldOr(info, "gold", 0LL)));
}

}  // namespace mj
