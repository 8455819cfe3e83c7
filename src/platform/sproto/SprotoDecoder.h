#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoSchema.h"

namespace pf {

// Decodes sproto struct bytes into a plain table. Input is untrusted: every length is checked
// against the bytes left, nesting and element counts are bounded, and any fault is an error result.
// Fields with tags the type does not know are skipped.
class SprotoDecoder {
 public:
  struct Limits {
    int maxDepth = 64;                   // records in one another, the outermost included
    std::size_t maxElements = 1u << 20;  // values of all kinds in one decoding
  };
  struct Decoded {
    Table value;
    std::size_t used = 0;  // bytes taken by the struct; what follows is not its business
  };

  static SprotoResult<Decoded> decode(const SprotoType& type, std::string_view data);
  static SprotoResult<Decoded> decode(const SprotoType& type, std::string_view data, Limits limits);

 private:
  explicit SprotoDecoder(Limits limits) : limits_(limits) {}

  bool decodeStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, Table& out,
                    std::size_t& used, int depth);
  bool decodeEntry(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out, int depth);
  bool decodeArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out, int depth);
  bool decodeIntegerArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out);
  bool decodeObjectArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, Table& out,
                         int depth);
  bool decodeExactStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, Table& out, int depth);
  bool addToMap(const SprotoField& field, Table& map, Table&& element);
  Table integerValue(const SprotoField& field, std::int64_t v) const;
  Table bytesValue(const SprotoField& field, const std::uint8_t* p, std::size_t size) const;
  bool count(std::size_t n);
  bool fail(const std::string& what);

  Limits limits_;
  std::size_t elements_ = 0;
  std::string error_;
};

}  // namespace pf
