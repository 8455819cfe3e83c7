#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sproto/SprotoSchema.h"

namespace pf {

// Reads sproto schema text: user types (nested, arrays, keyed maps, fixed-point integers) and
// protocols with named or inline request and response types (a response of "nil" is an answer
// without a record).
class SprotoParser {
 public:
  explicit SprotoParser(std::string_view text) : text_(text) {}
  SprotoResult<std::shared_ptr<const SprotoSchema>> parse();

 private:
  struct Token {
    enum Kind { End, Word, Number, Symbol } kind = End;
    std::string text;
    int line = 0;
  };
  struct RawField {
    std::string name;
    long long tag = 0;
    std::string typeName;
    bool isArray = false;
    std::optional<std::string> extra;  // text inside "( )", may be empty
    int line = 0;
  };
  struct RawType {
    std::string fullName;
    std::vector<RawField> fields;
    int line = 0;
  };
  struct RawProtocol {
    std::string name;
    long long tag = 0;
    std::string request;   // full type name, "" when absent
    std::string response;
    bool responseNil = false;  // "response nil": answered with no record
    int line = 0;
  };

  // Lexing.
  Token next();
  const Token& peek();
  Token take();
  bool fail(int line, const std::string& message);

  // Grammar.
  bool parseType(const std::string& scope, const std::string& word, int line);
  bool parseBody(const std::string& fullName, int line);
  bool parseField(std::size_t typeIndex, const std::string& name, int line);
  bool parseProtocol(const std::string& name, int line);
  bool expectSymbol(char symbol);
  bool expectNumber(long long& value);

  // Resolution.
  bool build(SprotoSchema& schema);
  bool bindMapKey(const RawField& raw, SprotoField& field);
  bool resolveField(SprotoSchema& schema, const RawType& owner, const RawField& raw, SprotoField& out);
  std::string lookupType(const SprotoSchema& schema, const std::string& scope, const std::string& name) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::optional<Token> peeked_;
  std::vector<RawType> types_;
  std::vector<RawProtocol> protocols_;
  std::string error_;
};

}  // namespace pf
