#pragma once
#include <string>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoSchema.h"

namespace pf {

// Encodes a plain table as a sproto struct of a given type (unpacked bytes). Keys the type does not
// know are ignored; null values count as absent, but a pair map refuses a key whose value is null.
// Values of the wrong kind fail the encoding.
class SprotoEncoder {
 public:
  static constexpr int kMaxDepth = 64;  // records in one another, the outermost included

  static SprotoResult<std::string> encode(const SprotoType& type, const Table& value);
  // Appends to `out`; on failure returns false with `error` set and `out` in an unspecified state.
  static bool encodeInto(const SprotoType& type, const Table& value, std::string& out, std::string& error);

 private:
  SprotoEncoder(std::string& out, std::string& error) : out_(out), error_(error), at_(out.size()) {}

  bool encodeStruct(const SprotoType& type, const Table& value, int depth);
  bool encodeField(const SprotoField& field, const Table& value, int depth, int& slot);
  bool encodeInteger(const SprotoField& field, const Table& value, int& slot);
  bool encodeArray(const SprotoField& field, const Table& value, int depth);
  bool encodeIntegerArray(const SprotoField& field, const Table& items);
  bool encodeStructElement(const SprotoField& field, const Table& element, int depth);
  bool encodePairElement(const SprotoField& field, const std::string& key, const Table& value, int depth);
  bool toInteger(const SprotoField& field, const Table& value, std::int64_t& out);
  bool bytesOf(const SprotoField& field, const Table& value, std::string_view& out);
  bool fail(const SprotoField& field, const std::string& what);

  std::size_t beginEntry();
  void endEntry(std::size_t lengthPos);
  char* room(std::size_t n);
  void putU32(std::uint32_t v);
  void putBytes(std::string_view bytes);
  void putByte(char c);
  void putU64(std::uint64_t v);

  std::string& out_;
  std::string& error_;
  std::size_t at_;  // end of the bytes written; out_ may run on past it
  std::string numberText_;
};

}  // namespace pf
