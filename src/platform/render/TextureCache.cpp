/*
 * Keeps one shared texture per key and loads pictures either at once or through a worker. A
 * background load goes from pending_, where its future is polled by a timer, into the map, and
 * then to the callbacks that asked for it; a request for a cached picture waits in ready_ instead.
 * Workers only read and decode: the map, the placeholders and the callbacks are handled in
 * processAsyncLoads.
 */
#include "platform/render/TextureCache.h"


#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UpdateFolder.h"
#include "platform/render/PlaceholderImage.h"

namespace pf {
namespace {

// Empty until getInstance fills it and again after reset, which destroys the cache; references
// from an earlier getInstance are then invalid.
std::unique_ptr<TextureCache>& instance() {
  static std::unique_ptr<TextureCache> cache;
  return cache;
}

// Uses no state of the cache, since addImageAsync runs it on a worker. A file that cannot be read
// and one that does not decode both give nullopt.
std::optional<Image> decodeFile(const std::string& path) {
  auto bytes = FileUtils::readRegularFile(path, FileUtils::kMaxReadSize);
  if (!bytes) return std::nullopt;
  return Image::decode(bytes.value());
}

// A hot update's picture that does not decode must not hide the package's good one of that name.
std::optional<Image> decodePackagedCopy(const std::string& key) {
  const std::string packaged = UpdateFolder::fallbackForUndecodable(key);
  return packaged.empty() ? std::nullopt : decodeFile(packaged);
}

}  // namespace

TextureCache& TextureCache::getInstance() {
  if (!instance()) instance() = std::make_unique<TextureCache>();
  return *instance();
}

void TextureCache::reset() { instance().reset(); }

// Waits for the workers but runs no callbacks: those not yet delivered are dropped with the cache.
TextureCache::~TextureCache() { waitForAsyncLoads(); }

// The resolved path, or the name itself when no such file exists (checked first, since resolving a
// missing name would log a line of its own).
std::string TextureCache::keyFor(const std::string& name) {
  auto& files = FileUtils::getInstance();
  if (name.empty() || !files.isFileExist(name)) return name;
  const std::string full = files.fullPathForFilename(name);
  return full.empty() ? name : full;
}

TexturePtr TextureCache::placeholderFor(const std::string& name, const std::string& why) {
  platformLog(LogLevel::Error, why + ": " + name);
  auto tex = Texture::create(PlaceholderImage::create(name), name, true);
  textures_[name] = tex;
  return tex;
}

TexturePtr TextureCache::addImage(const std::string& name) {
  const std::string key = keyFor(name);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // A key equal to the name can also mean an existing file whose path needed no resolving, so the
  // file is checked again before the name counts as missing.
  if (key == name && (name.empty() || !FileUtils::getInstance().isFileExist(name)))
    return placeholderFor(name, "image not found");
  auto image = Image::decode(FileUtils::getInstance().getDataFromFile(key));
  if (!image) image = decodePackagedCopy(key);
  if (!image) return placeholderFor(name, "image not decoded");
  auto tex = Texture::create(std::move(*image), key);
  textures_[key] = tex;
  return tex;
}

void TextureCache::addImageAsync(const std::string& name, LoadedCallback done) {
  ensureTicking();
  const std::string key = keyFor(name);
  if (auto it = textures_.find(key); it != textures_.end()) {
    // Even a cached picture is delivered later, so done never runs inside this call.
    ready_.emplace_back(it->second, std::move(done));
    return;
  }
  for (auto& p : pending_) {
    // A second request for a file still being decoded joins the first, and one decode serves both
    // callbacks.
    if (p.key == key) {
      p.callbacks.push_back(std::move(done));
      return;
    }
  }
  Pending p;
  p.key = key;
  // The name is kept beside the key because placeholderFor logs and caches under the name.
  p.name = name;
  // The path is resolved here on the main thread; the worker only reads and decodes.
  p.image = std::async(std::launch::async, [key] { return decodeFile(key); });
  p.callbacks.push_back(std::move(done));
  pending_.push_back(std::move(p));
}

void TextureCache::waitForAsyncLoads() {
  for (auto& p : pending_) p.image.wait();
}

void TextureCache::processAsyncLoads() {
  std::vector<std::pair<TexturePtr, LoadedCallback>> deliver;
  // Callbacks are collected here and run after the loop: one that calls addImageAsync appends to
  // pending_ or ready_, which would invalidate the iterators if it ran during the walk.
  deliver.swap(ready_);
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A wait of zero seconds only asks for the state, so an unfinished decode does not hold up the
    // frame.
    if (it->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    std::optional<Image> image = it->image.get();
    if (!image) image = decodePackagedCopy(it->key);  // rare: on the main thread, which owns the search paths
    TexturePtr tex;
    // The key may have been filled while the worker ran, for instance by addImage; that texture
    // wins, so all users share one.
    if (auto cached = textures_.find(it->key); cached != textures_.end()) tex = cached->second;
    else if (image) tex = textures_[it->key] = Texture::create(std::move(*image), it->key);
    else tex = placeholderFor(it->name, "image not loaded");
    for (auto& cb : it->callbacks) deliver.emplace_back(tex, std::move(cb));
    it = pending_.erase(it);
  }
  for (auto& [tex, cb] : deliver)
    if (cb) cb(tex);
}

// Polls every frame while background loads are outstanding. The timer reaches the cache through the
// singleton, so a reset cache leaves nothing dangling behind.
void TextureCache::ensureTicking() {
  if (tick_.isActive()) return;
  tick_ = Timer::schedule(Director::getInstance().getScheduler(),
      [](float) {
        // Tests the pointer rather than calling getInstance, which would create a new cache just
        // to poll it.
        if (!instance()) return;
        instance()->processAsyncLoads();
      },
      nullptr, 0.0f);
}

void TextureCache::addTexture(const std::string& key, const TexturePtr& texture) { textures_[key] = texture; }

TexturePtr TextureCache::getTextureForKey(const std::string& name) const {
  auto it = textures_.find(keyFor(name));
  // The plain name is tried too, because addTexture stores its key unresolved and placeholderFor
  // caches under the name.
  if (it == textures_.end()) it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const TexturePtr& texture) {
  // The whole map is walked, as one texture can be stored under several keys.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second == texture) it = textures_.erase(it);
    else ++it;
  }
}

void TextureCache::removeTextureForKey(const std::string& name) {
  if (textures_.erase(keyFor(name)) == 0) textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the map's own reference; a texture waiting in ready_ has a second holder and
    // stays.
    if (it->second.use_count() == 1) it = textures_.erase(it);
    else ++it;
  }
}

// Loads under way are not cancelled: their pictures enter the map when they finish.
void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace pf
