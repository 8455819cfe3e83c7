#pragma once
#include <string>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DrawingParams.h"
#include "ui/uikit/extensions/WidgetParams.h"
#include "platform/engine/Animation.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// Loaders and factories every screen uses: atlases with their preferred image, the standard label,
// masked sprites, frame animations, filled shapes, and table views and input boxes from one
// parameter record.
class DisplayHelpers {
 public:
  // The atlas's image: the description's name with every "plist" replaced by "vk" when such a file
  // is found along the search paths, else replaced by "png".
  static std::string atlasImageName(const std::string& plist);
  // Adds the atlas's frames at once, or after a background load of its image with a handler.
  static void addPVRSpriteFrames(const std::string& plist, CompatDisplay::FramesLoaded handler = {});
  // Removes the atlas's frames, a frame named like its image, and the image's texture.
  static void removePVRSpriteFrames(const std::string& plist);

  static pf::LabelPtr newVKLable(const LabelParams& params);
  // The picture cut out by the mask's alpha, both anchored at their bottom-left corners; where the
  // picture does not reach, the mask shows as it is. The sprite has the mask's size.
  static pf::SpritePtr newMaskedSprite(const std::string& mask, const std::string& picture);
  // The animation cached under the name, built on first call from the frames name + pattern + ".png"
  // for the indexes begin to begin + count - 1 (the pattern holds one integer conversion such as
  // "_%02d"), reversed when asked, `time` seconds per frame. Frames missing from the atlases show
  // as placeholders.
  static pf::AnimationPtr addAnimationCache(const std::string& name, const std::string& pattern, int begin,
                                            int count, float time, bool reversed);
  // The frame name of one index: the pattern's integer conversion written with the index.
  static std::string formatFrameIndex(const std::string& pattern, int index);

  // A filled circle of 2 × radius corners around the node's origin; content size stays 0 by 0.
  static pf::DrawNodePtr newCircleNode(int radius, const DrawingParams& params = {});
  // A filled rectangle with rounded corners of radius segments each; content size is the rectangle's.
  static pf::DrawNodePtr newRoundRectNode(const pf::Rect& rect, int radius, const DrawingParams& params = {});
  // A filled rectangle with its eight corner edges cut by the given widths; no content size.
  static pf::DrawNodePtr newRectNode(const pf::Rect& rect, const RectCuts& cuts = {});
  // A table view answering through the parameters' handlers, or nothing without parameters or
  // without a cell handler (which logs a line). It shows its cells at its first reloadData.
  static pf::TableViewPtr newTableView(const std::optional<TableViewParams>& params);
  // A text input box from its parameters; the callback hears each of its events.
  static pf::EditBoxPtr newEditbox(const EditBoxParams& params);
  // Web views exist only on phones; the desktop has none, and callers test for nothing.
  static pf::NodePtr newWebView();

  // Forgets which animations were built here (tests, with AnimationCache::reset).
  static void reset();
};

}  // namespace mj
