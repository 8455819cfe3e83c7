#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sproto/SprotoResult.h"

namespace pf {

struct SprotoType;

enum class SprotoKind { Integer, Boolean, String, Binary, Double, Struct };

// One field of a user type, resolved against its schema.
struct SprotoField {
  std::string name;
  int tag = 0;
  SprotoKind kind = SprotoKind::Integer;
  bool isArray = false;
  std::int64_t decimalScale = 0;      // integer(N): 10^N, 0 for a plain integer
  const SprotoType* type = nullptr;   // element type of a struct field
  const SprotoField* mapKey = nullptr;    // *T(key): the key field of T
  bool isPairMap = false;             // *T(): T's first field maps to its second
  int nameRank = 0;                   // place of the name among the type's names, in table key order
  std::uint64_t namePrefix = 0;       // sprotoNamePrefix(name)
};

// The first eight bytes of a name as one big-endian number, zeros after a shorter name: two names
// whose prefixes differ sort as their prefixes do, so most comparisons in table key order are one.
inline std::uint64_t sprotoNamePrefix(std::string_view name) {
  std::uint64_t prefix = 0;
  const std::size_t n = name.size() < 8 ? name.size() : 8;
  for (std::size_t i = 0; i < n; ++i) prefix |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (56 - 8 * i);
  return prefix;
}

struct SprotoType {
  std::string name;                   // full name, "Outer.Inner"
  std::vector<SprotoField> fields;    // ascending tag order
  int maxSlots = 0;                   // field slots when every field is present
  std::unordered_map<std::string_view, const SprotoField*> byName;  // views of the fields' names
  std::vector<const SprotoField*> inNameOrder;  // the fields in the order a table keeps its keys
  std::vector<std::int16_t> byTag;    // field index per tag (-1: none), when the tags are few

  const SprotoField* findTag(std::int64_t tag) const;
  const SprotoField* findName(std::string_view fieldName) const;
};

struct SprotoProtocol {
  std::string name;
  int tag = 0;
  const SprotoType* request = nullptr;   // nullptr: no request record
  const SprotoType* response = nullptr;  // nullptr: no response record
};

// A parsed set of types and protocols. Pointers into it stay valid for its life.
class SprotoSchema {
 public:
  static SprotoResult<std::shared_ptr<const SprotoSchema>> parse(std::string_view text);

  const SprotoType* findType(std::string_view name) const;
  const SprotoProtocol* findProtocol(std::string_view name) const;
  const SprotoProtocol* findProtocol(std::int64_t tag) const;
  const std::vector<std::unique_ptr<SprotoProtocol>>& protocols() const { return protocols_; }

 private:
  friend class SprotoParser;
  std::vector<std::unique_ptr<SprotoType>> types_;
  std::vector<std::unique_ptr<SprotoProtocol>> protocols_;
  std::unordered_map<std::string, const SprotoType*> typesByName_;
  std::unordered_map<std::string, const SprotoProtocol*> protocolsByName_;
  std::unordered_map<std::int64_t, const SprotoProtocol*> protocolsByTag_;
};

}  // namespace pf
