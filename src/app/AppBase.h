#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// Base of the application object: its configuration record and the view factory.
class AppBase {
 public:
  using Args = std::vector<pf::Table>;
  using ViewFactory = std::function<std::shared_ptr<pf::Node>(const Args& args)>;

  // Keys of `configs` replace the defaults; a root given as one text becomes a list of one.
  explicit AppBase(const pf::Table& configs = pf::Table::object());
  virtual ~AppBase() = default;

  virtual void run(const std::string& sceneName = "");
  // False when refused.
  virtual bool enterScene(const std::string& name, const std::optional<Args>& params = std::nullopt,
                          const std::optional<std::string>& transition = std::nullopt,
                          std::optional<double> time = std::nullopt,
                          const pf::Table& more = pf::Table()) = 0;
  // A view by "folder.Class" from the views folder, built with exactly the given arguments.
  std::shared_ptr<pf::Node> createView(const std::string& name, const Args& args = {}) const;
  static void registerView(const std::string& name, ViewFactory factory);
  virtual void onCreate() {}

  const pf::Table& getConfigs() const { return configs_; }

 protected:
  pf::Table configs_;
};

}  // namespace mj
