#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoSchema.h"

namespace pf {

// A decoded record held flat: every value is one node in a single array, field names come from the
// schema and texts are views of the decoded bytes. Decoding into a record that is reused allocates
// nothing once its array has grown; toTable() builds the plain table when one is wanted.
// The record reads the bytes it was decoded from: they must outlive its use.
class SprotoRecord {
 public:
  enum class Type : std::uint8_t { Integer, Boolean, Double, Text, Struct, Array };

  struct Node {
    const SprotoField* field = nullptr;  // the member's field; an element has its array's field
    Type type = Type::Integer;
    union {
      std::int64_t integer;  // Integer (unscaled for integer(N)), Boolean
      double real;           // Double
      struct {
        std::uint32_t first;  // Struct, Array: first child node; Text: offset in the bytes
        std::uint32_t count;  // Struct, Array: child nodes; Text: length
      } span;
    };
    Node() : integer(0) {}
  };

  static constexpr std::uint32_t kRoot = 0;

  void clear(std::string_view bytes);
  bool empty() const { return nodes_.empty(); }
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  std::string_view text(const Node& node) const { return bytes_.substr(node.span.first, node.span.count); }
  // The member of a struct node with the field of that name, or nullptr.
  const Node* findMember(std::uint32_t structIndex, std::string_view name) const;

  Table toTable(std::uint32_t index = kRoot) const;

 private:
  friend class SprotoDecoder;

  Table valueToTable(const Node& node) const;
  Table structToTable(const Node& node) const;
  Table arrayToTable(const Node& node) const;
  Table mapToTable(const Node& node) const;

  std::string_view bytes_;
  std::vector<Node> nodes_;
};

}  // namespace pf
