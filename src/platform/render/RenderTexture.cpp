/*
 * Draws nodes with a renderer of its own and copies the pixels into a texture that a child sprite
 * shows. The copy happens in end, so until then the sprite shows the previous picture. A plain
 * begin leaves the renderer's pixels as they are and drawing adds to them, while beginWithClear
 * wipes them first. Without a renderer these steps do nothing.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SdlRenderer.h"

namespace pf {

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

RenderTexturePtr RenderTexture::create(int width, int height) {
  auto rt = std::make_shared<RenderTexture>();
  // Zero or negative sizes become one pixel.
  rt->width_ = std::max(1, width);
  rt->height_ = std::max(1, height);
  rt->renderer_ = SdlRenderer::createOffscreen(rt->width_, rt->height_);
  rt->texture_ = Texture::create(Image(rt->width_, rt->height_));
  rt->sprite_ = Sprite::createWithTexture(rt->texture_);
  rt->sprite_->setAnchorPoint(Vec2());
  rt->setContentSize(Size(static_cast<float>(rt->width_), static_cast<float>(rt->height_)));
  rt->addChild(rt->sprite_);
  rt->clear(Color4B(0, 0, 0, 0));
  return rt;
}

Renderer* RenderTexture::getRenderer() { return renderer_.get(); }

void RenderTexture::begin() {}

void RenderTexture::beginWithClear(const Color4B& color) {
  if (renderer_) renderer_->beginFrame({color.r, color.g, color.b, color.a});
}

void RenderTexture::clear(const Color4B& color) {
  beginWithClear(color);
  end();
}

void RenderTexture::drawNode(Node& node) {
  if (renderer_) node.visit(*renderer_, Mat::identity());
}

void RenderTexture::end() {
  if (renderer_) texture_->update(renderer_->readPixels());
}

bool RenderTexture::saveToFile(const std::string& path) const {
  auto& files = FileUtils::getInstance();
  const std::string full = files.isAbsolutePath(path) ? path : files.getWritablePath() + path;
  // Saves the texture's picture, so anything drawn since the last end is not in the file.
  if (texture_->image().saveToFile(full)) return true;
  platformLog(LogLevel::Error, "render texture not saved: " + full);
  return false;
}

}  // namespace pf
