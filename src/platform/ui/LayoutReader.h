#pragma once
#include <string>

#include "platform/base/Result.h"
#include "platform/base/Table.h"
#include "platform/ui/LayoutFile.h"

namespace pf {

class Sprite;

// Loads the layouts that views name by their editor path ("res/ccs/app/x.csb"). We keep each one
// as JSON at the same path with the extension ".json":
//   { "root": node, "timeline": { "frameRate": 60, "duration": 30,
//       "animations": [{"name": "show", "from": 0, "to": 30}],
//       "tracks": [{"node": "name or a/b", "property": "position|scale|rotation|opacity|visible|frame",
//                   "frames": [{"frame": 0, "value": ...}]}],
//       "events": [{"frame": 15, "name": "hit"}] } }
// A node: "kind" (Node, Layer, Sprite, ImageView, Text, Button, Panel, ScrollView, ListView,
// PageView, CheckBox, LoadingBar, Slider, ProjectNode) and any of name, tag, zOrder, position,
// anchor, size, scale, rotation, opacity, color, visible, touchEnabled, image (a file, or "#name"
// for an atlas frame), frame (an atlas frame), text,
// fontSize, fontName, textColor and the kind's own keys, and children. Every file is checked
// before anything is built: a wrong key or value fails with the file and the node path. The labels
// of a tree built keep within LabelPictureBudget together.
class LayoutReader {
 public:
  static std::string jsonPathFor(const std::string& csbPath);
  // The file's tree and timeline, or the reason it was refused (also logged in one line).
  static Result<LayoutFile> load(const std::string& csbPath);
  static NodePtr createNode(const std::string& csbPath);
  // A fresh timeline of the file, to run on a tree of the same file.
  static ActionTimelinePtr createTimeline(const std::string& csbPath);
  // Builds from a table already read; `file` names it in errors.
  static Result<LayoutFile> build(const Table& layout, const std::string& file);

  // A name at any depth (breadth first) or a path of names "a/b/c"; nullptr when none.
  static NodePtr findChild(const Node& root, const std::string& nameOrPath);
  // "#name" sets an atlas frame, anything else an image file.
  static void setImage(Sprite& sprite, const std::string& image);
};

}  // namespace pf
