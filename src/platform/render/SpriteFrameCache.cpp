#include "platform/render/SpriteFrameCache.h"

#include <cstdio>

#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UpdateFolder.h"
#include "platform/render/PlaceholderImage.h"
#include "platform/render/PlistReader.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TileFace.h"

namespace pf {
namespace {

// Both getInstance() and reset() reach the cache through this one pointer. After a reset the next
// getInstance() builds an empty cache, and references obtained earlier are dangling.
std::unique_ptr<SpriteFrameCache>& instance() {
  static std::unique_ptr<SpriteFrameCache> cache;
  return cache;
}

// "{x,y}" and "{{x,y},{w,h}}": the numbers in order, whatever the braces.
std::vector<float> numbersIn(const Table& value) {
  // "{{2,3},{40,50}}" gives 2, 3, 40, 50. A value that is not a string gives an empty list, which
  // is why callers check the size before indexing.
  std::vector<float> out;
  if (!value.is_string()) return out;
  const std::string s = value.get<std::string>();
  const char* p = s.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
      char* end = nullptr;
      out.push_back(std::strtof(p, &end));
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}

// The closing slash is kept so that a file name can be appended directly; a path without a slash
// gives an empty folder.
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame record of the given format.
SpriteFramePtr frameFrom(const Table& f, int format, const TexturePtr& texture) {
  // Format 0 keeps its numbers in separate fields instead of brace strings and has no turned
  // frames here. The original size is taken without its sign, since a negative side would make
  // SpriteFrame fall back to the rectangle's size.
  if (format == 0) {
    return SpriteFrame::create(texture,
                               Rect(TableReader::fieldOr(f, "x", 0.0f), TableReader::fieldOr(f, "y", 0.0f),
                                    TableReader::fieldOr(f, "width", 0.0f), TableReader::fieldOr(f, "height", 0.0f)),
                               false,
                               Vec2(TableReader::fieldOr(f, "offsetX", 0.0f), TableReader::fieldOr(f, "offsetY", 0.0f)),
                               Size(std::abs(TableReader::fieldOr(f, "originalWidth", 0.0f)),
                                    std::abs(TableReader::fieldOr(f, "originalHeight", 0.0f))));
  }
  // Format 3 has its own key names; the other brace-string formats share one set, and a record
  // without the turned flag counts as upright.
  const bool v3 = format == 3;
  const auto rect = numbersIn(f.value(v3 ? "textureRect" : "frame", Table()));
  const auto offset = numbersIn(f.value(v3 ? "spriteOffset" : "offset", Table()));
  const auto source = numbersIn(f.value(v3 ? "spriteSourceSize" : "sourceSize", Table()));
  // Without a full rectangle there is nothing to show, and addFrames() skips the record. A missing
  // offset or source size is harmless by contrast: it becomes zero, and SpriteFrame then uses the
  // rectangle's size.
  if (rect.size() < 4) return nullptr;
  return SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                             TableReader::fieldOr(f, v3 ? "textureRotated" : "rotated", false),
                             offset.size() >= 2 ? Vec2(offset[0], offset[1]) : Vec2(),
                             source.size() >= 2 ? Size(source[0], source[1]) : Size());
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
  if (!instance()) instance() = std::make_unique<SpriteFrameCache>();
  return *instance();
}

void SpriteFrameCache::reset() { instance().reset(); }

// Returns the parsed list and sets fullPath to the file it was really read from. That may be the
// packaged copy, and the overload that derives the picture's name from fullPath then looks beside
// that copy.
std::optional<Table> SpriteFrameCache::readPlist(const std::string& plist, std::string& fullPath) const {
  fullPath = TextureCache::keyFor(plist);
  if (!FileUtils::getInstance().isFileExist(fullPath)) {
    platformLog(LogLevel::Error, "atlas not found: " + plist);
    return std::nullopt;
  }
  Result<Table> dict = PlistReader::parse(FileUtils::getInstance().getStringFromFile(fullPath));
  // The lambda captures dict by reference, so the second call below judges the packaged list if
  // one was read. Requiring "frames" to be an object is what lets addFrames() iterate over it
  // without checking.
  auto readable = [&] { return dict && TableReader::field(dict.value(), "frames").is_object(); };
  // An updated atlas list that does not read gives way to the packaged one, with the picture beside it.
  if (!readable()) {
    if (const std::string packaged = UpdateFolder::fallbackForUndecodable(fullPath); !packaged.empty()) {
      fullPath = packaged;
      dict = PlistReader::parse(FileUtils::getInstance().getStringFromFile(fullPath));
    }
  }
  if (!readable()) {
    // A list that parsed but has no "frames" object carries no error text, so the log line then
    // ends after the name.
    const std::string error = dict ? "" : dict.error();
    platformLog(LogLevel::Error, "atlas not readable: " + plist + (error.empty() ? "" : " (" + error + ")"));
    return std::nullopt;
  }
  return std::move(dict).value();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  std::string full;
  auto dict = readPlist(plist, full);
  if (!dict) return false;
  std::string image;
  if (auto meta = dict->find("metadata"); meta != dict->end() && meta->is_object())
    image = meta->value("textureFileName", meta->value("realTextureFileName", std::string()));
  // For "ui/a.plist" without a texture name this gives "ui/a.png"; with the name "b.png" it gives
  // "ui/b.png", because names in the metadata are relative to the list's folder.
  image = image.empty() ? full.substr(0, full.rfind('.')) + ".png" : folderOf(full) + image;
  return addFrames(*dict, full, TextureCache::getInstance().addImage(image));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  std::string full;
  auto dict = readPlist(plist, full);
  // The texture name is used as the caller gave it, not relative to the list. If the list cannot
  // be read, the && keeps the image from being loaded.
  return dict && addFrames(*dict, full, TextureCache::getInstance().addImage(textureFile));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const TexturePtr& texture) {
  std::string full;
  auto dict = readPlist(plist, full);
  return dict && addFrames(*dict, full, texture);
}

bool SpriteFrameCache::addFrames(const Table& dict, const std::string& fullPath, const TexturePtr& texture) {
  // Rectangles cut from a placeholder would show pieces of it; without the image every frame of the
  // atlas stays missing and shows its own placeholder (or tile face) by name.
  if (!texture || texture->isPlaceholder()) return false;
  int format = 0;
  if (auto meta = dict.find("metadata"); meta != dict.end() && meta->is_object())
    format = meta->value("format", 0);
  // Loading the same list again reuses its record: frames of the same name are replaced and others
  // stay.
  AtlasFrames& atlas = framesOfFile_[fullPath];
  // The counter grows with every load, so a larger number means a later one. Loading an atlas
  // again makes it the latest.
  atlas.loaded = ++loads_;
  for (const auto& [name, f] : dict["frames"].items()) {
    if (!f.is_object()) continue;
    SpriteFramePtr frame = frameFrom(f, format, texture);
    if (!frame) continue;
    // Both maps must hold the same pointer, since removeSpriteFramesFromFile() compares pointers
    // to see whether the name still shows this atlas's frame.
    frames_[name] = atlas.frames[name] = frame;
    if (format == 3 && f.contains("aliases") && f["aliases"].is_array())
      for (const auto& alias : f["aliases"])
        if (alias.is_string()) frames_[alias.get<std::string>()] = atlas.frames[alias.get<std::string>()] = frame;
  }
  return true;
}

// addFrames() creates the record after it has accepted the texture, so an atlas whose image was
// missing does not count as loaded.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return framesOfFile_.count(TextureCache::keyFor(plist)) > 0;
}

void SpriteFrameCache::addSpriteFrame(const SpriteFramePtr& frame, const std::string& name) { frames_[name] = frame; }

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  const auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name) {
  if (auto frame = getSpriteFrameByName(name)) return frame;
  if (auto it = standIns_.find(name); it != standIns_.end()) return it->second;
  platformLog(LogLevel::Error, "sprite frame not found: " + name);
  // 0 means the name is not a tile face, which selects the general placeholder image.
  const int tile = TileFace::tileIdForFrameName(name);
  auto texture = Texture::create(tile ? TileFace::create(tile) : PlaceholderImage::create(name), name, true);
  return standIns_[name] = SpriteFrame::createWithTexture(texture);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

SpriteFramePtr SpriteFrameCache::frameOfOtherAtlas(const std::string& name, const std::string& except) const {
  SpriteFramePtr found;
  unsigned long latest = 0;
  for (const auto& [file, atlas] : framesOfFile_) {
    // The map is ordered by path, not by load, so the search goes through all records. With
    // matching atlases numbered 1 and 3, the frame of 3 wins in whichever order they come.
    if (file == except || atlas.loaded < latest) continue;
    if (const auto it = atlas.frames.find(name); it != atlas.frames.end()) {
      found = it->second;
      latest = atlas.loaded;
    }
  }
  return found;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  const auto it = framesOfFile_.find(TextureCache::keyFor(plist));
  if (it == framesOfFile_.end()) return;
  for (const auto& [name, frame] : it->second.frames) {
    const auto shown = frames_.find(name);
    // A name another atlas or a caller has given a frame of its own since is not this atlas's.
    if (shown == frames_.end() || shown->second != frame) continue;
    // The atlas being removed is still in framesOfFile_ at this point, so its path is passed as
    // the one to leave out; otherwise it could be its own replacement.
    if (SpriteFramePtr other = frameOfOtherAtlas(name, it->first)) shown->second = other;
    else frames_.erase(shown);
  }
  // The record goes last because the loop above reads its names and its key.
  framesOfFile_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  framesOfFile_.clear();
}

}  // namespace pf
