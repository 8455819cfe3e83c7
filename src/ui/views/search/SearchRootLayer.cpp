/*
 * Runs the search screen from the first glow to the change to the table scene. The constructor
 * lays out the scene and starts the search sound and the glow timer. reloadView reads the round's
 * players, fills their hidden heads and queues their directions; showPlayer then takes the queue
 * one head at a time, each flight's last action calling it again. When it finds the queue empty it
 * calls searchOver, which stops the sound and timer, stamps the VS picture and enters the table
 * scene. stopSearch also runs when the scene is left early.
 */
#include "ui/views/search/SearchRootLayer.h"

#include <algorithm>
#include <cmath>

#include "services/configs/PlatformConfig.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/ImageEffect.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/ui/SkewNode.h"

namespace mj {

namespace {

constexpr float kTitleAbove = 80;
constexpr float kOwnHeadAbove = 115;
constexpr float kSideOffset = 380;
constexpr float kTopBelow = 90;
constexpr float kNameOffset = 75;
constexpr float kNameAbove = 15;
constexpr int kNameZ = 10;
constexpr int kGlowZ = 20;
constexpr int kVsGlowZ = 60;
constexpr int kVsStampZ = 100;
constexpr float kDesignWidth = 1138;
constexpr float kSideFrameOffset = 62;
constexpr int kSideFrameZ = 400;
constexpr const char* kSideFrameImage = "image/scene_bg/scene_bg_tablebx.jpg";

std::string sound(const char* name) { return std::string("sound/") + name + "." + kAudioFileSuffix; }

pf::Vec2 centre() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  return {visible.width / 2, visible.height / 2};
}

// The heads' fill from a player record: avatar, area and nickname.
void fill(SearchHead& head, UserData& player) {
  const std::string defaultImage = player.getDefaultIconImage();
  // An empty default image is passed as no value at all, not as an empty name.
  head.setIconUrl(player.getSmallIconUrl(), defaultImage.empty() ? std::nullopt : std::optional(defaultImage));
  head.setArea(player.getArea());
  head.setNickname(player.getNickname());
}

}  // namespace

// Within one period the lead climbs from 0 to width and comes back; the others are set 35 points
// apart behind it, and whatever passes an end is folded back. For width 200 and t 0.25 the lead is
// 100 and the offsets are 100, 65, 30 and 5, the last folded from -5. At t 0.75 the lead is 100
// again but moving left, giving 100, 135, 170 and 195, the last folded from 205. One fold is
// enough as long as the title is at least 105 wide, three gaps.
std::array<float, 4> SearchRootLayer::glowOffsets(float t, float width) {
  const float p = std::fmod(t, kGlowPeriod) / kGlowPeriod;
  const bool forward = p <= 0.5f;
  const float lead = forward ? 2 * width * p : 2 * width * (1 - p);
  const float sign = forward ? 1 : -1;
  std::array<float, 4> offsets{};
  for (int i = 0; i < 4; ++i) {
    float offset = lead - kGlowGap * sign * static_cast<float>(i);
    if (offset > width) offset = 2 * width - offset;
    if (offset < 0) offset = -offset;
    offsets[i] = offset;
  }
  return offsets;
}

SearchRootLayer::SearchRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  const pf::Vec2 mid = centre();
  auto block = std::make_shared<BlockLayer>();
  block->color(0, 0, 0, 0);
  // Fully transparent, and above the other layers' z values, the highest of which is 400 for the
  // side frames.
  addChild(block, kBlockZ);
  addSideFrames();
  addNames();
  addMapGrid();  // under the particles that share its z
  addMapEffects();
  // The title must exist before addHeads, which parks the hidden heads on it, and before
  // searchBegin, which measures it to place the glows.
  title_ = pf::Sprite::create(ImageResConfig::SEARCH_FONTS_PNG);
  title_->setPosition(mid.x, mid.y + kTitleAbove);
  addChild(title_, kNameZ);
  addHeads();
  searchBegin();
}

void SearchRootLayer::addSideFrames() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  if (visible.width <= kDesignWidth) return;
  const pf::Vec2 mid = centre();
  for (const float side : {-1.0f, 1.0f}) {
    auto frame = pf::Sprite::create(kSideFrameImage);
    frame->setRotation(90 * side);
    // The frame centres lie 569 + 62 = 631 points from the middle; on a screen 1400 wide that is x
    // 69 and x 1331.
    frame->setPosition(mid.x + side * (kDesignWidth / 2 + kSideFrameOffset), mid.y);
    addChild(frame, kSideFrameZ);
  }
}

void SearchRootLayer::addNames() {
  const auto online = gMgr().getGameOnlineManager();
  const RoomData* room = online ? online->getRoomData() : nullptr;
  // Without an online game or a room the screen simply shows no names.
  if (!room) return;
  const pf::Vec2 mid = centre();
  const std::pair<std::string, float> images[] = {{room->getHallNameImg(), -kNameOffset}, {room->getRoomNameImg(), kNameOffset}};
  for (const auto& [image, dx] : images) {
    if (image.empty()) continue;
    // Both spellings of a frame name are accepted; the leading # is added when it is absent.
    auto sprite = pf::Sprite::create(image.starts_with("#") ? image : "#" + image);
    sprite->setPosition(mid.x + dx, mid.y + kNameAbove);
    addChild(sprite, kNameZ);
    // Kept so that searchOver can take the names away before the VS picture lands.
    names_.push_back(sprite);
  }
}

void SearchRootLayer::addMapEffects() {
  struct Layer {
    const char* map;
    const char* particle;
    float maxSize;
    int updateCount;
    const char* regions;
  };
  const Layer layers[] = {
      {"res/particle/search_china_frame.pxdata", "particle/search_blue.png", 10, 2, "search_china_bg1_side_rect"},
      {"res/particle/search_china_frame.pxdata", "particle/search_skyBlue.png", 10, 2, "search_china_bg1_side_rect"},
      {"res/particle/search_china_bg1.pxdata", "particle/search_blue.png", 15, 1, "search_china_bg1_fill_rect"},
      {"res/particle/search_china_bg1.pxdata", "particle/search_skyBlue.png", 20, 2, "search_china_bg1_fill_rect2"},
  };
  const pf::Vec2 mid = centre();
  int z = 0;
  for (const Layer& layer : layers) {
    auto effect = std::make_shared<ImageEffect>(
        pf::Table{{"fileName", layer.map},
                  {"rectList", ImageEffect::readRegionTable(std::string("res/particle/") + layer.regions + ".json")},
                  {"startParticleCount", 100},
                  {"updateCount", layer.updateCount},
                  {"particleFileName", layer.particle},
                  {"maxSize", layer.maxSize}});
    effect->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    effect->setPosition(mid);
    effect->setScale(2);
    // The effects take z 0 to 3 in table order, so later rows are drawn over earlier ones.
    addChild(effect, z++);
  }
}

void SearchRootLayer::addMapGrid() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  const pf::Vec2 mid = centre();
  auto background = pf::Sprite::create(kGridBackground);
  // Fits the picture's height to the screen; the lower bound of 1 avoids a division by zero when
  // the sprite has no height. The grid picture below uses the same scale.
  const float scale = visible.height / std::max(1.0f, background->getContentSize().height);
  background->setBlendMode(pf::BlendMode::Additive);
  background->setScale(scale);
  background->setPosition(mid);
  addChild(background, 0);

  // Each band's way is centred on the screen: it starts beyond the bottom (left) edge and turns
  // beyond the top (right) one.
  const pf::Color4B black{0, 0, 0, 255};
  // On a screen 640 high, up is 1280 - 80 = 1200 and the band starts at y -360, with its top edge
  // at -200. It turns at y 840, so it is out of sight at both ends before the slant is applied,
  // and its middle travels evenly about 320.
  const float up = 2 * visible.height - kBandThickness / 2;
  horizontalBand_ = pf::LayerColor::create(black, 2 * visible.width, kBandThickness);
  horizontalBand_->setPosition(-visible.width / 2, (visible.height - up - kBandThickness) / 2);
  horizontalBand_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::MoveBy::create(kSweepTime, pf::Vec2(0, up)), pf::MoveBy::create(kSweepTime, pf::Vec2(0, -up))})));
  verticalBand_ = pf::LayerColor::create(black, kBandThickness, 2 * visible.height);
  // The same reckoning sideways: for a width of 1138 the band travels 2116 points, from x -569 to
  // x 1547.
  const float right = 2 * visible.width - kBandThickness;
  verticalBand_->setPosition((visible.width - right - kBandThickness) / 2, -visible.height / 2);
  verticalBand_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::MoveBy::create(kSweepTime, pf::Vec2(right, 0)), pf::MoveBy::create(kSweepTime, pf::Vec2(-right, 0))})));
  // The stencil's box matches the screen and is anchored at its middle, so the bands can be placed
  // in screen coordinates and the slant is applied about the centre. The bands are twice the
  // screen's length, which leaves spare length at both ends once they are slanted.
  auto stencil = pf::SkewNode::create();
  stencil->setContentSize(visible);
  stencil->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  stencil->setPosition(mid);
  stencil->setSkewX(kSweepSkewX);
  stencil->setSkewY(kSweepSkewY);
  stencil->addChild(horizontalBand_);
  stencil->addChild(verticalBand_);

  // The grid picture is drawn just where the stencil's bands lie at that moment, so moving the
  // bands is what makes it appear and vanish.
  mapGrid_ = pf::ClippingNode::create(stencil);
  auto grid = pf::Sprite::create(kGridImage);
  grid->setOpacity(kGridOpacity);
  grid->setScale(scale);
  grid->setPosition(mid);
  mapGrid_->addChild(grid);
  addChild(mapGrid_, 0);
}

void SearchRootLayer::addHeads() {
  const pf::Vec2 mid = centre();
  auto own = SearchHead::create();
  own->setPosition(mid.x, kOwnHeadAbove);
  // Without a user record the player's own head keeps the default area and an empty name.
  if (auto user = gMgr().getUserManager()->getUserData()) fill(*own, *user);
  addChild(own, kHeadZ);
  heads_[kBottomIndex] = own;
  for (int direction : {kRightIndex, kTopIndex, kLeftIndex}) {
    auto head = SearchHead::create();
    // Visibility doubles as a marker: reloadView takes a hidden head for a player who has not been
    // shown yet.
    head->setVisible(false);
    head->setScale(0.01f);
    head->setPosition(title_->getPosition());
    addChild(head, kHeadZ);
    heads_[direction] = head;
  }
}

SearchHeadPtr SearchRootLayer::getHead(int direction) const {
  auto found = heads_.find(direction);
  return found == heads_.end() ? nullptr : found->second;
}

// On a 1138 × 640 screen the right head lands at (949, 320), the top one at (569, 550) and the
// left one at (189, 320). A direction outside these three gets the place of the player's own head.
pf::Vec2 SearchRootLayer::getTargetPosition(int direction) const {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  const pf::Vec2 mid = centre();
  if (direction == kRightIndex) return {mid.x + kSideOffset, mid.y};
  if (direction == kTopIndex) return {mid.x, visible.height - kTopBelow};
  if (direction == kLeftIndex) return {mid.x - kSideOffset, mid.y};
  return {mid.x, kOwnHeadAbove};
}

void SearchRootLayer::searchBegin() {
  // The handle is kept because stopSearch needs it to end this sound.
  if (!sound_) sound_ = gAudioMgr().playEffect(sound("search"), true);
  const float left = title_->getPositionX() - title_->getContentSize().width / 2;
  // The opacities fall from 225 to 75 in the order of glowOffsets' results, so the lead is
  // brightest and the trail fades behind it.
  for (std::uint8_t opacity : kGlowOpacities) {
    auto glow = pf::Sprite::create(ImageResConfig::SEARCH_FONTS_GROW_PNG);
    glow->setPosition(left, title_->getPositionY());
    glow->setOpacity(opacity);
    addChild(glow, kGlowZ);
    glows_.push_back(glow);
  }
  elapsed_ = 0;
  sweepTimer_ = scheduleTimer([this](float dt) { tickAnim(dt); }, kTickInterval);
}

void SearchRootLayer::tickAnim(float dt) {
  // The place follows the time passed, whatever the frame rate.
  elapsed_ += dt;
  const float width = title_->getContentSize().width;
  const float left = title_->getPositionX() - width / 2;
  const auto offsets = glowOffsets(elapsed_, width);
  // Indexing is in range because searchBegin adds one glow per opacity, four in all, matching the
  // four offsets.
  for (std::size_t i = 0; i < glows_.size(); ++i) glows_[i]->setPositionX(left + offsets[i]);
}

// May be called repeatedly: heads that are already visible or still queued are passed over, so a
// player is not queued twice. Without round data nothing happens and the search goes on.
void SearchRootLayer::reloadView() {
  auto seats = gMgr().getSeatManager();
  auto round = seats ? seats->getSeatData() : nullptr;
  if (!round) return;
  for (const auto& player : round->getPlayerDataArr()) {
    if (!player) continue;
    const int direction = player->getDirection();
    if (direction == kBottomIndex) continue;
    auto head = getHead(direction);
    if (!head || head->isVisible()) continue;
    if (std::find(queue_.begin(), queue_.end(), direction) != queue_.end()) continue;
    queue_.push_back(direction);
    fill(*head, *player);
  }
  // Reached even when this call queued nobody; with an empty queue that ends the search.
  showPlayer();
}

void SearchRootLayer::showPlayer() {
  if (queue_.empty()) {
    searchOver();
    return;
  }
  const int direction = queue_.front();
  queue_.pop_front();
  // Not null here, since reloadView queues a direction after it has found its head.
  auto head = getHead(direction);
  // The head must be shown before it grows from a hundredth of its size. Growth, two full turns
  // and the flight share the same 0.3 seconds; with the 0.1 second pause a head takes about 0.4,
  // so three heads take about 1.2 seconds.
  head->runAction(pf::Sequence::create(
      {pf::Show::create(),
       pf::Spawn::create({pf::ScaleTo::create(kFlyTime, 1), pf::RotateTo::create(kFlyTime, 720),
                          pf::MoveTo::create(kFlyTime, getTargetPosition(direction))}),
       pf::CallFunc::create([] { gAudioMgr().playEffect(sound("search_photo")); }), pf::DelayTime::create(kFlyPause),
       pf::CallFunc::create([this] { showPlayer(); })}));
}

// Called from both searchOver and the scene's exit. Clearing the handle keeps a second call from
// stopping the same sound again, and makes isSoundPlaying report false.
void SearchRootLayer::stopSearch() {
  if (sound_) gAudioMgr().stopEffect(sound_);
  sound_.reset();
  sweepTimer_.cancel();
}

void SearchRootLayer::searchOver() {
  // showPlayer can arrive here again on a later reload; the flag keeps the stamp and the scene
  // change from being started twice.
  if (over_) return;
  over_ = true;
  stopSearch();
  for (const auto& glow : glows_) glow->runAction(pf::FadeOut::create(0.1f));
  title_->runAction(pf::FadeOut::create(0.1f));
  for (const auto& name : names_) name->removeFromParent();
  names_.clear();
  const pf::Vec2 mid = centre();
  vsGlow_ = pf::Sprite::create("image/search/search_vs_grow.png");
  auto vsGlow = vsGlow_;
  vsGlow->setPosition(mid.x, mid.y + 30);
  vsGlow->setScale(0.001f);
  vsGlow->setBlendMode(pf::BlendMode::Additive);
  addChild(vsGlow, kVsGlowZ);
  vsStamp_ = pf::Sprite::create(ImageResConfig::SEARCH_VS_FONTS_PNG);
  vsStamp_->setPosition(mid);
  // Starts at twenty times its size and shrinks to 1 in a tenth of a second, so it seems to slam
  // down.
  vsStamp_->setScale(20);
  addChild(vsStamp_, kVsStampZ);
  gAudioMgr().playEffect(sound("get_goods_heavy"));
  using V = pf::Vec2;
  // Each push of 8 points is followed by its exact opposite, so the stamp ends where it began
  // after 4 × 0.06 = 0.24 seconds.
  auto shake = pf::Sequence::create({pf::MoveBy::create(0.05f, V(8, 8)), pf::MoveBy::create(0.01f, V(-8, -8)),
                                     pf::MoveBy::create(0.05f, V(-8, 8)), pf::MoveBy::create(0.01f, V(8, -8)),
                                     pf::MoveBy::create(0.05f, V(-8, -8)), pf::MoveBy::create(0.01f, V(8, 8)),
                                     pf::MoveBy::create(0.05f, V(8, -8)), pf::MoveBy::create(0.01f, V(-8, 8))});
  // Built now but started by the stamp's callback below. The scene changes about 1.3 seconds after
  // searchOver: 0.1 to land, 0.1 of rest, 0.1 for the glow to grow and 1 of delay.
  auto glowThenTable = pf::Sequence::create({pf::ScaleTo::create(0.1f, 1), pf::DelayTime::create(kTableDelay),
                                             pf::CallFunc::create([] {
                                               // With no application context the scene change is
                                               // skipped.
                                               if (AppContext* application = app()) {
                                                 application->enterScene("GameOnlineScene", std::nullopt, "", 0);
                                               }
                                             })});
  vsStamp_->runAction(pf::Sequence::create({pf::ScaleTo::create(0.1f, 1), pf::DelayTime::create(0.1f),
                                            pf::CallFunc::create([this, shake, vsGlow, glowThenTable] {
                                              vsStamp_->runAction(shake);
                                              vsGlow->runAction(glowThenTable);
                                            })}));
}

void SearchRootLayer::onExitTransitionStart() {
  // The scene may be left before searchOver has run, with the search sound and timer still going.
  stopSearch();
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
