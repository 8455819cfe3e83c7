#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoRecord.h"
#include "platform/sproto/SprotoSchema.h"

namespace pf {

// Decodes sproto struct bytes into a flat record or a plain table. Input is untrusted: every length
// is checked against the bytes left, nesting and element counts are bounded, and any fault is an
// error result. Fields with tags the type does not know are skipped.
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
  // Decodes into `record`, which then reads `data`; `used` as in Decoded. On failure returns false
  // with `error` set and the record unusable.
  static bool decodeInto(const SprotoType& type, std::string_view data, SprotoRecord& record, std::size_t& used,
                         std::string& error);
  static bool decodeInto(const SprotoType& type, std::string_view data, SprotoRecord& record, std::size_t& used,
                         std::string& error, Limits limits);

 private:
  using Node = SprotoRecord::Node;

  // One present field of a record, found while reading the slots.
  struct Member {
    const SprotoField* field;
    const std::uint8_t* entry;  // nullptr: the value is in the slot
    std::size_t size;
    std::int64_t inSlot;
  };

  SprotoDecoder(SprotoRecord& record, Limits limits)
      : nodes_(record.nodes_), base_(reinterpret_cast<const std::uint8_t*>(record.bytes_.data())), limits_(limits) {}

  bool decodeStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                    std::size_t& used, int depth);
  bool decodeMember(const Member& member, std::uint32_t at, int depth);
  bool decodeEntry(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at, int depth);
  bool decodeArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at, int depth);
  bool decodeIntegerArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at);
  bool decodeObjectArray(const SprotoField& field, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                         int depth);
  bool decodeExactStruct(const SprotoType& type, const std::uint8_t* p, std::size_t size, std::uint32_t at,
                         int depth);
  bool checkMapElement(const SprotoField& field, std::uint32_t element);
  void sortByName(std::uint32_t first, std::uint32_t count);
  std::uint32_t addNodes(std::size_t n, const SprotoField* field);
  bool count(std::size_t n);
  bool fail(const std::string& what);

  std::vector<Node>& nodes_;
  const std::uint8_t* base_;  // texts are kept as offsets from here
  Limits limits_;
  std::size_t elements_ = 0;
  std::string error_;
};

}  // namespace pf
