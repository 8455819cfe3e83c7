#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Timer.h"
#include "platform/render/Texture.h"

namespace pf {

// Textures by resolved file path. A file that is missing or does not decode gives a placeholder
// (cached under the name, so the log says it once) instead of failing.
class TextureCache {
 public:
  using LoadedCallback = std::function<void(const TexturePtr&)>;

  static TextureCache& getInstance();
  static void reset();
  ~TextureCache();

  // The name is looked up through the search paths; never nothing.
  TexturePtr addImage(const std::string& name);
  // Decodes in the background; done runs on the main thread in a later frame of the scheduler.
  void addImageAsync(const std::string& name, LoadedCallback done);
  // Blocks until every background decode has finished; their callbacks still wait for the next frame.
  void waitForAsyncLoads();
  // Hands finished background loads to their callbacks (the scheduler calls it every frame).
  void processAsyncLoads();

  void addTexture(const std::string& key, const TexturePtr& texture);
  TexturePtr getTextureForKey(const std::string& name) const;
  void removeTexture(const TexturePtr& texture);
  void removeTextureForKey(const std::string& name);
  // Drops the textures that only the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }

  // The name resolved along the search paths without logging, or the name itself when no such file
  // exists: the key of everything the caches load from files.
  static std::string keyFor(const std::string& name);

 private:
  struct Pending {
    std::string key;
    std::string name;
    std::future<std::optional<Image>> image;
    std::vector<LoadedCallback> callbacks;
  };

  TexturePtr placeholderFor(const std::string& name, const std::string& why);
  void ensureTicking();

  std::map<std::string, TexturePtr> textures_;
  std::vector<Pending> pending_;
  std::vector<std::pair<TexturePtr, LoadedCallback>> ready_;
  Timer tick_;
};

}  // namespace pf
