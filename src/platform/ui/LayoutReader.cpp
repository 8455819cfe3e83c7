/*
 * Turns a JSON layout file into a node tree and an optional timeline. load reads and parses the
 * file and passes the table to build, which checks all nodes and the timeline, has Builder make
 * the nodes, trims label pictures to their budget, and then matches the tracks with the finished
 * tree. Because the checks run first, the building code reads most fields without testing them
 * again. Failures travel as LayoutError and become a failed Result in build. Thread-local counters
 * carry the node total and the nesting of files through the recursion that a ProjectNode starts.
 */
#include "platform/ui/LayoutReader.h"

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/base/Json.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LabelPictureBudget.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace pf {

namespace {

constexpr int kMaxNesting = 8;  // project nodes inside project nodes; deeper means a cycle
constexpr int kMaxDepth = 64;   // children inside children in one file; editor layouts stay far below
constexpr int kMaxNodes = 4096; // nodes of one tree, included files counted with it

// Thrown by fail and caught in LayoutReader::build. It does not derive from std::exception, so it
// needs the catch clause of its own there.
struct LayoutError {
  std::string message;
};

// The shape a value must have in the JSON; typeCheck holds the rule for each. Children asks only
// for a list, whose elements checkNode then visits.
enum class Type { String, Int, Number, Bool, Vec2, Rect4, Scale, Color, Byte, Children };

// Keys that a node of any kind may carry. Where a kind lists the same key, checkNode uses the type
// given here.
const std::map<std::string, Type>& commonKeys() {
  static const std::map<std::string, Type> keys = {
      {"kind", Type::String},  {"name", Type::String},     {"tag", Type::Int},      {"zOrder", Type::Int},
      {"position", Type::Vec2}, {"anchor", Type::Vec2},     {"size", Type::Vec2},    {"scale", Type::Scale},
      {"rotation", Type::Number}, {"opacity", Type::Byte},  {"color", Type::Color},  {"visible", Type::Bool},
      {"touchEnabled", Type::Bool}, {"children", Type::Children}};
  return keys;
}

// Keys each kind adds to the common ones. A kind without an entry is refused, so a new kind needs
// one here and a branch in Builder::make, which would otherwise handle it as a ProjectNode.
const std::map<std::string, std::map<std::string, Type>>& kindKeys() {
  static const std::map<std::string, Type> panel = {
      {"backgroundColor", Type::Color}, {"backgroundOpacity", Type::Byte}, {"clipping", Type::Bool}};
  // Takes base by value, so the shared panel table stays unchanged for the kinds that follow.
  auto with = [](std::map<std::string, Type> base, std::map<std::string, Type> more) {
    base.insert(more.begin(), more.end());
    return base;
  };
  static const std::map<std::string, std::map<std::string, Type>> kinds = {
      {"Node", {}},
      {"Layer", {}},
      {"Sprite", {{"image", Type::String}, {"frame", Type::String}}},
      {"ImageView", {{"image", Type::String}, {"frame", Type::String}, {"scale9", Type::Bool}, {"capInsets", Type::Rect4}}},
      {"Text", {{"text", Type::String}, {"fontSize", Type::Number}, {"fontName", Type::String}, {"textColor", Type::Color}}},
      {"Button",
       {{"normal", Type::String}, {"pressed", Type::String}, {"disabled", Type::String}, {"title", Type::String},
        {"fontSize", Type::Number}, {"fontName", Type::String}, {"textColor", Type::Color}, {"scale9", Type::Bool}}},
      {"Panel", panel},
      {"ScrollView", with(panel, {{"direction", Type::String}, {"innerSize", Type::Vec2}, {"bounce", Type::Bool}})},
      {"ListView", with(panel, {{"direction", Type::String}, {"margin", Type::Number}, {"bounce", Type::Bool}})},
      {"PageView", panel},
      {"CheckBox", {{"background", Type::String}, {"cross", Type::String}, {"selected", Type::Bool}}},
      {"LoadingBar", {{"image", Type::String}, {"percent", Type::Number}, {"direction", Type::String}}},
      {"Slider", {{"bar", Type::String}, {"progress", Type::String}, {"ball", Type::String}, {"percent", Type::Number}}},
      {"ProjectNode", {{"file", Type::String}}},
  };
  return kinds;
}

// The length must match exactly: with n = 2, [1, 2] passes and [1, 2, 3] does not.
bool isNumberArray(const Table& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (const auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

// An empty result from asWhole fails too; 0 and 255 pass, -1 and 256 do not.
bool isByte(const Table& v) {
  const std::optional<int> n = TableReader::asWhole(v);
  return n && *n >= 0 && *n <= 255;
}

// Returns an empty string for a fitting value, otherwise the end of a sentence that checkNode puts
// after the quoted key, as in "tag" must be a whole number.
std::string typeCheck(const Table& v, Type type) {
  switch (type) {
    case Type::String: return v.is_string() ? "" : "must be text";
    case Type::Int: return TableReader::asWhole(v) ? "" : "must be a whole number";
    case Type::Number: return v.is_number() ? "" : "must be a number";
    case Type::Bool: return v.is_boolean() ? "" : "must be true or false";
    case Type::Vec2: return isNumberArray(v, 2) ? "" : "must be two numbers";
    case Type::Rect4: return isNumberArray(v, 4) ? "" : "must be four numbers";
    case Type::Scale: return v.is_number() || isNumberArray(v, 2) ? "" : "must be a number or two numbers";
    case Type::Byte: return isByte(v) ? "" : "must be a whole number from 0 to 255";
    case Type::Color: {
      if (v.is_array() && v.size() == 3 && isByte(v[0]) && isByte(v[1]) && isByte(v[2])) return "";
      // Seven characters are the '#' and six hex digits; the search starts at index 1 to step over
      // the '#'. "#ff8000" passes and "#f80" does not. color() parses the digits without a test of
      // its own and depends on this.
      if (v.is_string() && v.get<std::string>().size() == 7 && v.get<std::string>()[0] == '#' &&
          v.get<std::string>().find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        return "";
      return "must be \"#rrggbb\" or three whole numbers from 0 to 255";
    }
    case Type::Children: return v.is_array() ? "" : "must be a list of nodes";
  }
  return "";
}

// Being [[noreturn]] lets callers use a value right after a failed test has been ruled out, and
// lets directionOf end here without a return.
[[noreturn]] void fail(const std::string& file, const std::string& path, const std::string& message) {
  throw LayoutError{file + ": " + path + ": " + message};
}

// An empty name gives the fallback as well, so it leaves no blank step in a path.
std::string nameOr(const Table& node, std::string fallback) {
  std::string name = TableReader::fieldOr(node, "name", "");
  return name.empty() ? fallback : name;
}

// Where a node sits in its file ("root/panel/children[2]"). The text is made only for an error
// message, so neither a deep nor a wide file copies its paths.
struct NodePath {
  // Points at the caller's NodePath, null for the root. A path is therefore valid only while the
  // call that holds its parent is still running.
  const NodePath* parent;
  const Table& node;
  // Place among the parent's children, shown only when the node has no name.
  std::size_t index;
  // The root has depth 1, so a node at depth 64 still passes kMaxDepth and one at 65 fails.
  int depth;

  NodePath child(const Table& c, std::size_t i) const { return {this, c, i, depth + 1}; }
  std::string str() const {
    if (!parent) return nameOr(node, "root");
    return parent->str() + "/" + nameOr(node, "children[" + std::to_string(index) + "]");
  }
};

// Nodes counted so far in the tree under construction, shared by the files it includes; the
// outermost build starts the count.
thread_local int treeNodes = 0;
// Number of TreeCount objects alive on this thread, above one while a ProjectNode's file is built
// inside another.
thread_local int builds = 0;

// Lives as long as one LayoutReader::build call. Only the outermost resets the total, so included
// files add to it: an outer file of 3000 nodes that includes one of 1500 is refused at the inner
// file's 1097th node, the 4097th in all.
struct TreeCount {
  TreeCount() {
    if (builds++ == 0) treeNodes = 0;
  }
  ~TreeCount() { --builds; }
  // A copy would lower builds once more than it was raised, and a later build could then miss its
  // reset.
  TreeCount(const TreeCount&) = delete;
  TreeCount& operator=(const TreeCount&) = delete;
};

// Checks a node and its subtree before anything is made from them. Depth and count come first so
// that the recursion ends at the limits. The object test must precede any reading of keys, and the
// kind must be known before its keys can be judged.
void checkNode(const Table& node, const std::string& file, const NodePath& path) {
  if (path.depth > kMaxDepth) fail(file, path.str(), "children nested deeper than " + std::to_string(kMaxDepth));
  if (++treeNodes > kMaxNodes) fail(file, path.str(), "more than " + std::to_string(kMaxNodes) + " nodes");
  if (!node.is_object()) fail(file, path.str(), "a node must be an object");
  if (!node.contains("kind") || !node["kind"].is_string()) fail(file, path.str(), "\"kind\" is missing");
  const std::string& kind = node["kind"].get_ref<const std::string&>();
  auto k = kindKeys().find(kind);
  if (k == kindKeys().end()) fail(file, path.str(), "unknown kind \"" + kind + "\"");
  for (const auto& [key, value] : node.items()) {
    auto c = commonKeys().find(key);
    auto own = k->second.find(key);
    if (c == commonKeys().end() && own == k->second.end())
      fail(file, path.str(), "unknown key \"" + key + "\" for a " + kind);
    const std::string problem = typeCheck(value, c != commonKeys().end() ? c->second : own->second);
    if (!problem.empty()) fail(file, path.str(), "\"" + key + "\" " + problem);
  }
  // Besides "kind" this is the only key a node must have; other absent keys fall back to a default
  // or leave the node's own setting.
  if (kind == "ProjectNode" && !node.contains("file")) fail(file, path.str(), "a ProjectNode needs \"file\"");
  if (!node.contains("children")) return;
  const Table& children = node["children"];
  for (std::size_t i = 0; i < children.size(); ++i) {
    const NodePath p = path.child(children[i], i);
    checkNode(children[i], file, p);
    // The call above has shown that the child is an object with a kind, so this lookup must stay
    // behind it. Builder::addChildren casts pages to Layout without a test and depends on this
    // rule.
    if (kind == "PageView" && children[i]["kind"] != "Panel") fail(file, p.str(), "the pages of a PageView are Panels");
  }
}

// Makes the key mandatory: an empty optional from wholeField and a negative number both end in
// fail, so a caller gets 0 or more.
int integerOf(const Table& v, const char* key, const std::string& file, const std::string& path) {
  const std::optional<int> n = TableReader::wholeField(v, key);
  if (!n || *n < 0) fail(file, path, std::string("\"") + key + "\" must be a whole number, 0 or more");
  return *n;
}

// Checks only the timeline's own form. Whether its tracks name existing nodes can be told once the
// tree is built, which is the work of checkTrackNodes.
void checkTimeline(const Table& t, const std::string& file) {
  const std::string path = "timeline";
  if (!t.is_object()) fail(file, path, "must be an object");
  // This loop also proves that the three lists are arrays, which the index loops below take for
  // granted.
  for (const auto& [key, value] : t.items()) {
    if (key == "frameRate") {
      if (!value.is_number() || value.get<double>() <= 0) fail(file, path, "\"frameRate\" must be above 0");
    } else if (key == "duration") {
      // Called for its check alone; the value is read again in makeTimeline.
      integerOf(t, "duration", file, path);
    } else if (key == "animations" || key == "tracks" || key == "events") {
      if (!value.is_array()) fail(file, path, "\"" + key + "\" must be a list");
    } else {
      fail(file, path, "unknown key \"" + key + "\"");
    }
  }
  // contains is asked before the list is indexed, since operator[] on a const table needs the key
  // to exist. Without the key the loop makes no pass.
  for (std::size_t i = 0; t.contains("animations") && i < t["animations"].size(); ++i) {
    const Table& a = t["animations"][i];
    const std::string p = path + "/animations[" + std::to_string(i) + "]";
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) fail(file, p, "\"name\" is missing");
    // An animation of a single frame, from 5 to 5, is allowed; from 6 to 5 is not.
    if (integerOf(a, "from", file, p) > integerOf(a, "to", file, p)) fail(file, p, "\"from\" is after \"to\"");
  }
  for (std::size_t i = 0; t.contains("events") && i < t["events"].size(); ++i) {
    const Table& e = t["events"][i];
    const std::string p = path + "/events[" + std::to_string(i) + "]";
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) fail(file, p, "\"name\" is missing");
    integerOf(e, "frame", file, p);
  }
  for (std::size_t i = 0; t.contains("tracks") && i < t["tracks"].size(); ++i) {
    const Table& tr = t["tracks"][i];
    const std::string p = path + "/tracks[" + std::to_string(i) + "]";
    ActionTimeline::Property property;
    if (!tr.is_object() || !tr.contains("node") || !tr["node"].is_string()) fail(file, p, "\"node\" is missing");
    // propertyFromName both tests the name and fills property. The frames below read property,
    // which is set by then because fail does not return.
    if (!tr.contains("property") || !tr["property"].is_string() ||
        !ActionTimeline::propertyFromName(tr["property"].get<std::string>(), &property))
      fail(file, p, "\"property\" must be position, scale, rotation, opacity, visible or frame");
    if (!tr.contains("frames") || !tr["frames"].is_array()) fail(file, p, "\"frames\" must be a list");
    for (std::size_t k = 0; k < tr["frames"].size(); ++k) {
      const Table& f = tr["frames"][k];
      const std::string fp = p + "/frames[" + std::to_string(k) + "]";
      if (!f.is_object() || !f.contains("value")) fail(file, fp, "\"value\" is missing");
      integerOf(f, "frame", file, fp);
      const Table& v = f["value"];
      using P = ActionTimeline::Property;
      // The property decides the form of each value: scale takes 2 or [2, 2], position only a
      // pair, opacity 0 to 255. The last branch covers the remaining property, rotation, with any
      // number.
      const bool ok = property == P::Position   ? isNumberArray(v, 2)
                      : property == P::Scale    ? v.is_number() || isNumberArray(v, 2)
                      : property == P::Visible  ? v.is_boolean()
                      : property == P::Frame    ? v.is_string()
                      : property == P::Opacity  ? isByte(v)
                                                : v.is_number();
      if (!ok) fail(file, fp, "\"value\" does not suit the property " + tr["property"].get<std::string>());
    }
  }
}

// Indexes without a test, as typeCheck has already required exactly two numbers.
Vec2 vec2(const Table& v) { return Vec2(v[0].get<float>(), v[1].get<float>()); }

// Reads the two forms that typeCheck admits. "#ff8000" becomes 0xff8000, and the shifts by 16 and
// 8 and the masks take out 255, 128 and 0.
Color3B color(const Table& v) {
  if (v.is_array()) return Color3B(v[0].get<int>(), v[1].get<int>(), v[2].get<int>());
  const unsigned long c = std::stoul(v.get<std::string>().substr(1), nullptr, 16);
  return Color3B((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// "image" names a file (or "#frame"); "frame" names an atlas frame.
std::string imageOf(const Table& node) {
  // With both keys present "frame" wins. The '#' put in front is the mark that setImage looks for:
  // a frame "coin" becomes "#coin".
  return node.contains("frame") ? "#" + TableReader::fieldOr(node, "frame", "")
                                : TableReader::fieldOr(node, "image", "");
}

// A missing or empty direction means vertical. checkNode knows only that the value is text, so a
// wrong word is found here, while the tree is already being built; the exception then abandons
// that tree.
ScrollDirection directionOf(const Table& node, const std::string& file, const NodePath& path) {
  const std::string d = TableReader::fieldOr(node, "direction", "");
  if (d.empty() || d == "vertical") return ScrollDirection::Vertical;
  if (d == "horizontal") return ScrollDirection::Horizontal;
  if (d == "both") return ScrollDirection::Both;
  if (d == "none") return ScrollDirection::None;
  fail(file, path.str(), "\"direction\" must be vertical, horizontal, both or none");
}

// Also serves the scroll, list and page views, which are passed as Layouts. On a plain Panel only
// a colour turns the fill on, so "backgroundOpacity" alone draws nothing.
void applyPanel(Layout& panel, const Table& node) {
  if (node.contains("backgroundColor")) {
    panel.setBackGroundColorType(BackGroundColorType::Solid);
    panel.setBackGroundColor(color(node["backgroundColor"]));
  }
  if (node.contains("backgroundOpacity")) panel.setBackGroundColorOpacity(node["backgroundOpacity"].get<std::uint8_t>());
  if (node.contains("clipping")) panel.setClippingEnabled(node["clipping"].get<bool>());
}

// Makes the nodes of one file, once checkNode has accepted them. Each ProjectNode inside leads
// through LayoutReader::load to another Builder with a higher depth.
class Builder {
 public:
  Builder(std::string file, int depth) : file_(std::move(file)), depth_(depth) {}

  NodePtr build(const Table& node, const NodePath& path) {
    const std::string& kind = node["kind"].get_ref<const std::string&>();
    NodePtr made = make(kind, node, path);
    // Common keys come after make so that they override what it set; for a ProjectNode they
    // override the included file's root. Children come last and recurse through build.
    applyCommon(*made, node);
    addChildren(made, kind, node, path);
    return made;
  }

 private:
  // Kinds are compared one after another, and what matches none reaches the ProjectNode part at
  // the end. That works because checkNode has refused unknown kinds.
  NodePtr make(const std::string& kind, const Table& node, const NodePath& path) {
    if (kind == "Node") return Node::create();
    if (kind == "Layer") {
      auto layer = Node::create();
      // A Layer starts at the window's size; a "size" key replaces it in applyCommon.
      layer->setContentSize(Director::getInstance().getWinSize());
      return layer;
    }
    if (kind == "Sprite") {
      auto sprite = Sprite::create();
      LayoutReader::setImage(*sprite, imageOf(node));
      return sprite;
    }
    if (kind == "ImageView") {
      auto image = ImageView::create();
      if (node.contains("scale9")) image->setScale9Enabled(node["scale9"].get<bool>());
      if (node.contains("capInsets")) {
        const Table& r = node["capInsets"];
        image->setCapInsets(Rect(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()));
      }
      // An ImageView understands the '#' mark itself, so imageOf's text goes in unchanged and
      // setImage is not needed.
      image->loadTexture(imageOf(node));
      return image;
    }
    if (kind == "Text") {
      // A Text without "fontSize" gets 24, whereas a Button below keeps its own default.
      auto t = Text::create(TableReader::fieldOr(node, "text", ""), TableReader::fieldOr(node, "fontName", ""),
                            node.value("fontSize", 24.0f));
      if (node.contains("textColor")) t->setTextColor(Color4B(color(node["textColor"]), 255));
      return t;
    }
    if (kind == "Button") {
      auto b = Button::create(TableReader::fieldOr(node, "normal", ""), TableReader::fieldOr(node, "pressed", ""),
                              TableReader::fieldOr(node, "disabled", ""));
      if (node.contains("scale9")) b->setScale9Enabled(node["scale9"].get<bool>());
      // The font and colour of the title are set only when given, but the title text is set in any
      // case, as empty text if the key is absent.
      if (node.contains("fontName")) b->setTitleFontName(TableReader::fieldOr(node, "fontName", ""));
      if (node.contains("fontSize")) b->setTitleFontSize(node["fontSize"].get<float>());
      if (node.contains("textColor")) b->setTitleColor(color(node["textColor"]));
      b->setTitleText(TableReader::fieldOr(node, "title", ""));
      return b;
    }
    if (kind == "Panel") {
      auto panel = Layout::create();
      applyPanel(*panel, node);
      return panel;
    }
    if (kind == "ScrollView" || kind == "ListView" || kind == "PageView") {
      // The conversions give the branches of the conditional pointer types that can meet in
      // ScrollViewPtr.
      ScrollViewPtr view = kind == "ScrollView" ? ScrollView::create()
                           : kind == "ListView" ? ListViewPtr(ListView::create())
                                                : ScrollViewPtr(PageView::create());
      applyPanel(*view, node);
      // A PageView has no "direction" key. Without this test directionOf would return its default
      // and force vertical on it.
      if (kind != "PageView") view->setDirection(directionOf(node, file_, path));
      if (node.contains("bounce")) view->setBounceEnabled(node["bounce"].get<bool>());
      if (auto list = std::dynamic_pointer_cast<ListView>(view); list && node.contains("margin"))
        list->setItemsMargin(node["margin"].get<float>());
      return view;
    }
    if (kind == "CheckBox") {
      auto box =
          CheckBox::create(TableReader::fieldOr(node, "background", ""), TableReader::fieldOr(node, "cross", ""));
      box->setSelected(node.value("selected", false));
      return box;
    }
    if (kind == "LoadingBar") {
      // A bar without "percent" is full, at 100; a slider starts at 0.
      auto bar = LoadingBar::create(TableReader::fieldOr(node, "image", ""), node.value("percent", 100.0f));
      const std::string d = TableReader::fieldOr(node, "direction", "");
      // These words differ from those of directionOf, so the check is made here; no direction
      // means left.
      if (!d.empty() && d != "left" && d != "right") fail(file_, path.str(), "\"direction\" must be left or right");
      bar->setDirection(d == "right" ? LoadingBarDirection::Right : LoadingBarDirection::Left);
      return bar;
    }
    if (kind == "Slider") {
      auto slider = Slider::create(TableReader::fieldOr(node, "bar", ""), TableReader::fieldOr(node, "progress", ""),
                                   TableReader::fieldOr(node, "ball", ""));
      slider->setPercent(node.value("percent", 0.0f));
      return slider;
    }
    // ProjectNode: another layout file placed here.
    if (depth_ >= kMaxNesting) fail(file_, path.str(), "project nodes nested too deep (a file that includes itself?)");
    // load gives the included file its own path, checks and nesting level. With the top file at
    // level 1, the eighth file of a chain is still built but may not hold a ProjectNode. Only the
    // root is used here; a timeline in the included file is made and dropped.
    const std::string nested = TableReader::fieldOr(node, "file", "");
    const Result<LayoutFile> inner = LayoutReader::load(nested);
    // The inner load has logged its own error. Wrapping it here adds the place in this file, so
    // the outer message tells the whole chain of files.
    if (!inner) fail(file_, path.str(), "project file " + nested + " failed: " + inner.error());
    return inner.value().root;
  }

  // An absent key leaves what make set or, for a ProjectNode, what the included root already has.
  void applyCommon(Node& n, const Table& node) {
    if (node.contains("name")) n.setName(TableReader::fieldOr(node, "name", ""));
    if (node.contains("tag")) n.setTag(node["tag"].get<int>());
    if (node.contains("zOrder")) n.setLocalZOrder(node["zOrder"].get<int>());
    if (node.contains("size")) {
      const Vec2 s = vec2(node["size"]);
      n.setContentSize(Size(s.x, s.y));
    }
    if (node.contains("anchor")) n.setAnchorPoint(vec2(node["anchor"]));
    if (node.contains("position")) n.setPosition(vec2(node["position"]));
    if (node.contains("scale")) {
      const Table& s = node["scale"];
      // A single number applies to both axes, so 2 acts like [2, 2].
      n.setScaleX(s.is_number() ? s.get<float>() : s[0].get<float>());
      n.setScaleY(s.is_number() ? s.get<float>() : s[1].get<float>());
    }
    if (node.contains("rotation")) n.setRotation(node["rotation"].get<float>());
    if (node.contains("opacity")) n.setOpacity(node["opacity"].get<std::uint8_t>());
    if (node.contains("color")) n.setColor(color(node["color"]));
    if (node.contains("visible")) n.setVisible(node["visible"].get<bool>());
    // The key is accepted for every kind, but on a node that is no Widget it has no effect.
    if (node.contains("touchEnabled"))
      if (auto* w = dynamic_cast<Widget*>(&n)) w->setTouchEnabled(node["touchEnabled"].get<bool>());
  }

  void addChildren(const NodePtr& parent, const std::string& kind, const Table& node, const NodePath& path) {
    if (!node.contains("children")) return;
    const Table& children = node["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
      NodePtr child = build(children[i], path.child(children[i], i));
      // The parent's type decides, not kind: under a ProjectNode the parent is the included file's
      // root, which may itself be a list. Ordinary parents get the z-order and tag that
      // applyCommon has just set on the child.
      if (auto list = std::dynamic_pointer_cast<ListView>(parent)) list->pushBackCustomItem(child);
      else if (auto pages = std::dynamic_pointer_cast<PageView>(parent))
        pages->addPage(std::static_pointer_cast<Layout>(child));
      else parent->addChild(child, child->getLocalZOrder(), child->getTag());
    }
    // The cast needs no test, because make creates a ScrollView for this kind. The jump follows
    // the resize since the top depends on the inner size.
    if (kind == "ScrollView" && node.contains("innerSize")) {
      const Vec2 s = vec2(node["innerSize"]);
      auto view = std::static_pointer_cast<ScrollView>(parent);
      view->setInnerContainerSize(Size(s.x, s.y));
      view->jumpToTop();
    }
  }

  std::string file_;
  // Value of nesting when this file's build began, compared with kMaxNesting before another file
  // is included.
  int depth_;
};

// Relies on checkTimeline for the presence and form of the fields it reads. Without "frameRate"
// the timeline runs at 60.
ActionTimelinePtr makeTimeline(const Table& t) {
  auto timeline = ActionTimeline::create();
  timeline->setFrameRate(t.value("frameRate", 60.0f));
  // Latest frame named by an event or a track; animation ranges do not count. An event at 10 and
  // track frames up to 45 give 45.
  int last = 0;
  for (const auto& a : TableReader::field(t, "animations"))
    timeline->addAnimationInfo({a["name"].get<std::string>(), a["from"].get<int>(), a["to"].get<int>()});
  for (const auto& e : TableReader::field(t, "events")) {
    timeline->addFrameEvent(e["frame"].get<int>(), e["name"].get<std::string>());
    last = std::max(last, e["frame"].get<int>());
  }
  for (const auto& tr : TableReader::field(t, "tracks")) {
    ActionTimeline::Track track;
    track.node = tr["node"].get<std::string>();
    // The result can be ignored, as checkTimeline has refused names that are not properties.
    ActionTimeline::propertyFromName(tr["property"].get<std::string>(), &track.property);
    for (const auto& f : tr["frames"]) {
      track.frames.push_back({f["frame"].get<int>(), f["value"]});
      last = std::max(last, f["frame"].get<int>());
    }
    timeline->addTrack(std::move(track));
  }
  // A duration given in the file wins, even when it is shorter than last.
  timeline->setDuration(t.value("duration", last));
  return timeline;
}

// The first node of each name in the order findChild searches (breadth first), so that checking
// many tracks against many nodes is one walk.
std::map<std::string, const Node*> firstByName(const Node& root) {
  std::map<std::string, const Node*> found;
  // The root is only the starting point and gets no entry of its own, just as findChild does not
  // return it.
  std::deque<const Node*> queue{&root};
  while (!queue.empty()) {
    const Node* n = queue.front();
    queue.pop_front();
    for (const auto& child : n->getChildren()) {
      // emplace leaves an existing entry alone, so the node met first keeps the name. The pointers
      // are borrowed from the tree.
      found.emplace(child->getName(), child.get());
      queue.push_back(child.get());
    }
  }
  return found;
}

// Each name or path is looked up once: plain names in one walk of the tree, paths one by one.
void checkTrackNodes(const Table& timeline, const Node& root, const std::string& file) {
  const Table& tracks = TableReader::field(timeline, "tracks");
  // Filled at the first plain name, so a timeline whose tracks use only paths costs no walk here.
  std::optional<std::map<std::string, const Node*>> names;
  std::map<std::string, bool> known;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string& node = tracks[i]["node"].get_ref<const std::string&>();
    // A track with an empty name is neither looked up nor refused.
    if (node.empty()) continue;
    // fresh is true the first time a name appears. A repeated name skips both lookups and goes to
    // the test below with the stored answer, so ten tracks on one node cost one search.
    auto [at, fresh] = known.emplace(node, false);
    if (fresh && node.find('/') != std::string::npos) {
      at->second = LayoutReader::findChild(root, node) != nullptr;
    } else if (fresh) {
      if (!names) names = firstByName(root);
      at->second = names->count(node) > 0;
    }
    if (!at->second) fail(file, "timeline/tracks[" + std::to_string(i) + "]", "no node named \"" + node + "\"");
  }
}

// Number of load calls now inside build on this thread. It is separate from builds, which governs
// the node count.
thread_local int nesting = 0;

}  // namespace

// Replaces the extension: "ui/menu.csb" becomes "ui/menu.json". A dot before the last slash
// belongs to a folder, so "ui.v2/menu" becomes "ui.v2/menu.json".
std::string LayoutReader::jsonPathFor(const std::string& csbPath) {
  const std::size_t dot = csbPath.rfind('.');
  const std::size_t slash = csbPath.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return csbPath + ".json";
  return csbPath.substr(0, dot) + ".json";
}

// Every failure, a refused file or one the building itself meets (memory, a value out of reach),
// ends here as the reader's error naming the file.
Result<LayoutFile> LayoutReader::build(const Table& layout, const std::string& file) {
  // Has to outlive the Builder call below, or a nested build would start the node count afresh.
  const TreeCount count;
  LayoutFile result;
  std::string message;
  try {
    if (!layout.is_object() || !layout.contains("root")) fail(file, "(file)", "\"root\" is missing");
    for (const auto& [key, value] : layout.items())
      if (key != "root" && key != "timeline" && key != "version") fail(file, "(file)", "unknown key \"" + key + "\"");
    const NodePath rootPath{nullptr, layout["root"], 0, 1};
    checkNode(layout["root"], file, rootPath);
    if (layout.contains("timeline")) checkTimeline(layout["timeline"], file);
    result.root = Builder(file, nesting).build(layout["root"], rootPath);
    // Runs on the finished tree. An included file has had its own pass already, and its labels
    // count again here with those of the whole.
    LabelPictureBudget::apply(*result.root, file);
    result.file = file;
    if (layout.contains("timeline")) {
      // Follows the building because track names are matched with real nodes, those of included
      // files among them.
      checkTrackNodes(layout["timeline"], *result.root, file);
      result.timeline = makeTimeline(layout["timeline"]);
    }
  } catch (const LayoutError& e) {
    message = e.message;
  } catch (const std::exception& e) {
    // A standard exception does not know the layout, so the file name is added here; a LayoutError
    // already carries it.
    message = file + ": could not be built: " + e.what();
  }
  // An empty message stands for success, since both handlers leave text in it. On failure the
  // partly filled result is dropped.
  if (message.empty()) return Result<LayoutFile>::success(std::move(result));
  platformLog(LogLevel::Error, "layout file rejected: " + message);
  return Result<LayoutFile>::failure(message);
}

// Reports a missing file or bad JSON itself. Errors from build are logged there, so its result is
// returned as it is.
Result<LayoutFile> LayoutReader::load(const std::string& csbPath) {
  const std::string file = jsonPathFor(csbPath);
  auto bytes = FileUtils::getInstance().readFile(file);
  auto failWith = [&](const std::string& message) {
    platformLog(LogLevel::Error, "layout file rejected: " + message);
    return Result<LayoutFile>::failure(message);
  };
  if (!bytes) return failWith(file + ": not found");
  Result<Table> read = readJson(*bytes);
  if (!read) return failWith(file + ": not valid JSON: " + read.error());
  // A reference into read, which therefore has to stay alive until build returns.
  const Table& layout = read.value();
  // Raised before build, which hands the value to its Builder. build turns layout errors and
  // standard exceptions into a Result, so after those the count is lowered again.
  ++nesting;
  Result<LayoutFile> result = build(layout, file);
  --nesting;
  return result;
}

// A failed load yields an empty LayoutFile, hence nullptr. A timeline in the file is built and
// dropped.
NodePtr LayoutReader::createNode(const std::string& csbPath) { return load(csbPath).valueOr({}).root; }

// Loads the whole file, nodes included. A good file without a timeline gives an empty one; only a
// failed load gives nullptr.
ActionTimelinePtr LayoutReader::createTimeline(const std::string& csbPath) {
  LayoutFile f = load(csbPath).valueOr({});
  return f.timeline ? f.timeline : (f.root ? ActionTimeline::create() : nullptr);
}

// Looks below root and does not return root itself. In "a/b" the first a at any depth is taken,
// then the first b anywhere under it; if that a has no b, no other a is tried.
NodePtr LayoutReader::findChild(const Node& root, const std::string& nameOrPath) {
  if (nameOrPath.find('/') != std::string::npos) {
    const Node* at = &root;
    NodePtr found;
    std::istringstream parts(nameOrPath);
    std::string part;
    while (std::getline(parts, part, '/')) {
      // A part holds no slash, so this call goes straight to the search below.
      found = findChild(*at, part);
      if (!found) return nullptr;
      at = found.get();
    }
    return found;
  }
  // Level by level, so a node nearer the root wins over a deeper one of the same name. firstByName
  // must keep this order, or the track check could mean another node.
  std::deque<const Node*> queue{&root};
  while (!queue.empty()) {
    const Node* n = queue.front();
    queue.pop_front();
    for (const auto& child : n->getChildren()) {
      if (child->getName() == nameOrPath) return child;
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// An empty name leaves the sprite as it is. "#coin" asks for the atlas frame coin, without the
// mark; other text is passed on as a texture.
void LayoutReader::setImage(Sprite& sprite, const std::string& image) {
  if (image.empty()) return;
  if (image[0] == '#') sprite.setSpriteFrame(image.substr(1));
  else sprite.setTexture(image);
}

}  // namespace pf
