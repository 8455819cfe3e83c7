#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"
#include "ui/uikit/extensions/DrawingParams.h"
#include "platform/render/DrawNode.h"

namespace mj {

// What a touch handler of addNodeEventListener receives.
struct TouchRecord {
  std::string name;  // "began", "moved" or "ended" (a cancelled touch ends too)
  float x = 0, y = 0;  // world coordinates
  float prevX = 0, prevY = 0;  // the previous record's location; for "began" the same as x, y
};

// The older node calls that views are written against, on the platform's node: numbered node events
// with touch records, a subtree touch switch, node-event switching, repeating calls, no-op touch
// switches, polygon and dot drawing, the cipher pair and the open device identifier.
class EngineCompat {
 public:
  // Node event kinds of addNodeEventListener; only enter frame and the two touch kinds do anything.
  enum NodeEventKind {
    kNodeEvent = 0,
    kNodeEnterFrameEvent = 1,
    kNodeTouchEvent = 2,
    kNodeTouchCaptureEvent = 3,
    kMenuItemClickedEvent = 4,
    kAccelerateEvent = 5,
    kKeypadEvent = 6,
  };
  // Touch handlers answer "began" with whether they claim the touch; other answers are ignored.
  // Enter-frame handlers get an empty record every frame.
  using Handler = std::function<bool(const TouchRecord&)>;

  // Kinds 2 and 3: a single-touch listener on the node (swallowing what it claims unless told not
  // to), alive until the node is cleaned up; kind 1: the handler every frame; others: nothing.
  static void addNodeEventListener(pf::Node& node, int kind, Handler handler, bool swallow = true);
  // On: the node's enter, exit, transition and clean-up moments reach the handler from now on; off:
  // they no longer do.
  static void setNodeEventEnabled(pf::Node& node, bool enabled, std::function<void(pf::NodeEvent)> handler = {});
  // A wait for the interval and a call, repeated forever on the node; stop it through the action.
  static pf::ActionPtr schedule(pf::Node& node, std::function<void()> callback, float interval);
  // Plain nodes have no touch switches of their own: these change nothing and return the node.
  static pf::Node& setTouchEnabled(pf::Node& node, bool enabled);
  static pf::Node& setTouchSwallowEnabled(pf::Node& node, bool swallow);
  // Sets the touch switch on the target and all its descendants; their listeners from
  // addNodeEventListener refuse new touches while it is on.
  static void setChildrenDisableTouch(pf::Node& target, bool disabled);
  static bool isTouchDisabled(const pf::Node& node);

  // The closed polygon, filled and bordered by the parameters; returns the draw node.
  static pf::DrawNode& drawPolygon(pf::DrawNode& node, const std::vector<pf::Vec2>& points,
                                   const DrawingParams& params = {});
  static pf::DrawNode& drawDot(pf::DrawNode& node, const pf::Vec2& centre, float radius, const pf::Color4F& color);

  // The same identifier on every device and every start.
  static std::string getOpenUDID();
  // The native cipher with the text and key as given; a wrong key's result is handed back as is.
  static std::optional<std::string> encryptXXTEA(const std::string& text, const std::string& key);
  static std::optional<std::string> decryptXXTEA(const std::string& text, const std::string& key);
};

}  // namespace mj
