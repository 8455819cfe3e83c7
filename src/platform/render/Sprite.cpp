/*
 * Shows one frame of a texture as a textured quad. File names, frame names, textures and
 * rectangles are all turned into a SpriteFrame and end in setSpriteFrame(), which stores it,
 * resets the content size and marks the node changed. draw() later works out the quad from that
 * frame, the flips and the content size, so those are the state the setters and the drawing share.
 */
#include "platform/render/Sprite.h"

#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace pf {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

SpritePtr Sprite::create() { return std::make_shared<Sprite>(); }

SpritePtr Sprite::create(const std::string& name) {
  // "#hero.png" looks up the frame "hero.png"; without the "#" the name goes to the texture cache
  // as a file.
  if (!name.empty() && name[0] == '#') return createWithSpriteFrameName(name.substr(1));
  return createWithTexture(TextureCache::getInstance().addImage(name));
}

SpritePtr Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(frameName));
}

SpritePtr Sprite::createWithSpriteFrame(const SpriteFramePtr& frame) {
  auto sprite = create();
  sprite->setSpriteFrame(frame);
  return sprite;
}

SpritePtr Sprite::createWithTexture(const TexturePtr& texture) {
  auto sprite = create();
  sprite->setTexture(texture);
  return sprite;
}

SpritePtr Sprite::createWithTexture(const TexturePtr& texture, const Rect& rect, bool rotated) {
  return createWithSpriteFrame(SpriteFrame::create(texture, rect, rotated));
}

void Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
  frame_ = frame;
  // This replaces any content size set before, so a stretched sprite must be given its size again
  // after a change of frame.
  setContentSize(frame ? frame->getOriginalSize() : Size());
  markChanged();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(frameName));
}

void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance().addImage(filename)); }

void Sprite::setTexture(const TexturePtr& texture) {
  setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr);
}

const TexturePtr& Sprite::getTexture() const {
  // The result is a reference, so a sprite without a frame needs an empty pointer that outlives
  // the call.
  static const TexturePtr none;
  return frame_ ? frame_->getTexture() : none;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
  setSpriteFrame(SpriteFrame::create(getTexture(), rect, rotated));
}

void Sprite::draw(Renderer& renderer, const Mat& transform) {
  if (!frame_ || !frame_->getTexture()) return;
  const Rect& rect = frame_->getRect();
  const Size& full = frame_->getOriginalSize();
  const float w = rect.size.width, h = rect.size.height;
  // A trimmed frame sits inside the untrimmed box by its offset (mirrored when flipped).
  const float ox = flippedX_ ? -frame_->getOffset().x : frame_->getOffset().x;
  const float oy = flippedY_ ? -frame_->getOffset().y : frame_->getOffset().y;
  // With a full width of 100, a trimmed width of 60 and an offset of 5, x0 is 20 + 5 = 25 and the
  // picture spans 25 to 85.
  const float x0 = (full.width - w) / 2 + ox, y0 = (full.height - h) / 2 + oy;
  // Frame points (from its top-left) for the corners bottom-left, bottom-right, top-right, top-left.
  const float fl = flippedX_ ? w : 0, fr = flippedX_ ? 0 : w;
  // Frame points count down from the top while the quad's y grows upwards, so the unflipped bottom
  // edge reads at h.
  const float fb = flippedY_ ? 0 : h, ft = flippedY_ ? h : 0;
  const Vec2 uv[4] = {frame_->uvAt(fl, fb), frame_->uvAt(fr, fb), frame_->uvAt(fr, ft), frame_->uvAt(fl, ft)};
  const Color4B c = tint();
  // A content size other than the frame's stretches the picture to it.
  const Size& box = getContentSize();
  // In the example above a content width of 200 gives sx = 2 and a quad from 50 to 170. A frame
  // without extent keeps a factor of 1 rather than dividing by zero.
  const float sx = full.width > 0 ? box.width / full.width : 1, sy = full.height > 0 ? box.height / full.height : 1;
  const float l = x0 * sx, r = (x0 + w) * sx, b = y0 * sy, t = (y0 + h) * sy;
  const RenderVertex corners[4] = {vertex(transform, l, b, uv[0].x, uv[0].y, c), vertex(transform, r, b, uv[1].x, uv[1].y, c),
                                   vertex(transform, r, t, uv[2].x, uv[2].y, c), vertex(transform, l, t, uv[3].x, uv[3].y, c)};
  renderer.drawQuad(frame_->getTexture(), corners, getBlendMode(), isGreyShaded());
}

}  // namespace pf
