#pragma once
#include <memory>
#include <string>
#include <unordered_map>

namespace mj::reference {

class GuoBiaoPointDataBase;

// The national-standard pattern classes: the class name of each pattern id, and the factory of
// each class name, through which the calculator makes its candidates.
class GuoBiaoPointClassConfig {
 public:
  using Factory = std::shared_ptr<GuoBiaoPointDataBase> (*)();

  // The class name of a pattern id; empty for an id without a class.
  static const std::string& getClassName(int id);
  // The factory of a class name; none for a name without a class.
  static Factory getFactory(const std::string& className);
  // The factory of the class of a pattern id (its class name's factory, looked up once); none for
  // an id without a class.
  static Factory getFactoryWithId(int id);

 private:
  static const std::unordered_map<int, std::string>& classNames();
  static const std::unordered_map<std::string, Factory>& factories();
};

}  // namespace mj::reference
