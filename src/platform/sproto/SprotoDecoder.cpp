/*
 * Turns the bytes of a sproto message into one flat list of nodes in a SprotoRecord, checking
 * lengths against the bytes left before using them. A record's slots are scanned first, then each
 * known field is decoded into a node reserved for it; nested records and arrays append their
 * children behind, and the parent keeps the first index and the count. A failing step returns
 * false up through the recursion with the first message kept, and decodeInto then empties the
 * record. The limits on depth and number of values cover the whole message.
 */
#include "platform/sproto/SprotoDecoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pf {
namespace {

// Numbers arrive with the low byte first: 0x34 0x12 reads as 0x1234. Reading byte by byte works at
// any alignment and on any host byte order.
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
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&d, &bits, 8);
  return d;
}

}  // namespace

SprotoResult<SprotoDecoder::Decoded> SprotoDecoder::decode(const SprotoType& type, std::string_view data) {
  return decode(type, data, Limits{});
}

SprotoResult<SprotoDecoder::Decoded> SprotoDecoder::decode(const SprotoType& type, std::string_view data,
                                                           Limits limits) {
  SprotoRecord record;
  Decoded result;
  std::string error;
  // Bytes after the record are no error at this level: used tells the caller how many were
  // consumed.
  if (!decodeInto(type, data, record, result.used, error, limits)) return SprotoResult<Decoded>::failure(error);
  result.value = record.toTable();
  return SprotoResult<Decoded>::success(std::move(result));
}

bool SprotoDecoder::decodeInto(const SprotoType& type, std::string_view data, SprotoRecord& record,
                               std::size_t& used, std::string& error) {
  return decodeInto(type, data, record, used, error, Limits{});
}

bool SprotoDecoder::decodeInto(const SprotoType& type, std::string_view data, SprotoRecord& record,
                               std::size_t& used, std::string& error, Limits limits) {
  record.clear(data);
  SprotoDecoder decoder(record, limits);
  // The root's node must exist before decodeStruct, which writes its type and span into the node
  // it is given.
  decoder.addNodes(1, nullptr);
  auto p = reinterpret_cast<const std::uint8_t*>(data.data());
  if (decoder.decodeStruct(type, p, data.size(), SprotoRecord::kRoot, used, 0)) return true;
  error = std::move(decoder.error_);
  record.clear({});
  return false;
}

// Keeps the first message only and returns false, so that callers can write "condition ||
// fail(...)".
bool SprotoDecoder::fail(const std::string& what) {
  if (error_.empty()) error_ = what;
  return false;
}

// The total runs over the whole message, not per record, so many small arrays reach the limit just
// as one large array does.
bool SprotoDecoder::count(std::size_t n) {
  elements_ += n;
  return elements_ <= limits_.maxElements || fail("too many values");
}

// Nodes are appended one by one into room made once: growing by resize() would call out of line
// for every record, which is most of what a small push costs to decode.
std::uint32_t SprotoDecoder::addNodes(std::size_t n, const SprotoField* field) {
  const auto first = static_cast<std::uint32_t>(nodes_.size());
  // Room at least doubles when it runs out: with 16 nodes in a capacity of 16, adding 3 reserves
  // 32. Reserving may move the nodes, so callers keep indexes, and a Node reference or pointer
  // must not be used across this call.
  if (nodes_.capacity() - first < n) nodes_.reserve(std::max<std::size_t>(first + n, 2 * nodes_.capacity()));
  for (std::size_t i = 0; i < n; ++i) nodes_.emplace_back().field = field;
  return first;
}

// The slots are read first and the present fields noted; their values are then decoded into nodes
// side by side, so that a record's members can be walked in one run. A fault in the slots is
// reported after the fields before it, in the order the bytes go.
bool SprotoDecoder::decodeStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                                 std::size_t& used, int depth) {
  if (depth >= limits_.maxDepth) return fail("records nested too deeply");
  if (!count(1)) return false;
  if (size < 2) return fail("truncated record of '" + type.name + "'");
  // The header is a 16-bit slot count followed by that many 16-bit slots; the data entries come
  // after them, in slot order.
  const std::size_t slots = readU16(p);
  // Dividing nothing and subtracting only after the size check above keeps the unsigned arithmetic
  // from wrapping.
  if (size - 2 < slots * 2) return fail("truncated field slots of '" + type.name + "'");
  const std::uint8_t* data = p + 2 + slots * 2;
  std::size_t left = size - 2 - slots * 2;
  // Most records have few fields: those stay on the stack.
  constexpr std::size_t kInline = 48;
  Member inlineMembers[kInline];
  std::vector<Member> heapMembers;
  Member* members = inlineMembers;
  if (slots > kInline) {
    heapMembers.resize(slots);
    members = heapMembers.data();
  }
  std::size_t found = 0;
  std::string slotFault;
  // Tags are not stored but counted. An odd slot skips tags, an even one is a field. Slots 3 and 4
  // go: tag 0, skip 1 more to tag 1, then tag 2 with the value 4 / 2 - 1 = 1.
  std::int64_t tag = -1;
  for (std::size_t i = 0; i < slots; ++i) {
    const std::uint32_t slot = readU16(p + 2 + i * 2);
    ++tag;
    if (slot & 1) {
      tag += slot / 2;
      continue;
    }
    Member member{nullptr, nullptr, 0, static_cast<std::int64_t>(slot / 2) - 1};
    // Slot 0 gives -1, which means that the value is in the next data entry: a 32-bit length and
    // then its bytes.
    if (member.inSlot < 0) {
      if (left < 4) {
        slotFault = "truncated data of '" + type.name + "'";
        break;
      }
      member.size = readU32(data);
      // Compared by subtraction, which the check for 4 bytes above makes valid; adding 4 to a huge
      // length could wrap.
      if (left - 4 < member.size) {
        slotFault = "data of '" + type.name + "' runs past the end";
        break;
      }
      member.entry = data + 4;
      // The entry is stepped over before the tag is looked up, so an unknown field still leaves
      // data at the next entry. A length of 3 moves it by 7 bytes.
      data += 4 + member.size;
      left -= 4 + member.size;
    }
    member.field = type.findTag(tag);
    if (member.field) members[found++] = member;  // else a newer peer's field
  }
  // All members get their nodes before any is decoded, as decoding one may append children that
  // would otherwise land between them.
  const std::uint32_t first = addNodes(found, nullptr);
  nodes_[at].type = SprotoRecord::Type::Struct;
  nodes_[at].span = {first, static_cast<std::uint32_t>(found)};
  for (std::size_t k = 0; k < found; ++k) {
    nodes_[first + k].field = members[k].field;
    if (!decodeMember(members[k], first + static_cast<std::uint32_t>(k), depth)) return false;
  }
  if (!slotFault.empty()) return fail(slotFault);
  // Sorting has to wait until the members are decoded, because the loop above pairs members[k]
  // with node first + k.
  sortByName(first, static_cast<std::uint32_t>(found));
  // What is left was claimed by no slot; decodeExactStruct uses this to detect surplus bytes.
  used = size - left;
  return true;
}

// Members go in the order a table keeps its keys; records are short, so an insertion sort.
void SprotoDecoder::sortByName(std::uint32_t first, std::uint32_t count) {
  Node* begin = nodes_.data() + first;
  for (std::uint32_t i = 1; i < count; ++i) {
    // Moving a node leaves its children where they are, since its span holds their index and not a
    // position relative to itself. Only the members themselves change places.
    const Node moving = begin[i];
    std::uint32_t j = i;
    for (; j > 0 && begin[j - 1].field->nameRank > moving.field->nameRank; --j) begin[j] = begin[j - 1];
    begin[j] = moving;
  }
}

bool SprotoDecoder::decodeMember(const Member& member, std::uint32_t at, int depth) {
  const SprotoField& field = *member.field;
  // An entry of length 0 still has a non-null pointer, so an empty string or array goes this way
  // and is not taken for an in-slot value.
  if (member.entry) return decodeEntry(field, member.entry, member.size, at, depth);
  if (field.isArray) return fail("field '" + field.name + "' has no data");
  Node& node = nodes_[at];
  if (field.kind == SprotoKind::Integer) {
    node.type = SprotoRecord::Type::Integer;
    // A slot holds 0 to 32766; negative and larger integers need a data entry.
    node.integer = member.inSlot;
  } else if (field.kind == SprotoKind::Boolean) {
    node.type = SprotoRecord::Type::Boolean;
    node.integer = member.inSlot != 0;
  } else {
    return fail("field '" + field.name + "' has no data");
  }
  return count(1);
}

bool SprotoDecoder::decodeEntry(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                                int depth) {
  // Arrays leave before the count below: their elements are counted instead, so an empty array
  // adds nothing.
  if (field.isArray) return decodeArray(field, p, size, at, depth);
  if (!count(1)) return false;
  Node& node = nodes_[at];
  switch (field.kind) {
    case SprotoKind::Integer:
      node.type = SprotoRecord::Type::Integer;
      if (size == 4) {
        // The cast to a signed 32-bit type comes before widening, so FF FF FF FF becomes -1 and
        // not 4294967295.
        node.integer = static_cast<std::int32_t>(readU32(p));
      } else if (size == 8) {
        node.integer = static_cast<std::int64_t>(readU64(p));
      } else {
        return fail("integer '" + field.name + "' has a bad size");
      }
      return true;
    case SprotoKind::Double:
      if (size != 8) return fail("double '" + field.name + "' has a bad size");
      node.type = SprotoRecord::Type::Double;
      node.real = readDouble(p);
      return true;
    case SprotoKind::String:
    case SprotoKind::Binary:
      node.type = SprotoRecord::Type::Text;
      // Text is noted as an offset from base_ and a length; no bytes are copied here.
      node.span = {static_cast<std::uint32_t>(p - base_), static_cast<std::uint32_t>(size)};
      return true;
    case SprotoKind::Struct:
      // node is not used after this call, which can append nodes and so move the one it refers to.
      return decodeExactStruct(*field.type, p, size, at, depth + 1);
    case SprotoKind::Boolean:
      // A single boolean is accepted only in its slot, where decodeMember reads it.
      break;
  }
  return fail("boolean '" + field.name + "' has data");
}

// A struct inside a data entry must fill the entry exactly.
bool SprotoDecoder::decodeExactStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size,
                                      std::uint32_t at, int depth) {
  // Without the exact match, spare bytes inside an entry would be passed over silently, as the
  // caller steps by the entry's length and not by what was used.
  std::size_t used = 0;
  if (!decodeStruct(type, p, size, at, used, depth)) return false;
  return used == size || fail("record of '" + type.name + "' does not fill its data");
}

bool SprotoDecoder::decodeArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                                int depth) {
  nodes_[at].type = SprotoRecord::Type::Array;
  // Starts as an empty span, which is already the final answer for an array without bytes.
  nodes_[at].span = {static_cast<std::uint32_t>(nodes_.size()), 0};
  if (size == 0) return true;
  switch (field.kind) {
    case SprotoKind::Integer:
    case SprotoKind::Double:
      return decodeIntegerArray(field, p, size, at);
    case SprotoKind::Boolean: {
      // Each boolean takes one byte, so the size is also the number of elements; any byte but 0 is
      // true.
      if (!count(size)) return false;
      const std::uint32_t first = addNodes(size, &field);
      for (std::size_t i = 0; i < size; ++i) {
        nodes_[first + i].type = SprotoRecord::Type::Boolean;
        nodes_[first + i].integer = p[i] != 0;
      }
      nodes_[at].span = {first, static_cast<std::uint32_t>(size)};
      return true;
    }
    case SprotoKind::String:
    case SprotoKind::Binary:
    case SprotoKind::Struct:
      return decodeObjectArray(field, p, size, at, depth);
  }
  return false;
}

bool SprotoDecoder::decodeIntegerArray(const SprotoField& field, const std::uint8_t* p, std::size_t size,
                                       std::uint32_t at) {
  // The first byte gives the width of the elements and exists because decodeArray has already
  // returned for size 0.
  const std::size_t width = p[0];
  const bool isDouble = field.kind == SprotoKind::Double;
  if (isDouble ? width != 8 : (width != 4 && width != 8)) return fail("array '" + field.name + "' has a bad width");
  if ((size - 1) % width != 0) return fail("array '" + field.name + "' has a bad size");
  // A size of 9 with width 4 gives 8 / 4 = 2 elements; a lone width byte gives an empty array.
  const std::size_t n = (size - 1) / width;
  if (!count(n)) return false;
  const std::uint32_t first = addNodes(n, &field);
  // This pointer stays valid through the loop, as nothing in it appends nodes.
  Node* out = nodes_.data() + first;
  const std::uint8_t* q = p + 1;
  for (std::size_t i = 0; i < n; ++i, q += width) {
    if (isDouble) {
      out[i].type = SprotoRecord::Type::Double;
      out[i].real = readDouble(q);
    } else {
      out[i].type = SprotoRecord::Type::Integer;
      out[i].integer = width == 4 ? static_cast<std::int32_t>(readU32(q)) : static_cast<std::int64_t>(readU64(q));
    }
  }
  nodes_[at].span = {first, static_cast<std::uint32_t>(n)};
  return true;
}

// The elements are counted first so that their nodes lie side by side; as in a record, a fault in
// their lengths is reported after the elements before it.
bool SprotoDecoder::decodeObjectArray(const SprotoField& field, const std::uint8_t* p, std::size_t size,
                                      std::uint32_t at, int depth) {
  std::size_t n = 0;
  std::string lengthFault;
  // This pass reads only the lengths. It stops at the first bad one, so the n elements found are
  // known to lie within the data and the second pass need not check again.
  for (const std::uint8_t* q = p; q < p + size;) {
    const std::size_t left = static_cast<std::size_t>(p + size - q);
    if (left < 4) {
      lengthFault = "truncated element of '" + field.name + "'";
      break;
    }
    const std::size_t length = readU32(q);
    if (left - 4 < length) {
      lengthFault = "element of '" + field.name + "' runs past the end";
      break;
    }
    q += 4 + length;
    ++n;
  }
  // Every element is at least one value: too many are refused before their nodes are made.
  if (elements_ + n > limits_.maxElements) return fail("too many values");
  const std::uint32_t first = addNodes(n, &field);
  // Set before the elements are decoded, by index, since a struct element appends nodes of its
  // own.
  nodes_[at].span = {first, static_cast<std::uint32_t>(n)};
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t length = readU32(p);
    if (field.kind == SprotoKind::Struct) {
      if (!decodeExactStruct(*field.type, p + 4, length, first + i, depth + 1)) return false;
      // The check reads the element's span, so it must follow the decoding that fills it.
      if (field.mapKey && !checkMapElement(field, first + i)) return false;
    } else {
      // Struct elements are counted inside decodeStruct, so only text is counted here.
      if (!count(1)) return false;
      nodes_[first + i].type = SprotoRecord::Type::Text;
      nodes_[first + i].span = {static_cast<std::uint32_t>(p + 4 - base_), static_cast<std::uint32_t>(length)};
    }
    p += 4 + length;
  }
  // A bad length fails the array even when every element before it decoded.
  return lengthFault.empty() || fail(lengthFault);
}

// An element of *T(key) needs its key, one of *T() its value as well.
bool SprotoDecoder::checkMapElement(const SprotoField& field, std::uint32_t element) {
  const Node& record = nodes_[element];
  // In a pair map the value is the second field of the element's type; otherwise this stays null
  // and hasValue is not consulted.
  const SprotoField* valueField = field.isPairMap ? &field.type->fields[1] : nullptr;
  bool hasKey = false;
  bool hasValue = false;
  // Searches all members by field pointer: sorting by name and absent fields mean that the key has
  // no fixed position.
  for (std::uint32_t m = 0; m < record.span.count; ++m) {
    const SprotoField* member = nodes_[record.span.first + m].field;
    hasKey = hasKey || member == field.mapKey;
    hasValue = hasValue || member == valueField;
  }
  if (!hasKey) return fail("element of map '" + field.name + "' has no key");
  if (field.isPairMap && !hasValue) return fail("element of map '" + field.name + "' has no value");
  return true;
}

}  // namespace pf
