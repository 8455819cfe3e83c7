/*
 * Plays the round-end banner as timed action sequences on its child sprites. create starts play at
 * once: the text runs a fade and a scale sequence side by side, and addStreaks adds the light
 * streaks. The fade sequence closes with end, which calls back and removes the node.
 */
#include "ui/views/game/table/SeatEndAnimateNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/AudioManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/base/TableReader.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

// Heights are offsets from the table centre, positive upwards; z stays below the text's 3.
struct Streak {
  float startDy, endDy;
  int moveTicks;
  int z;
};
constexpr Streak kStreaks[] = {{100, 210, 7, 1},   {100, 150, 5, 1},   {100, 150, 5, 1},
                               {-100, -220, 7, 1}, {-100, -150, 5, 1}, {-100, -150, 5, 2}};

}  // namespace

std::shared_ptr<SeatEndAnimateNode> SeatEndAnimateNode::create(const std::optional<std::string>& image) {
  auto node = NodeBase::create<SeatEndAnimateNode>();
  node->play(image.value_or(ImageResConfig::TABLE_FONTS_PAIJUJIESHU_PNG));
  return node;
}

void SeatEndAnimateNode::registerView() {
  ViewRegistry::registerView(kViewName, [](const ViewRegistry::Args& args) -> pf::NodePtr {
    // An image that is not a string counts as none, so the default words appear.
    const pf::Table& image = args.empty() ? pf::Table() : pf::TableReader::field(args.front(), "image");
    return create(image.is_string() ? std::optional<std::string>(image.get<std::string>()) : std::nullopt);
  });
}

void SeatEndAnimateNode::play(const std::string& image) {
  using namespace pf;
  const auto cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  textImage_ = Sprite::create(image);
  textImage_->setPosition(cx, cy);
  textImage_->setScale(5);
  textImage_->setOpacity(0);
  addChild(textImage_, 3);
  // 17 + 4 + 32 + 3 = 56 ticks, the length kEndTime states, so a changed delay needs the constant
  // changed too.
  textImage_->runAction(Sequence::create({DelayTime::create(17 * kTick), FadeIn::create(4 * kTick),
                                          DelayTime::create(32 * kTick), FadeOut::create(3 * kTick),
                                          CallFunc::create([this] { end(); })}));
  // Shrinks from 5 to 1 during the fade-in, then swells to 1.25 and is back at 1 by tick 25.
  textImage_->runAction(Sequence::create({DelayTime::create(17 * kTick), ScaleTo::create(4 * kTick, 1),
                                          ScaleTo::create(3 * kTick, 1.25f), ScaleTo::create(kTick, 1)}));
  addStreaks();
  gAudioMgr().playEffect(std::string("sound/end_paiju.") + kAudioFileSuffix);
}

void SeatEndAnimateNode::addStreaks() {
  using namespace pf;
  const auto cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  for (const Streak& streak : kStreaks) {
    auto sprite = Sprite::create(ImageResConfig::TABLE_LOSE_BG2_PNG);
    sprite->setAnchorPoint(Vec2(0.5f, 0));
    sprite->setPosition(cx, cy + streak.startDy);
    sprite->setOpacity(0);
    addChild(sprite, streak.z);
    // The fades take 10 ticks against 5 or 7 for the move, so a streak is removed at tick 34 + 10
    // = 44, before the text ends.
    sprite->runAction(Sequence::create(
        {DelayTime::create(34 * kTick),
         Spawn::create({Sequence::create({FadeIn::create(5 * kTick), FadeOut::create(5 * kTick)}),
                        MoveTo::create(streak.moveTicks * kTick, Vec2(cx, cy + streak.endDy))}),
         RemoveSelf::create()}));
  }
}

void SeatEndAnimateNode::end() {
  // The callback or the removal may drop the last other reference, so this one keeps the node
  // alive until the method returns.
  const auto keepAlive = shared_from_this();
  if (callBack_) callBack_(*this);
  removeFromParent();
}

}  // namespace mj
