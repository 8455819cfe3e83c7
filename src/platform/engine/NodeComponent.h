#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pf {

class Node;
class NodeComponent;
using NodeComponentPtr = std::shared_ptr<NodeComponent>;

// A component attached to a node by name: it keeps the node as its target, lives in the node's
// component slot (kept here, by node) as long as the node, and may export operations onto the node, which are then
// called on the node by their names. Components are made by name from a registry of factories, so
// a view attaches one without knowing its class.
class NodeComponent {
 public:
  using Factory = std::function<NodeComponentPtr()>;
  // An exported operation: takes one argument (empty when there is none) and answers one value.
  using Operation = std::function<std::any(const std::any&)>;

  explicit NodeComponent(std::string name) : name_(std::move(name)) {}
  virtual ~NodeComponent() = default;
  NodeComponent(const NodeComponent&) = delete;
  NodeComponent& operator=(const NodeComponent&) = delete;

  const std::string& getName() const { return name_; }
  Node* getTarget() const { return target_; }

  static void registerFactory(const std::string& name, Factory factory);
  static bool hasFactory(const std::string& name);
  // Makes the named component and attaches it to the node, replacing one of the same name; none
  // when no factory has that name.
  static NodeComponentPtr attach(Node& node, const std::string& name);
  // Attaches a component made by the caller.
  static NodeComponentPtr attach(Node& node, NodeComponentPtr component);
  static NodeComponentPtr find(const Node& node, const std::string& name);
  template <class T>
  static std::shared_ptr<T> findAs(const Node& node, const std::string& name) {
    return std::dynamic_pointer_cast<T>(find(node, name));
  }
  static void detach(Node& node, const std::string& name);
  // Empties the node's slot; the node calls it as it goes.
  static void releaseAll(const Node& node);

  // Whether one of the node's components exported the operation.
  static bool canCall(const Node& node, const std::string& operation);
  // Calls an exported operation on the node; an empty value when no component exported it.
  static std::any call(Node& node, const std::string& operation, const std::any& argument = {});

 protected:
  // Called once the component sits in the target's slot.
  virtual void onAttach() {}
  // Makes the operation callable on the target by its name.
  void exportOperation(const std::string& operation, Operation op) { exported_[operation] = std::move(op); }

 private:
  std::string name_;
  Node* target_ = nullptr;
  std::map<std::string, Operation> exported_;
};

}  // namespace pf
