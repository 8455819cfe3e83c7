#include "services/utils/NodeHelpers.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "services/utils/NodeExtras.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/DrawableNode.h"

namespace mj {
namespace {

std::string readableName(const pf::Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

template <typename Fn>
void forSubtree(pf::Node& node, const Fn& fn) {
  fn(node);
  for (const auto& part : node.getChildren()) forSubtree(*part, fn);
}

}  // namespace

const pf::ShaderProgramPtr& NodeHelpers::grayProgram() {
  // Built once, without checking the sources: a missing file gives an empty source, not a failure.
  static const pf::ShaderProgramPtr program = pf::ShaderProgram::create(
      "gray", pf::ShaderProgram::Effect::Grey, pf::FileUtils::getInstance().getStringFromFile(kGrayVertexShader),
      pf::FileUtils::getInstance().getStringFromFile(kGrayFragmentShader));
  return program;
}

void NodeHelpers::setGray(pf::Node& node, bool gray) {
  NodeFields& fields = NodeExtras::of(node);
  if (fields.isGray == gray) return;
  fields.isGray = gray;
  auto* drawable = dynamic_cast<pf::DrawableNode*>(&node);
  if (drawable && node.getChildrenCount() == 0) {
    drawable->setShaderProgram(gray ? grayProgram() : pf::ShaderProgram::standard());
    return;
  }
  // Every node has a place for a shader, so the flag goes down to every part; only leaves change.
  for (const auto& part : node.getChildren()) setGray(*part, gray);
}

std::optional<bool> NodeHelpers::isGray(const pf::Node& node) {
  const NodeFields* fields = NodeExtras::find(node);
  return fields ? fields->isGray : std::nullopt;
}

void NodeHelpers::setChildrenColor(pf::Node& node, const pf::Color3B& color) {
  forSubtree(node, [&](pf::Node& n) { n.setColor(color); });
}

void NodeHelpers::tintChildrenToColor(pf::Node& node, float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  forSubtree(node, [&](pf::Node& n) { n.runAction(pf::TintTo::create(duration, r, g, b)); });
}

void NodeHelpers::setChildrenOpacity(pf::Node& node, std::uint8_t opacity) {
  forSubtree(node, [&](pf::Node& n) { n.setOpacity(opacity); });
}

void NodeHelpers::fadeChildrenToOpacity(pf::Node& node, float duration, std::uint8_t opacity) {
  forSubtree(node, [&](pf::Node& n) { n.runAction(pf::FadeTo::create(duration, opacity)); });
}

void NodeHelpers::setCascadeOpacityDeep(pf::Node& node) {
  forSubtree(node, [](pf::Node& n) { n.setCascadeOpacityEnabled(true); });
}

bool NodeHelpers::containsLocationPoint(const pf::Node& node, const pf::Vec2& p) {
  const pf::Size& s = node.getContentSize();
  return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

bool NodeHelpers::containsWorldPoint(const pf::Node& node, const pf::Vec2& worldPoint) {
  return containsLocationPoint(node, node.convertToNodeSpace(worldPoint));
}

bool NodeHelpers::isRealVisible(const pf::Node& node) {
  for (const pf::Node* n = &node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

void NodeHelpers::setBlock(pf::Node& node, bool block) {
  NodeFields& fields = NodeExtras::of(node);
  auto& dispatcher = pf::Director::getInstance().getEventDispatcher();
  if (block && !fields.blockListener) {
    auto listener = pf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    pf::Node* owner = &node;
    listener->onTouchBegan = [owner](const pf::Touch& touch) {
      return isRealVisible(*owner) && containsWorldPoint(*owner, touch.getLocation());
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, &node);
    fields.blockListener = listener;
  } else if (!block && fields.blockListener) {
    dispatcher.removeEventListener(fields.blockListener);
    fields.blockListener.reset();
  }
}

pf::NodePtr NodeHelpers::getChildInSubNodes(const std::vector<pf::NodePtr>& nodes, const std::string& name) {
  std::vector<pf::NodePtr> level = nodes;
  while (!level.empty()) {
    for (const auto& n : level)
      if (auto child = n->getChildByName(name)) return child;
    std::vector<pf::NodePtr> next;
    for (const auto& n : level) next.insert(next.end(), n->getChildren().begin(), n->getChildren().end());
    level = std::move(next);
  }
  return nullptr;
}

pf::NodePtr NodeHelpers::findViewByName(pf::Node& node, const std::string& name) {
  NodeFields& fields = NodeExtras::of(node);
  if (auto it = fields.viewCache.find(name); it != fields.viewCache.end()) {
    if (auto cached = it->second.lock()) return cached;
    fields.viewCache.erase(it);
  }
  pf::NodePtr found = node.getChildByName(name);
  if (!found) found = getChildInSubNodes(node.getChildren(), name);
  if (!found) {
    pf::platformLog(pf::LogLevel::Error, "can not find : " + name);
    return nullptr;
  }
  fields.viewCache[name] = found;
  return found;
}

pf::ActionPtr NodeHelpers::performWithDelay(pf::Node& node, std::function<void()> callback, float delay) {
  return node.runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create(std::move(callback))}));
}

std::string NodeHelpers::className(const pf::Node& node) { return readableName(node); }

void NodeHelpers::dumpNode(const pf::Node& node, int depth) {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&node));
  pf::platformLog(pf::LogLevel::Info, std::string(static_cast<std::size_t>(std::max(0, depth)), '-') + address +
                                          (node.getName().empty() ? "" : " \"" + node.getName() + "\"") + " " +
                                          readableName(node));
  for (const auto& child : node.getChildren()) dumpNode(*child, depth + 1);
}

}  // namespace mj
