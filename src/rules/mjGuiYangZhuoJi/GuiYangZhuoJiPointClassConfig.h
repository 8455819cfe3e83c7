#pragma once
#include <memory>
#include <string>

namespace mj {

class GuiYangZhuoJiPointDataBase;

// The Guiyang pattern classes as a table of factories: pattern id, class name, and the maker of
// a fresh object of the class.
class GuiYangZhuoJiPointClassConfig {
 public:
  using Factory = std::shared_ptr<GuiYangZhuoJiPointDataBase> (*)();

  // The class name of a pattern id; empty for an id without a class.
  static const std::string& getClassName(int id);
  // The maker of a class name; none for a name without a class.
  static Factory getFactory(const std::string& className);
};

}  // namespace mj
