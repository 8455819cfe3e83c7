#pragma once
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"

namespace pf {

class SdlRenderer;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// An off-screen picture that nodes are drawn into (through the software renderer, so it works on
// every back end), shown by its sprite and saved as PNG or JPEG.
class RenderTexture : public Node {
 public:
  static RenderTexturePtr create(int width, int height);
  ~RenderTexture() override;

  // Drawing goes between begin and end; end makes the drawn pixels the texture's.
  void begin();
  void beginWithClear(const Color4B& color);
  void clear(const Color4B& color);
  // Draws the node's visible subtree where its own position puts it (origin at the bottom left).
  void drawNode(Node& node);
  void end();

  int getPixelWidth() const { return width_; }
  int getPixelHeight() const { return height_; }
  const TexturePtr& getTexture() const { return texture_; }
  // Shows the texture in the node's box (anchored at its bottom-left corner).
  const SpritePtr& getSprite() const { return sprite_; }
  // The renderer drawn into, nothing when SDL could not make one.
  Renderer* getRenderer();
  // A ".jpg"/".jpeg" name saves JPEG, anything else PNG; a relative name lands in the writable folder.
  bool saveToFile(const std::string& path) const;

  RenderTexture();

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<SdlRenderer> renderer_;
  TexturePtr texture_;
  SpritePtr sprite_;
};

}  // namespace pf
