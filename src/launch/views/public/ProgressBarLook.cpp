/*
 * Dresses a progress bar whose parts are looked up by name: its artwork, the movement of its
 * status icon, and its glow or fade to rest. Nothing is remembered here between calls. Running
 * actions are found again by their tags, and the caller keeps the flag that says whether the pulse
 * has started. Parts that a layout lacks are passed over.
 */
#include "launch/views/public/ProgressBarLook.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"

namespace mj::launch {
namespace {

// Separate tags let the bob and the rest be stopped one at a time, without ending other actions on
// the same node.
constexpr int kBobTag = 7301;
constexpr int kRestTag = 7302;
constexpr pf::Color3B kGreen{76, 175, 80};
constexpr pf::Color3B kRed{211, 64, 52};
// The bars' and status marks' frames.
constexpr const char* kAtlas = "res/texture/launch.plist";

// Shows the frame on an image or bar; a plain panel standing in for the art takes its colour.
void showFrame(const pf::NodePtr& node, const std::string& frame, bool stretched) {
  if (!node) return;
  if (auto image = std::dynamic_pointer_cast<pf::ImageView>(node)) {
    image->loadTexture("#" + frame);
    if (stretched) {
      image->setScale9Enabled(true);
      // The single pixel at (44, 29) is the part that stretches; the borders around it keep their
      // size when the image is resized.
      image->setCapInsets(pf::Rect(44, 29, 1, 1));
    }
  } else if (auto bar = std::dynamic_pointer_cast<pf::LoadingBar>(node)) {
    bar->loadTexture("#" + frame);
  } else if (auto panel = std::dynamic_pointer_cast<pf::Layout>(node)) {
    // A panel has no art to show, so the colour is read from the frame's name: "_red_" in it gives
    // red, anything else green. A stretched frame gets a third of each channel, so green 76, 175,
    // 80 becomes 25, 58, 26.
    const pf::Color3B colour = frame.find("_red_") != std::string::npos ? kRed : kGreen;
    panel->setBackGroundColor(stretched ? pf::Color3B{static_cast<std::uint8_t>(colour.r / 3),
                                                      static_cast<std::uint8_t>(colour.g / 3),
                                                      static_cast<std::uint8_t>(colour.b / 3)}
                                        : colour);
  }
}

}  // namespace

void ProgressBarLook::showImages(const Mediator& bar, const ProgressImages& images, bool top) {
  // Loaded before the frames below are asked for by name. setGlowing() shows a frame from its
  // caller without loading the atlas itself.
  pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlas);
  showFrame(bar.findViewByName("LoadingBar_progress"), top ? images.topBar : images.bar, false);
  showFrame(bar.findViewByName("Image_progress_Bg"), images.background, true);
  pf::NodePtr icon = bar.findViewByName("Sprite_status");
  if (!icon) return;
  // An empty icon name hides the icon and leaves its last texture in place.
  icon->setVisible(!images.icon.empty());
  if (images.icon.empty()) return;
  if (auto image = std::dynamic_pointer_cast<pf::ImageView>(icon)) image->loadTexture("#" + images.icon);
}

void ProgressBarLook::setBobbing(const Mediator& bar, bool bobbing) {
  pf::NodePtr icon = bar.findViewByName("Sprite_status");
  if (pf::NodePtr bottom = bar.findViewByName("Sprite_download_bottom")) bottom->setVisible(bobbing);
  if (!icon) return;
  // The old bob is stopped before the icon is placed; otherwise it would go on moving the icon,
  // and repeated calls would pile up bobs.
  icon->stopActionByTag(kBobTag);
  const float x = icon->getPosition().x;
  if (!bobbing) return icon->setPosition(pf::Vec2(x, kIconY));
  // The icon starts at the upper height and each round goes down to kIconY and back up, so a round
  // ends where the next begins and the loop shows no jump.
  icon->setPosition(pf::Vec2(x, kIconUpY));
  auto bob = pf::RepeatForever::create(pf::Sequence::create(
      {pf::MoveTo::create(kBobSeconds, pf::Vec2(x, kIconY)), pf::MoveTo::create(kBobSeconds, pf::Vec2(x, kIconUpY))}));
  bob->setTag(kBobTag);
  icon->runAction(bob);
}

void ProgressBarLook::setGlowing(const Mediator& bar, const std::string& glow, bool glowing, bool& pulseStarted) {
  pf::NodePtr grow = bar.findViewByName("Image_progress_grow");
  pf::NodePtr panel = bar.findViewByName("Panel_progress");
  if (grow) {
    grow->setVisible(glowing);
    if (glowing) showFrame(grow, glow, true);
    // The pulse is started once and is not stopped when the glow ends, only hidden with its node.
    // The caller must pass the same flag each time, or a second pulse would run on top of the
    // first.
    if (glowing && !pulseStarted) {
      pulseStarted = true;
      grow->runAction(pf::RepeatForever::create(pf::Sequence::create(
          {pf::FadeTo::create(kPulseSeconds, 0), pf::FadeTo::create(kPulseSeconds, 255)})));
    }
  }
  if (!panel) return;
  // Only the bar's own rest is dropped: the touch feedback runs on the same node.
  panel->stopActionByTag(kRestTag);
  // With the pending rest already dropped above, the panel returns to full opacity at once and
  // stays there.
  if (glowing) return panel->setOpacity(255);
  // The wait begins only from full opacity; a panel at another opacity is left as it is. A further
  // call during the wait has just removed the old rest, so the full kRestDelay starts over.
  if (panel->getOpacity() != 255) return;
  // The action is run by the panel itself, so a strong pointer in its callback would let the panel
  // keep itself alive.
  std::weak_ptr<pf::Node> weak = panel;
  auto rest = pf::Sequence::create({pf::DelayTime::create(kRestDelay), pf::CallFunc::create([weak] {
                                      if (auto p = weak.lock()) p->setOpacity(kRestOpacity);
                                    })});
  rest->setTag(kRestTag);
  panel->runAction(rest);
}

}  // namespace mj::launch
