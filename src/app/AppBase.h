#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {

// Base of the application object: its configuration record and the view factory.
class AppBase {
 public:
  using Args = ViewRegistry::Args;

  // Keys of `configs` replace the defaults; a root given as one text becomes a list of one.
  explicit AppBase(const pf::Table& configs = pf::Table::object());
  virtual ~AppBase() = default;

  virtual void run(const std::string& sceneName = "");
  // False when refused.
  virtual bool enterScene(const std::string& name, const std::optional<Args>& params = std::nullopt,
                          const std::optional<std::string>& transition = std::nullopt,
                          std::optional<double> time = std::nullopt,
                          const pf::Table& more = pf::Table()) = 0;
  // A view by "folder.Class" from the view registry, built with exactly the given arguments.
  std::shared_ptr<pf::Node> createView(const std::string& name, const Args& args = {}) const;
  virtual void onCreate() {}

  const pf::Table& getConfigs() const { return configs_; }

 protected:
  pf::Table configs_;
};

}  // namespace mj
