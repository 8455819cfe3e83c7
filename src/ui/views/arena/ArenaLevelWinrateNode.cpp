/*
 * Shows two blocks in a node of fixed size: the share of players beaten, and a national rank drawn
 * with digit images. Both values are written as RichLabel markup. The constructor fills them with
 * 0 and hides the rank block, and reloadView then rewrites both markups from a table and sets the
 * blocks' visibility and height.
 */
#include "ui/views/arena/ArenaLevelWinrateNode.h"

#include <cstdio>

#include "ui/uikit/KitAtlas.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {

ArenaLevelWinrateNode::ArenaLevelWinrateNode() {
  setContentSize(pf::Size(kWidth, kHeight));
  setCascadeOpacityEnabled(true);
  rateBlock_ = std::make_shared<pf::Node>();
  rateBlock_->setCascadeOpacityEnabled(true);
  rateBlock_->setPosition(kWidth / 2, kRateTopY);
  addChild(rateBlock_);
  auto title = pf::Label::createWithSystemFont("击败全国", "Arial", 20);
  // The title grows up from the block's origin and the rate hangs from 4 units below it, so moving
  // the block moves both lines together.
  title->setAnchorPoint(pf::Vec2(0.5f, 0));
  rateBlock_->addChild(title);
  rateLabel_ = RichLabel::create(pf::Table{{"fontSize", 20}});
  rateLabel_->setAnchorPoint(pf::Vec2(0.5f, 1));
  rateLabel_->setPosition(0, -4);
  rateLabel_->setString(rateText(0));
  rateBlock_->addChild(rateLabel_);

  rankBlock_ = std::make_shared<pf::Node>();
  rankBlock_->setCascadeOpacityEnabled(true);
  rankBlock_->setPosition(kWidth / 2, kRankY);
  rankBlock_->setVisible(false);
  addChild(rankBlock_);
  auto words = pf::Sprite::create("#arena_pm_fonts_qgpm.png");
  words->setAnchorPoint(pf::Vec2(0.5f, 0));
  rankBlock_->addChild(words);
  rankLabel_ = RichLabel::create();
  rankLabel_->setAnchorPoint(pf::Vec2(0.5f, 1));
  rankLabel_->setPosition(0, -4);
  rankBlock_->addChild(rankLabel_);
  setRankLabelFont(0);
}

std::string ArenaLevelWinrateNode::rateText(double winrate) {
  char text[128];
  std::snprintf(text, sizeof text, kRateFormat, winrate);
  return text;
}

void ArenaLevelWinrateNode::setRankLabelFont(long long rank) {
  KitAtlas::addPlist(kRankAtlas);
  std::string text = "<img src='#arena_pm_fonts_di.png' /><div>  </div>";
  // Each decimal digit becomes one image at half size, in reading order: 305 gives the frames
  // ending in 3, 0 and 5.
  for (char digit : std::to_string(rank)) text += std::string("<img src='#jiesuan_num_yellow_") + digit + ".png' scale=0.5 />";
  text += "<div>  </div><img src='#arena_pm_fonts_ming.png' />";
  rankLabel_->setString(text);
}

void ArenaLevelWinrateNode::reloadView(const pf::Table& info) {
  if (!info.is_object()) return;
  const long long rank = pf::TableReader::fieldOr(info, "rank", 0LL);
  const double winrate = pf::TableReader::fieldOr(info, "winrate", 0.0);
  rateLabel_->setString(rateText(winrate));
  setRankLabelFont(rank);
  // A ranked player's rank stands on top and the rate moves below it.
  rankBlock_->setVisible(rank > 0);
  // Without a rank the rate stands at y 110; with rank 12 it drops to 50, clear of the rank block
  // at 120.
  rateBlock_->setPositionY(rank > 0 ? kRateLowY : kRateTopY);
}

}  // namespace mj
