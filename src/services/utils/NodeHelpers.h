#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"
#include "platform/render/ShaderProgram.h"

namespace mj {

// Operations every view uses on nodes: greying through the grey shader, colour and opacity over a
// subtree, hit tests, visibility through the ancestors, a touch block, lookup by name with a
// per-node cache, and delayed calls.
//
// A node's parts are its ordinary children (our platform keeps no internal children apart); the
// cascading operations walk them.
class NodeHelpers {
 public:
  static constexpr const char* kGrayVertexShader = "res/shader/gray.vsh";
  static constexpr const char* kGrayFragmentShader = "res/shader/gray.fsh";

  // The same flag twice does nothing. Nodes that draw and have no parts take the grey program (or,
  // ungreyed, the standard one); any other node passes the flag to its parts.
  static void setGray(pf::Node& node, bool gray);
  // The last flag given to setGray; nothing when never set.
  static std::optional<bool> isGray(const pf::Node& node);
  // The process-wide grey program, built on first use from the two shader files.
  static const pf::ShaderProgramPtr& grayProgram();

  static void setChildrenColor(pf::Node& node, const pf::Color3B& color);
  static void tintChildrenToColor(pf::Node& node, float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  static void setChildrenOpacity(pf::Node& node, std::uint8_t opacity);
  static void fadeChildrenToOpacity(pf::Node& node, float duration, std::uint8_t opacity);
  // Lets the node's opacity reach every node below it, however deep, so fading the node fades
  // all it shows.
  static void setCascadeOpacityDeep(pf::Node& node);

  // Inside the rectangle from (0, 0) to the content size, edges included.
  static bool containsLocationPoint(const pf::Node& node, const pf::Vec2& point);
  static bool containsWorldPoint(const pf::Node& node, const pf::Vec2& worldPoint);
  // The node and every ancestor up to the root are visible.
  static bool isRealVisible(const pf::Node& node);
  // The controller of the nearest node, from this one up through the parents, that is an Owner
  // (a class with getController()); nothing when none is.
  template <typename Owner>
  static auto getSceneController(pf::Node& node) -> decltype(std::declval<Owner&>().getController()) {
    for (pf::Node* n = &node; n; n = n->getParent())
      if (auto* owner = dynamic_cast<Owner*>(n)) return owner->getController();
    return {};
  }

  // On: touches that begin inside the node (while it is really visible) are claimed and swallowed,
  // so nothing below hears them. Off: the block is removed.
  static void setBlock(pf::Node& node, bool block);

  // Breadth-first: a direct child of the listed nodes with the name, in order, else the next level.
  static pf::NodePtr getChildInSubNodes(const std::vector<pf::NodePtr>& nodes, const std::string& name);
  // The shallowest node of the name in the subtree, remembered on the node; a miss logs
  // "can not find : " and the name.
  static pf::NodePtr findViewByName(pf::Node& node, const std::string& name);

  // A wait and one call, run on the node; the returned action stops it. The call is dropped when the
  // node is cleaned up or its actions stop.
  static pf::ActionPtr performWithDelay(pf::Node& node, std::function<void()> callback, float delay);
  // The node's concrete class, readable.
  static std::string className(const pf::Node& node);
  // Logs one line per node of the subtree: a "-" per level, the node and its class.
  static void dumpNode(const pf::Node& node, int depth = 1);
};

}  // namespace mj
