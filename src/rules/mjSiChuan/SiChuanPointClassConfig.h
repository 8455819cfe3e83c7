#pragma once
#include <memory>
#include <string>

namespace mj {

class SiChuanPointDataBase;

// The Sichuan pattern classes: a table of factories, one per pattern id with its class name.
class SiChuanPointClassConfig {
 public:
  using Factory = std::shared_ptr<SiChuanPointDataBase> (*)();

  // The class name of a pattern id; empty for an id without a class.
  static const std::string& getClassName(int id);
  // The factory of a class name; none for a name without a class.
  static Factory getFactory(const std::string& className);
};

}  // namespace mj
