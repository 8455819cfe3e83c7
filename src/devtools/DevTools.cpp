/*
 * Plugs the developer layer, views and scene into the registries and the controller base by
 * handing each a factory. Nothing is built at registration; a factory creates its object when it
 * is called.
 */
#include "devtools/DevTools.h"

#include <memory>

#include "devtools/TestRootLayer.h"
#include "devtools/TestScene.h"
#include "devtools/TestViewConfig.h"
#include "devtools/TestViews.h"
#include "platform/base/Table.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {
namespace {

// The first argument of a view or scene, as the controllers and the scenes take it (none counts as
// empty).
const pf::Table& firstOf(const std::vector<pf::Table>& args) {
  // Being static, the empty table can be returned by reference. Otherwise the result refers into
  // args and is valid only as long as they are.
  static const pf::Table empty = pf::Table::object();
  return args.empty() || !args.front().is_object() ? empty : args.front();
}

}  // namespace

void DevTools::bindHosts() {
  ControllerBase::setTestRootLayerFactory([](const pf::Table& params, const ViewTargetPtr& controller) {
    auto layer = LayerBase::create<TestRootLayer>(params);
    // The layer is handed over with its controller already set, which the registered view of the
    // same name below does not do.
    layer->setController(controller);
    return std::static_pointer_cast<LayerBase>(layer);
  });
}

void DevTools::registerViews() {
  // Registered first: the layer builds its button by name.
  TestViews::registerViews();
  ViewRegistry::registerView("TestRootLayer", [](const ViewRegistry::Args& args) -> pf::NodePtr {
    return LayerBase::create<TestRootLayer>(firstOf(args));
  });
}

void DevTools::registerScenes() {
  SceneRegistry::getInstance().registerScene("TestScene", [](const SceneRegistry::Args& args) {
    // The scene gets its first argument unchanged, even one that is not an object, whereas the
    // view's passes through firstOf.
    return SceneBase::create<TestScene>(args.empty() ? pf::Table() : args[0]);
  });
}

const std::vector<std::string>& DevTools::getOpenedNames() {
  // Put together on the first call and kept, so menu entries added later would not show up.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> opened = {"TestRootLayer", "test.TestEnterNode", "test.TestMenuLayer",
                                       "test.TestPlayerCardsNode", "test.TestGameLayer"};
    for (const TestMenuEntry& entry : TestViewConfig::entries()) {
      // An entry without a view name has nothing to open by name and is left out.
      if (!entry.viewName.empty()) opened.push_back(entry.viewName);
    }
    return opened;
  }();
  return names;
}

}  // namespace mj
