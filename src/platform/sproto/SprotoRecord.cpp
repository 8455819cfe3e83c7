/*
 * Builds nested tables from the flat node array. valueToTable() picks the conversion by node type,
 * and structs, arrays and maps call it again for their children, which lie side by side from
 * span.first for span.count nodes.
 */
#include "platform/sproto/SprotoRecord.h"

#include <string>

namespace pf {
namespace {

// Object keys are text, so integer 7 becomes "7". A key with a decimal scale arrives as a double
// and takes the last path.
std::string mapKeyText(const Table& key) {
  if (key.is_string()) return key.get<std::string>();
  if (key.is_number_integer()) return std::to_string(key.get<std::int64_t>());
  if (key.is_binary()) return std::string(key.get_binary().begin(), key.get_binary().end());
  return key.dump();
}

}  // namespace

void SprotoRecord::clear(std::string_view bytes) {
  // Text nodes hold offsets into these bytes, so both are replaced together.
  bytes_ = bytes;
  nodes_.clear();
}

// A linear search. The index must be that of a struct node, as the span is read without checking
// the type.
const SprotoRecord::Node* SprotoRecord::findMember(std::uint32_t structIndex, std::string_view name) const {
  const Node& record = nodes_[structIndex];
  for (std::uint32_t i = 0; i < record.span.count; ++i) {
    const Node& member = nodes_[record.span.first + i];
    if (member.field->name == name) return &member;
  }
  return nullptr;
}

Table SprotoRecord::toTable(std::uint32_t index) const {
  if (nodes_.empty()) return Table();
  return valueToTable(nodes_[index]);
}

Table SprotoRecord::valueToTable(const Node& node) const {
  switch (node.type) {
    case Type::Integer:
      // With a scale of 100, a stored 1234 becomes 12.34. A scale of 0 means a plain integer,
      // which stays one.
      if (node.field && node.field->decimalScale) {
        return static_cast<double>(node.integer) / static_cast<double>(node.field->decimalScale);
      }
      return node.integer;
    case Type::Boolean:
      return node.integer != 0;
    case Type::Double:
      return node.real;
    case Type::Text: {
      const std::string_view bytes = text(node);
      // Strings and binaries share the Text node type; only the schema field tells them apart.
      if (node.field->kind == SprotoKind::Binary) return Table::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      return std::string(bytes);
    }
    case Type::Struct:
      return structToTable(node);
    case Type::Array:
      return node.field->mapKey ? mapToTable(node) : arrayToTable(node);
  }
  return Table();
}

// Members are kept in the order a table keeps its keys, so each goes in at the end.
Table SprotoRecord::structToTable(const Node& node) const {
  Table out(Table::value_t::object);
  auto& object = out.get_ref<Table::object_t&>();
  for (std::uint32_t i = 0; i < node.span.count; ++i) {
    const Node& member = nodes_[node.span.first + i];
    object.emplace_hint(object.end(), member.field->name, valueToTable(member));
  }
  return out;
}

Table SprotoRecord::arrayToTable(const Node& node) const {
  Table out(Table::value_t::array);
  auto& items = out.get_ref<Table::array_t&>();
  items.reserve(node.span.count);
  for (std::uint32_t i = 0; i < node.span.count; ++i) items.push_back(valueToTable(nodes_[node.span.first + i]));
  return out;
}

// *T(key) maps each element under its key, *T() its first field to its second; a later element
// with the same key replaces an earlier one. The decoder has checked that both are there.
Table SprotoRecord::mapToTable(const Node& node) const {
  Table out(Table::value_t::object);
  auto& object = out.get_ref<Table::object_t&>();
  const SprotoField& field = *node.field;
  // Stays null for a keyed map, so no member matches it and the whole element becomes the value.
  const SprotoField* valueField = field.isPairMap ? &field.type->fields[1] : nullptr;
  for (std::uint32_t i = 0; i < node.span.count; ++i) {
    const Node& element = nodes_[node.span.first + i];
    const Node* key = nullptr;
    const Node* value = nullptr;
    for (std::uint32_t m = 0; m < element.span.count; ++m) {
      const Node& member = nodes_[element.span.first + m];
      // Fields are compared by address, which works because members and mapKey point into the same
      // schema.
      if (member.field == field.mapKey) key = &member;
      if (member.field == valueField) value = &member;
    }
    if (!key) continue;
    object[mapKeyText(valueToTable(*key))] = value ? valueToTable(*value) : structToTable(element);
  }
  return out;
}

}  // namespace pf
