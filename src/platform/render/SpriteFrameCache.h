#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/render/SpriteFrame.h"

namespace pf {

// Frames by name, read from ".plist" atlases (property-list formats 0 to 3 of the usual atlas
// packer). A missing frame shown anyway becomes a placeholder frame, or a tile face drawn from the
// font when the name is a tile-face frame name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance();
  static void reset();

  // The texture is the one the file names in its metadata, else the ".png" beside it. False (one
  // log line) when the file cannot be read or its image is missing; then no frame is added.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool addSpriteFramesWithFile(const std::string& plist, const TexturePtr& texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  void addSpriteFrame(const SpriteFramePtr& frame, const std::string& name);
  // Nothing when no atlas holds the name.
  SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
  // The frame, else a stand-in (logged once per name).
  SpriteFramePtr getSpriteFrameOrPlaceholder(const std::string& name);

  void removeSpriteFrameByName(const std::string& name);
  // Removes the atlas's frames; a name that another loaded atlas also defines then shows that
  // atlas's frame (of the latest loaded), so unloading one screen's atlas never takes a shared
  // name away from another.
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();

 private:
  std::optional<Table> readPlist(const std::string& plist, std::string& fullPath) const;
  bool addFrames(const Table& dict, const std::string& fullPath, const TexturePtr& texture);

  // The frames one atlas defines, and when it was loaded (a later atlas wins a shared name).
  struct AtlasFrames {
    unsigned long loaded = 0;
    std::map<std::string, SpriteFramePtr> frames;
  };
  // The frame of the name among the loaded atlases other than `except`, of the latest loaded.
  SpriteFramePtr frameOfOtherAtlas(const std::string& name, const std::string& except) const;

  std::map<std::string, SpriteFramePtr> frames_;
  std::map<std::string, AtlasFrames> framesOfFile_;  // by the atlas's full path
  unsigned long loads_ = 0;
  std::map<std::string, SpriteFramePtr> standIns_;
};

}  // namespace pf
