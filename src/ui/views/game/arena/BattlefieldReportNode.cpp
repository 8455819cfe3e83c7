/*
 * Builds a banner from a loosely typed report and plays it once on a fixed timetable. Texts, sexes
 * and the gold sum are read with a fallback, so a partial report still fills the banner. All
 * visible pieces hang under one parts node: the fades act on that node while the slide moves the
 * banner itself. playAnim starts several independent timelines and takes the current position as
 * the resting place, so the owner must place the banner before calling it.
 */
#include "ui/views/game/arena/BattlefieldReportNode.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/models/user/HeadImage.h"
#include "services/utils/AudioManager.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

using pf::TableReader;

const pf::Color3B kWinnerColour{255, 238, 0};
const pf::Color3B kLoserColour{255, 255, 255};
constexpr float kGoldSize = 24;
constexpr float kStampScale = 0.8f;

// The wait runs on the clock of the node that runs the action, so the step is dropped if that
// node's actions are stopped first.
pf::FiniteTimeActionPtr later(float delay, std::function<void()> step) {
  return pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create(std::move(step))});
}

// Fades reach every part of a head, so opacity passes down the whole tree.
void cascadeOpacity(pf::Node& node) {
  node.setCascadeOpacityEnabled(true);
  for (const auto& child : node.getChildren()) cascadeOpacity(*child);
}

// The small picture address of a picture name.
std::string iconUrl(const std::string& icon, int sex) {
  HeadImage::Owner owner;
  owner.icon = icon;
  owner.hasIcon = !icon.empty();
  owner.sex = sex;
  return icon.empty() ? std::string() : HeadImage().getSmallIconUrl(owner);
}

}  // namespace

std::shared_ptr<BattlefieldReportNode> BattlefieldReportNode::create(const pf::Table& report) {
  auto node = std::make_shared<BattlefieldReportNode>(report);
  node->initLayout();
  return node;
}

BattlefieldReportNode::BattlefieldReportNode(const pf::Table& report)
    : report_(report.is_object() ? report : pf::Table::object()) {
  // initLayout takes its sprites by frame name (the "#" prefix), so the atlas has to be loaded
  // before it runs.
  KitAtlas::addPlist(kAtlas);
}

std::string BattlefieldReportNode::headlineFrame(const pf::Table& report) {
  // A cleared loser is the bigger news, whoever won.
  if (TableReader::fieldOr(report, "isClear", false)) return "zhanbao_font_qkl.png";
  if (TableReader::fieldOr(report, "isGroupPlayerWin", false)) return "zhanbao_font_dyhs.png";
  return "zhanbao_font_dysb.png";
}

std::string BattlefieldReportNode::goldText(long long gold) {
  // The text needs at most 33 bytes: four characters of three UTF-8 bytes, up to 20 for a signed
  // 64-bit number, and the terminator.
  char text[64];
  std::snprintf(text, sizeof text, "赢得金币%lld", gold);
  return text;
}

ZhanbaoHeadNodePtr BattlefieldReportNode::newHead(const std::string& frame, const char* prefix, int defaultSex,
                                                  const char* defaultText, const pf::Color3B& colour) {
  // The prefix selects one player's fields: "winer" reads winerSex, winerIcon and winerText. The
  // spelling is part of the report's keys and must match them.
  const std::string p(prefix);
  const int sex = TableReader::fieldOr(report_, p + "Sex", defaultSex);
  auto head = ZhanbaoHeadNode::create(frame);
  head->setSex(sex);
  head->setIconUrl(iconUrl(TableReader::fieldOr(report_, p + "Icon", ""), sex));
  head->setText(TableReader::fieldOr(report_, p + "Text", defaultText), colour);
  return head;
}

void BattlefieldReportNode::initLayout() {
  background_ = pf::Sprite::create("#zhanbao_bg.png");
  const pf::Size size = background_->getContentSize();
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 1));
  parts_ = std::make_shared<pf::Node>();
  parts_->setContentSize(size);
  addChild(parts_);
  const pf::Vec2 centre(size.width / 2, size.height / 2);
  background_->setPosition(centre);
  // The order numbers stack the parts: background 0, glow 1, headline and gold 2, heads 3, stamp
  // 4. The stamp therefore lies over the loser's head.
  parts_->addChild(background_, 0);
  glow_ = pf::Sprite::create("#zhanbao_grow.png");
  glow_->setPosition(centre);
  glow_->setVisible(false);
  parts_->addChild(glow_, 1);
  headline_ = pf::Sprite::create("#" + headlineFrame(report_));
  headline_->setPosition(centre.x, centre.y + 16);
  parts_->addChild(headline_, 2);
  goldLabel_ = pf::Label::createWithSystemFont(goldText(TableReader::fieldOr(report_, "winGold", 0LL)), "", kGoldSize);
  goldLabel_->setTextColor(pf::Color4B(kWinnerColour, 255));
  goldLabel_->setPosition(centre.x, centre.y - 26);
  parts_->addChild(goldLabel_, 2);
  winnerHead_ = newHead("#zhanbao_win.png", "winer", kMale, "队友", kWinnerColour);
  winnerHead_->setPosition(0, centre.y);
  parts_->addChild(winnerHead_, 3);
  loserHead_ = newHead("#zhanbao_lose.png", "loser", kFemale, "对手", kLoserColour);
  loserHead_->setPosition(size.width, centre.y);
  parts_->addChild(loserHead_, 3);
  stamp_ = pf::Sprite::create("#zhanbao_red.png");
  stamp_->setScale(kStampScale);  // the loser's name plate stays readable below it
  stamp_->setPosition(size.width, centre.y + 4);
  stamp_->setVisible(false);
  parts_->addChild(stamp_, 4);
  // This comes last because it walks only the children that exist by now; a part added later would
  // not fade with the rest.
  cascadeOpacity(*parts_);
}

void BattlefieldReportNode::playAnim(std::function<void()> callback) {
  gAudioMgr().playEffect(std::string("sound/shengchang.") + kAudioFileSuffix);
  const float height = getContentSize().height;
  // The owner placed the banner where it comes to rest; it starts a height higher, out of view.
  const pf::Vec2 rest = getPosition();
  // Resting at y 720 with a height of 100, the banner starts at 820 and slides down to 720.
  setPosition(rest.x, rest.y + height);
  runAction(pf::MoveTo::create(kSlideTime, rest));
  parts_->setOpacity(0);
  // The pause is the difference of two marks because the fade-in has used its share: 0.3 + 1.3 =
  // 1.6 s. The fade-out then ends at 1.75 s, just before the banner is removed at 1.8 s.
  parts_->runAction(pf::Sequence::create({pf::FadeTo::create(kFadeInTime, 255), pf::DelayTime::create(kFadeOutAt - kFadeInTime),
                                          pf::FadeTo::create(kFadeOutTime, 0)}));
  // Shown at 0.3 s and held for 0.15 s, the glow is gone by 0.55 s, before the stamp lands at 0.6
  // s.
  glow_->runAction(pf::Sequence::create({pf::DelayTime::create(kGlowAt), pf::Show::create(), pf::DelayTime::create(kGlowHold),
                                         pf::FadeTo::create(kGlowFade, 0)}));
  stamp_->runAction(pf::Sequence::create({pf::DelayTime::create(kStampAt), pf::Show::create()}));
  // The node holds its running action, so a strong pointer in the step would be a cycle for as
  // long as the action lives.
  std::weak_ptr<BattlefieldReportNode> weak = std::static_pointer_cast<BattlefieldReportNode>(shared_from_this());
  runAction(later(kEndAt, [weak, callback = std::move(callback)] {
    auto self = weak.lock();
    if (!self) return;
    // The banner leaves the tree first, so the callback can put up the next one in its place. The
    // locked pointer keeps this one alive until the callback returns, even if the parent was its
    // last owner.
    self->removeFromParent();
    if (callback) callback();
  }));
}

}  // namespace mj
