/*
 * Turns a table into sproto struct bytes by walking the table and its type together. encodeInto
 * sets up one encoder over the caller's string, and encodeStruct then recurses through
 * encodeField, encodeArray and encodeStructElement for nested records. The string is grown ahead
 * of the writes and at_ marks the real end, so bytes past at_ mean nothing until encodeInto trims
 * them. Growth may move the buffer, so places filled in later, such as slots and entry lengths,
 * are kept as positions and not as pointers. The first failure stores its text in error_ and
 * travels up as false.
 */
#include "platform/sproto/SprotoEncoder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace pf {
namespace {

bool fitsInt32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Fourteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 3.0 gives "3" with
// no point.
std::string formatDouble(double d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", d);
  return text;
}

void writeU16(std::string& s, std::size_t pos, unsigned v) {
  s[pos] = static_cast<char>(v & 0xff);
  s[pos + 1] = static_cast<char>((v >> 8) & 0xff);
}

// Below 0, 0 or above 0 as `a` sorts before, with or after `b`, in table key order. Field names are
// short and mostly differ in their first letters: a plain loop beats a library call here.
int compareNames(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes are compared unsigned, so that those from 0x80 up sort after ASCII; with a signed char
    // they would sort first and break the walk in encodeStruct.
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When the shared part is equal the shorter name sorts first: "abc" before "abcd".
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// compareNames for a field's name and a key with its prefix. Equal prefixes with both names within
// eight bytes are equal names (a shorter name would have a zero where the longer has none); past
// eight bytes both names are at least that long.
int compareName(const SprotoField& field, std::string_view key, std::uint64_t keyPrefix) {
  if (field.namePrefix != keyPrefix) return field.namePrefix < keyPrefix ? -1 : 1;
  if (field.name.size() <= 8 && key.size() <= 8) return 0;
  return compareNames(std::string_view(field.name).substr(8), key.substr(8));
}

}  // namespace

SprotoResult<std::string> SprotoEncoder::encode(const SprotoType& type, const Table& value) {
  std::string out;
  std::string error;
  if (!encodeInto(type, value, out, error)) return SprotoResult<std::string>::failure(error);
  return SprotoResult<std::string>::success(std::move(out));
}

bool SprotoEncoder::encodeInto(const SprotoType& type, const Table& value, std::string& out,
                               std::string& error) {
  if (!value.is_null() && !value.is_object()) {
    error = "record of '" + type.name + "' is not a table";
    return false;
  }
  SprotoEncoder encoder(out, error);
  const bool ok = encoder.encodeStruct(type, value, 0);
  // Cuts off the zero fill that room left past the last written byte; this runs after a failure
  // too.
  out.resize(encoder.at_);
  return ok;
}

bool SprotoEncoder::fail(const SprotoField& field, const std::string& what) {
  error_ = "field '" + field.name + "': " + what;
  return false;
}

// The output is grown ahead of the writes, zero-filled up to its capacity, and cut to the bytes
// written at the end: a value is then a bounds check and a few stores, not a string append.
char* SprotoEncoder::room(std::size_t n) {
  // Asking for the full capacity uses memory the string already holds, and doubling keeps the
  // number of reallocations low. The returned pointer holds only until the next call, which may
  // move the buffer.
  if (out_.size() - at_ < n) out_.resize(std::max({at_ + n, out_.capacity(), 2 * out_.size(), std::size_t{256}}));
  char* at = out_.data() + at_;
  at_ += n;
  return at;
}

void SprotoEncoder::putU32(std::uint32_t v) {
  char* b = room(4);
  b[0] = static_cast<char>(v);
  b[1] = static_cast<char>(v >> 8);
  b[2] = static_cast<char>(v >> 16);
  b[3] = static_cast<char>(v >> 24);
}

void SprotoEncoder::putBytes(std::string_view bytes) {
  // An empty view may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!bytes.empty()) std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
}

void SprotoEncoder::putByte(char c) { *room(1) = c; }

void SprotoEncoder::putU64(std::uint64_t v) {
  // Low half first, so that the eight bytes are little-endian as a whole.
  putU32(static_cast<std::uint32_t>(v));
  putU32(static_cast<std::uint32_t>(v >> 32));
}

// Reserves the four length bytes of a data entry and returns their position for endEntry, which
// can fill them in only once the content is written.
std::size_t SprotoEncoder::beginEntry() {
  const std::size_t pos = at_;
  room(4);
  return pos;
}

void SprotoEncoder::endEntry(std::size_t lengthPos) {
  // The length leaves out its own four bytes: an entry begun at 10 with at_ now at 20 has length
  // 6.
  auto len = static_cast<std::uint32_t>(at_ - lengthPos - 4);
  for (int i = 0; i < 4; ++i) out_[lengthPos + i] = static_cast<char>(len >> (8 * i));
}

// Header of field slots, then the data part. The slots follow from the tags of the fields present,
// so the header is sized before any value is written.
bool SprotoEncoder::encodeStruct(const SprotoType& type, const Table& value, int depth) {
  // The outermost record has depth 0, so 64 records in one another pass and the 65th fails.
  if (depth >= kMaxDepth) {
    error_ = "record of '" + type.name + "' is nested too deeply";
    return false;
  }
  struct Present {
    const SprotoField* field;
    const Table* value;
  };
  // Up to 32 keys need no allocation. Each key of the object adds at most one entry, so a buffer
  // of object.size() is enough.
  Present stackPresent[32];
  std::vector<Present> heapPresent;
  Present* present = stackPresent;
  std::size_t count = 0;
  // A null value, which encodeInto lets through, leaves count at 0 and gives the record with no
  // fields: two zero bytes.
  if (value.is_object()) {
    const auto& object = value.get_ref<const Table::object_t&>();
    if (object.size() > 32) {
      heapPresent.resize(object.size());
      present = heapPresent.data();
    }
    // The record's keys and the type's names are both in table key order: one walk matches them.
    const auto& names = type.inNameOrder;
    std::size_t at = 0;
    // Each key moves `at` past the names that sort before it. If the name reached sorts after the
    // key, the type does not know the key, and `at` stays put because a later key may still match
    // that name.
    for (const auto& [key, item] : object) {
      const std::uint64_t keyPrefix = sprotoNamePrefix(key);
      int order = -1;
      while (at < names.size() && (order = compareName(*names[at], key, keyPrefix)) < 0) ++at;
      // Every name sorts before this key, so no later key can match either.
      if (at == names.size()) break;
      if (order == 0 && !item.is_null()) present[count++] = {names[at], &item};
    }
    // Slots carry no tags of their own; a reader counts them up, so fields must go out in rising
    // tag order.
    std::sort(present, present + count, [](const Present& a, const Present& b) { return a.field->tag < b.field->tag; });
  }
  std::size_t slots = count;
  // Starting at -1 makes tag 0 the first with no gap before it.
  int lastTag = -1;
  for (std::size_t i = 0; i < count; ++i) {
    // A jump in the tags costs one extra slot however wide it is: tags 0, 1 and 5 take four slots.
    slots += present[i].field->tag > lastTag + 1;
    lastTag = present[i].field->tag;
  }
  const std::size_t base = at_;
  room(2 + 2 * slots);
  writeU16(out_, base, static_cast<unsigned>(slots));
  std::size_t index = 0;
  lastTag = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const SprotoField& field = *present[i].field;
    int slot = 0;
    // Encoded before its slot is written, since only then is the slot value known. The data entry
    // is appended behind the header, so entries follow tag order; a slot left at 0 says that the
    // value is there.
    if (!encodeField(field, *present[i].value, depth, slot)) return false;
    int gap = field.tag - lastTag - 1;
    // An odd slot skips tags. From tag 1 to tag 5 the gap is 3 and the slot holds (3 - 1) * 2 + 1
    // = 5: the reader skips 5 / 2 = 2 tags on top of the one that each slot counts for.
    if (gap > 0) writeU16(out_, base + 2 + 2 * index++, static_cast<unsigned>((gap - 1) * 2 + 1));
    writeU16(out_, base + 2 + 2 * index++, static_cast<unsigned>(slot));
    lastTag = field.tag;
  }
  return true;
}

// Writes the field's data entry, or sets `slot` for a value that fits in its slot.
bool SprotoEncoder::encodeField(const SprotoField& field, const Table& value, int depth, int& slot) {
  if (field.isArray) return encodeArray(field, value, depth);
  switch (field.kind) {
    case SprotoKind::Integer:
      return encodeInteger(field, value, slot);
    case SprotoKind::Boolean:
      if (!value.is_boolean()) return fail(field, "expected boolean");
      // The same slots as the integers 1 and 0: (1 + 1) * 2 = 4 and (0 + 1) * 2 = 2.
      slot = value.get<bool>() ? 4 : 2;
      return true;
    case SprotoKind::Double: {
      if (!value.is_number()) return fail(field, "expected double");
      double d = value.get<double>();
      std::uint64_t bits;
      std::memcpy(&bits, &d, 8);
      putU32(8);
      putU64(bits);
      return true;
    }
    case SprotoKind::String:
    case SprotoKind::Binary: {
      std::string_view bytes;
      if (!bytesOf(field, value, bytes)) return false;
      putU32(static_cast<std::uint32_t>(bytes.size()));
      putBytes(bytes);
      return true;
    }
    case SprotoKind::Struct:
      return encodeStructElement(field, value, depth);
  }
  return false;
}

bool SprotoEncoder::encodeInteger(const SprotoField& field, const Table& value, int& slot) {
  std::int64_t v;
  if (!toInteger(field, value, v)) return false;
  // In-slot values are even and not 0, which keeps them apart from tag skips (odd) and data
  // entries (0). The largest, 0x7ffe, gives 0xfffe and just fits in 16 bits; 0x7fff and negative
  // values go to the data part.
  if (v >= 0 && v < 0x7fff) {
    slot = static_cast<int>((v + 1) * 2);
  } else if (fitsInt32(v)) {
    putU32(4);
    putU32(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)));
  } else {
    putU32(8);
    putU64(static_cast<std::uint64_t>(v));
  }
  return true;
}

bool SprotoEncoder::toInteger(const SprotoField& field, const Table& value, std::int64_t& out) {
  // As a double this literal rounds up to 2^63, the first value that does not fit. Hence the limit
  // itself is refused above, while -2^63 is accepted below.
  constexpr double kLimit = 9223372036854775807.0;
  if (field.decimalScale) {
    if (!value.is_number()) return fail(field, "expected number");
    // Fixed-point fields travel as scaled integers: with a scale of 100, 1.239 becomes 123.9 and
    // is sent as 124.
    double scaled = std::round(value.get<double>() * static_cast<double>(field.decimalScale));
    if (!std::isfinite(scaled) || scaled >= kLimit || scaled < -kLimit) return fail(field, "number out of range");
    out = static_cast<std::int64_t>(scaled);
    return true;
  }
  if (value.type() == Table::value_t::number_integer) {
    out = *value.get_ptr<const Table::number_integer_t*>();
    return true;
  }
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    // Refused here because the cast would turn such a value negative.
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return fail(field, "integer out of range");
    }
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // NaN fails the first test, as it never equals itself; infinities pass it and are caught by
    // the limits.
    if (std::trunc(d) != d || d >= kLimit || d < -kLimit) return fail(field, "expected integer");
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return fail(field, "expected integer");
}

// Gives a view and no copy. It points into `value`, or into numberText_ for a number, where the
// next number overwrites it, so callers write the bytes out before they ask again.
bool SprotoEncoder::bytesOf(const SprotoField& field, const Table& value, std::string_view& out) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const Table::string_t&>();
    out = s;
  } else if (value.is_binary()) {
    const auto& b = value.get_binary();
    out = std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
  } else if (value.is_number() && field.kind == SprotoKind::String) {
    // Numbers go as their decimal text, as other sproto peers send them.
    numberText_ = value.is_number_float() ? formatDouble(value.get<double>()) : value.dump();
    out = numberText_;
  } else {
    return fail(field, "expected string");
  }
  if (out.size() > std::numeric_limits<std::uint32_t>::max()) return fail(field, "string too long");
  return true;
}

bool SprotoEncoder::encodeStructElement(const SprotoField& field, const Table& element, int depth) {
  if (!element.is_object()) return fail(field, "expected a record");
  std::size_t lengthPos = beginEntry();
  if (!encodeStruct(*field.type, element, depth + 1)) return false;
  endEntry(lengthPos);
  return true;
}

bool SprotoEncoder::encodePairElement(const SprotoField& field, const std::string& key, const Table& value,
                                      int depth) {
  const SprotoField& keyField = *field.mapKey;
  // A pair type holds its value as the second field. The function builds the two-field record that
  // a list element would have been and encodes it the usual way.
  const SprotoField& valueField = field.type->fields[1];
  Table element = Table::object();
  if (keyField.kind == SprotoKind::Integer) {
    std::int64_t k = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
    // The whole key must be digits with an optional minus: "12x" stops early and fails, and an
    // empty key fails as well.
    if (ec != std::errc() || end != key.data() + key.size()) return fail(field, "map key '" + key + "' is not an integer");
    element[keyField.name] = k;
  } else {
    element[keyField.name] = key;
  }
  // A pair without its value is refused by every reader.
  if (value.is_null()) return fail(field, "map key '" + key + "' has no value");
  element[valueField.name] = value;
  return encodeStructElement(field, element, depth);
}

bool SprotoEncoder::encodeArray(const SprotoField& field, const Table& value, int depth) {
  const bool isMap = field.mapKey != nullptr;
  if (!value.is_array() && !(isMap && value.is_object())) return fail(field, "expected an array");
  std::size_t lengthPos = beginEntry();
  // An empty array is a bare zero length, without the element width byte that numbers otherwise
  // start with.
  if (value.empty()) {
    endEntry(lengthPos);
    return true;
  }
  // Elements have no tags, so a null cannot be left out as in a record: it fails for every kind.
  switch (field.kind) {
    case SprotoKind::Integer:
      if (!encodeIntegerArray(field, value)) return false;
      break;
    case SprotoKind::Double:
      putByte(8);
      for (const auto& item : value) {
        if (!item.is_number()) return fail(field, "expected double");
        double d = item.get<double>();
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        putU64(bits);
      }
      break;
    case SprotoKind::Boolean:
      for (const auto& item : value) {
        if (!item.is_boolean()) return fail(field, "expected boolean");
        putByte(item.get<bool>() ? 1 : 0);
      }
      break;
    case SprotoKind::String:
    case SprotoKind::Binary:
      for (const auto& item : value) {
        std::string_view bytes;
        if (!bytesOf(field, item, bytes)) return false;
        putU32(static_cast<std::uint32_t>(bytes.size()));
        putBytes(bytes);
      }
      break;
    case SprotoKind::Struct:
      if (field.isPairMap && value.is_object()) {
        for (const auto& [key, item] : value.items()) {
          if (!encodePairElement(field, key, item, depth)) return false;
        }
      } else {
        // For a map given as an object, the object's own keys are not written here; a key goes out
        // only as a field inside its element.
        for (const auto& item : value) {
          if (!encodeStructElement(field, item, depth)) return false;
        }
      }
      break;
  }
  endEntry(lengthPos);
  return true;
}

// Every element at 4 bytes when all fit in 32 bits, else every element at 8. The values are read
// once; short arrays keep them on the stack.
bool SprotoEncoder::encodeIntegerArray(const SprotoField& field, const Table& items) {
  constexpr std::size_t kInline = 64;
  std::int64_t inlineValues[kInline];
  std::vector<std::int64_t> heapValues;
  std::int64_t* values = inlineValues;
  if (items.size() > kInline) {
    heapValues.resize(items.size());
    values = heapValues.data();
  }
  bool wide = false;
  std::size_t n = 0;
  for (const auto& item : items) {
    if (!toInteger(field, item, values[n])) return false;
    // One wide value widens the whole array: 1 and 2^40 take 1 + 2 * 8 bytes. So all values must
    // be converted before the width byte can be written.
    wide = wide || !fitsInt32(values[n]);
    ++n;
  }
  putByte(wide ? 8 : 4);
  // Reserved in one go, and nothing in the loop below calls room, so the pointer stays good.
  char* w = room(n * (wide ? 8 : 4));
  for (std::size_t i = 0; i < n; ++i) {
    // The cast extends the sign, so the low four bytes of a value that fits in 32 bits are its
    // 32-bit form: -1 gives four 0xff bytes.
    const auto v = static_cast<std::uint64_t>(values[i]);
    const int width = wide ? 8 : 4;
    for (int b = 0; b < width; ++b) *w++ = static_cast<char>(v >> (8 * b));
  }
  return true;
}

}  // namespace pf
