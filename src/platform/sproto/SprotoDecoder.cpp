#include "platform/sproto/SprotoDecoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pf {
namespace {

std::uint32_t readU16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

std::uint32_t readU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t readU64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(readU32(p)) | (static_cast<std::uint64_t>(readU32(p + 4)) << 32);
}

double readDouble(const std::uint8_t* p) {
  std::uint64_t bits = readU64(p);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

std::string mapKeyText(const Table& key) {
  if (key.is_string()) return key.get<std::string>();
  if (key.is_number_integer()) return std::to_string(key.get<std::int64_t>());
  if (key.is_binary()) return std::string(key.get_binary().begin(), key.get_binary().end());
  return key.dump();
}

}  // namespace

SprotoResult<SprotoDecoder::Decoded> SprotoDecoder::decode(const SprotoType& type, std::string_view data) {
  return decode(type, data, Limits{});
}

SprotoResult<SprotoDecoder::Decoded> SprotoDecoder::decode(const SprotoType& type, std::string_view data,
                                                           Limits limits) {
  SprotoDecoder decoder(limits);
  Decoded result;
  auto p = reinterpret_cast<const std::uint8_t*>(data.data());
  if (!decoder.decodeStruct(type, p, data.size(), result.value, result.used, 0)) {
    return SprotoResult<Decoded>::failure(decoder.error_);
  }
  return SprotoResult<Decoded>::success(std::move(result));
}

bool SprotoDecoder::fail(const std::string& what) {
  if (error_.empty()) error_ = what;
  return false;
}

bool SprotoDecoder::count(std::size_t n) {
  elements_ += n;
  return elements_ <= limits_.maxElements || fail("too many values");
}

bool SprotoDecoder::decodeStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, Table& out,
                                 std::size_t& used, int depth) {
  if (depth >= limits_.maxDepth) return fail("records nested too deeply");
  if (!count(1)) return false;
  if (size < 2) return fail("truncated record of '" + type.name + "'");
  const std::size_t slots = readU16(p);
  if (size - 2 < slots * 2) return fail("truncated field slots of '" + type.name + "'");
  const std::uint8_t* data = p + 2 + slots * 2;
  std::size_t left = size - 2 - slots * 2;
  // Values are gathered first and added in key order, each at the end of the record.
  struct Decoded {
    const SprotoField* field = nullptr;
    Table value;
  };
  // Most records have few fields: those stay on the stack.
  constexpr std::size_t kInline = 24;
  Decoded inlineValues[kInline];
  std::vector<Decoded> heapValues;
  Decoded* values = inlineValues;
  if (slots > kInline) {
    heapValues.resize(slots);
    values = heapValues.data();
  }
  std::size_t found = 0;
  std::int64_t tag = -1;
  for (std::size_t i = 0; i < slots; ++i) {
    const std::uint32_t slot = readU16(p + 2 + i * 2);
    ++tag;
    if (slot & 1) {
      tag += slot / 2;
      continue;
    }
    const std::int64_t inSlot = static_cast<std::int64_t>(slot / 2) - 1;
    const std::uint8_t* entry = nullptr;
    std::size_t entrySize = 0;
    if (inSlot < 0) {
      if (left < 4) return fail("truncated data of '" + type.name + "'");
      entrySize = readU32(data);
      if (left - 4 < entrySize) return fail("data of '" + type.name + "' runs past the end");
      entry = data + 4;
      data += 4 + entrySize;
      left -= 4 + entrySize;
    }
    const SprotoField* field = type.findTag(tag);
    if (!field) continue;  // a newer peer's field
    Table value;
    if (inSlot >= 0) {
      if (field->isArray) return fail("field '" + field->name + "' has no data");
      if (field->kind == SprotoKind::Integer) {
        value = integerValue(*field, inSlot);
      } else if (field->kind == SprotoKind::Boolean) {
        value = inSlot != 0;
      } else {
        return fail("field '" + field->name + "' has no data");
      }
      if (!count(1)) return false;
    } else if (!decodeEntry(*field, entry, entrySize, value, depth)) {
      return false;
    }
    values[found].field = field;
    values[found++].value = std::move(value);
  }
  std::pair<int, std::size_t> inlineOrder[kInline];  // name rank, place in `values`
  std::vector<std::pair<int, std::size_t>> heapOrder;
  auto* order = inlineOrder;
  if (found > kInline) {
    heapOrder.resize(found);
    order = heapOrder.data();
  }
  for (std::size_t i = 0; i < found; ++i) order[i] = {values[i].field->nameRank, i};
  std::sort(order, order + found);
  out = Table::object();
  auto& object = out.get_ref<Table::object_t&>();
  for (std::size_t k = 0; k < found; ++k) {
    Decoded& v = values[order[k].second];
    object.emplace_hint(object.end(), v.field->name, std::move(v.value));
  }
  used = size - left;
  return true;
}

Table SprotoDecoder::integerValue(const SprotoField& field, std::int64_t v) const {
  if (field.decimalScale) return static_cast<double>(v) / static_cast<double>(field.decimalScale);
  return v;
}

Table SprotoDecoder::bytesValue(const SprotoField& field, const std::uint8_t* p, std::size_t size) const {
  if (field.kind == SprotoKind::Binary) return Table::binary(std::vector<std::uint8_t>(p, p + size));
  return std::string(reinterpret_cast<const char*>(p), size);
}

bool SprotoDecoder::decodeEntry(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out,
                                int depth) {
  if (field.isArray) return decodeArray(field, p, size, out, depth);
  if (!count(1)) return false;
  switch (field.kind) {
    case SprotoKind::Integer:
      if (size == 4) {
        out = integerValue(field, static_cast<std::int32_t>(readU32(p)));
      } else if (size == 8) {
        out = integerValue(field, static_cast<std::int64_t>(readU64(p)));
      } else {
        return fail("integer '" + field.name + "' has a bad size");
      }
      return true;
    case SprotoKind::Double:
      if (size != 8) return fail("double '" + field.name + "' has a bad size");
      out = readDouble(p);
      return true;
    case SprotoKind::String:
    case SprotoKind::Binary:
      out = bytesValue(field, p, size);
      return true;
    case SprotoKind::Struct:
      return decodeExactStruct(*field.type, p, size, out, depth + 1);
    case SprotoKind::Boolean:
      break;
  }
  return fail("boolean '" + field.name + "' has data");
}

// A struct inside a data entry must fill the entry exactly.
bool SprotoDecoder::decodeExactStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size,
                                      Table& out, int depth) {
  std::size_t used = 0;
  if (!decodeStruct(type, p, size, out, used, depth)) return false;
  return used == size || fail("record of '" + type.name + "' does not fill its data");
}

bool SprotoDecoder::decodeArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out,
                                int depth) {
  if (field.mapKey) {
    out = Table::object();
  } else {
    out = Table::array();
  }
  if (size == 0) return true;
  switch (field.kind) {
    case SprotoKind::Integer:
    case SprotoKind::Double:
      return decodeIntegerArray(field, p, size, out);
    case SprotoKind::Boolean: {
      if (!count(size)) return false;
      auto& items = out.get_ref<Table::array_t&>();
      items.reserve(size);
      for (std::size_t i = 0; i < size; ++i) items.emplace_back(p[i] != 0);
      return true;
    }
    case SprotoKind::String:
    case SprotoKind::Binary:
    case SprotoKind::Struct:
      return decodeObjectArray(field, p, size, out, depth);
  }
  return false;
}

bool SprotoDecoder::decodeIntegerArray(const SprotoField& field, const std::uint8_t* p, std::size_t size,
                                       Table& out) {
  const std::size_t width = p[0];
  const bool isDouble = field.kind == SprotoKind::Double;
  if (isDouble ? width != 8 : (width != 4 && width != 8)) return fail("array '" + field.name + "' has a bad width");
  if ((size - 1) % width != 0) return fail("array '" + field.name + "' has a bad size");
  const std::size_t n = (size - 1) / width;
  if (!count(n)) return false;
  auto& items = out.get_ref<Table::array_t&>();
  items.reserve(n);
  for (const std::uint8_t* q = p + 1; q < p + size; q += width) {
    if (isDouble) {
      items.emplace_back(readDouble(q));
    } else if (width == 4) {
      items.push_back(integerValue(field, static_cast<std::int32_t>(readU32(q))));
    } else {
      items.push_back(integerValue(field, static_cast<std::int64_t>(readU64(q))));
    }
  }
  return true;
}

bool SprotoDecoder::decodeObjectArray(const SprotoField& field, const std::uint8_t* p, std::size_t size,
                                      Table& out, int depth) {
  while (size > 0) {
    if (size < 4) return fail("truncated element of '" + field.name + "'");
    const std::size_t n = readU32(p);
    if (size - 4 < n) return fail("element of '" + field.name + "' runs past the end");
    Table element;
    if (field.kind == SprotoKind::Struct) {
      if (!decodeExactStruct(*field.type, p + 4, n, element, depth + 1)) return false;
    } else {
      if (!count(1)) return false;
      element = bytesValue(field, p + 4, n);
    }
    if (field.mapKey) {
      if (!addToMap(field, out, std::move(element))) return false;
    } else {
      out.get_ref<Table::array_t&>().push_back(std::move(element));
    }
    p += 4 + n;
    size -= 4 + n;
  }
  return true;
}

// *T(key) maps each element under its key; *T() maps the first field to the second.
bool SprotoDecoder::addToMap(const SprotoField& field, Table& map, Table&& element) {
  auto key = element.find(field.mapKey->name);
  if (key == element.end()) return fail("element of map '" + field.name + "' has no key");
  std::string text = mapKeyText(*key);
  auto& object = map.get_ref<Table::object_t&>();
  if (field.isPairMap) {
    auto value = element.find(field.type->fields[1].name);
    if (value == element.end()) return fail("element of map '" + field.name + "' has no value");
    object[text] = std::move(*value);
  } else {
    object[text] = std::move(element);
  }
  return true;
}

}  // namespace pf
