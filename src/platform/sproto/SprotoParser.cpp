/*
 * Turns schema text into a linked SprotoSchema in two stages, with a one-token lookahead lexer
 * underneath. The grammar stage only gathers raw types and protocols, with type references still
 * held as names. build() then creates the types, resolves their fields, binds map keys and links
 * protocols, in that order, because each pass needs what the one before it made final. The first
 * error is kept in error_, and every step reports failure by returning false, so parsing stops
 * there. The lookups at the end read the indexes that build() filled.
 */
#include "platform/sproto/SprotoParser.h"

#include <algorithm>
#include <cctype>

namespace pf {
namespace {

constexpr long long kMaxFieldTag = 0x7fff;       // a gap of any size still fits one skip slot
// The largest value of a 32-bit int, which build() relies on when it narrows the tag.
constexpr long long kMaxProtocolTag = 0x7fffffff;
constexpr int kMaxDecimals = 18;                  // 10^18 still fits a 64-bit integer
// "response nil": the protocol is answered, but the answer carries no record.
constexpr const char* kNoRecord = "nil";

// The cast matters: isalnum is undefined for a negative char, which a byte above 0x7f can be.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// For names being declared. The lexer lets dots into words, so this is what refuses "a.b" as a
// field or type name, while a reference to a type may still be dotted.
bool isPlainName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), isNameChar) &&
         !std::isdigit(static_cast<unsigned char>(s[0]));
}

// Leaves `kind` alone when the name is not built in; the caller then looks for a user type.
// Built-in names are tried first, so they win over a user type of the same name in a field.
bool builtinKind(const std::string& name, SprotoKind& kind) {
  static const std::pair<const char*, SprotoKind> kBuiltins[] = {
      {"integer", SprotoKind::Integer}, {"boolean", SprotoKind::Boolean},
      {"string", SprotoKind::String},   {"binary", SprotoKind::Binary},
      {"double", SprotoKind::Double},
  };
  for (const auto& [n, k] : kBuiltins) {
    if (name == n) {
      kind = k;
      return true;
    }
  }
  return false;
}

// Names are indexed once the fields are in their final place; the ranks follow the order in which a
// table keeps its keys, so decoded fields can be added to a record in that order.
void indexNames(SprotoType& type) {
  // Pointers are sorted, not the fields, since `fields` has to stay in tag order for findTag().
  // With b at tag 0 and a at tag 1, b gets rank 1 and a gets rank 0.
  std::vector<SprotoField*> sorted;
  for (auto& f : type.fields) {
    type.byName.emplace(f.name, &f);
    f.namePrefix = sprotoNamePrefix(f.name);
    sorted.push_back(&f);
  }
  std::sort(sorted.begin(), sorted.end(), [](const SprotoField* a, const SprotoField* b) { return a->name < b->name; });
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->nameRank = static_cast<int>(i);
  type.inNameOrder.assign(sorted.begin(), sorted.end());
  constexpr int kMaxIndexedTag = 1024;
  // The last field has the highest tag because build() sorted them. Tags 0 and 2 give the table
  // {0, -1, 1}, where -1 marks a gap. From a top tag of 1024 upwards the table stays empty and
  // findTag() searches instead.
  if (!type.fields.empty() && type.fields.back().tag < kMaxIndexedTag) {
    type.byTag.assign(static_cast<std::size_t>(type.fields.back().tag) + 1, -1);
    for (std::size_t i = 0; i < type.fields.size(); ++i) type.byTag[type.fields[i].tag] = static_cast<std::int16_t>(i);
  }
}

// Needs the fields in ascending tag order. A gap costs one slot whatever its width: tags 0, 1 and
// 5 give 1 + 1 + 2 = 4. Starting `last` at -1 makes a first tag above 0 count as a gap too.
int countSlots(const std::vector<SprotoField>& fields) {
  int slots = 0;
  int last = -1;
  for (const auto& f : fields) {
    if (f.tag > last + 1) ++slots;  // a skip slot before it
    ++slots;
    last = f.tag;
  }
  return slots;
}

}  // namespace

SprotoResult<std::shared_ptr<const SprotoSchema>> SprotoSchema::parse(std::string_view text) {
  return SprotoParser(text).parse();
}

// ---- lexing ----

SprotoParser::Token SprotoParser::next() {
  // Blanks and comments can alternate, so this loops until neither is found. A comment stops
  // before its newline, leaving it to the blank loop, which counts the line.
  for (;;) {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '#') {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      continue;
    }
    break;
  }
  Token t;
  // Taken after the skipping, so errors name the line where the token itself starts.
  t.line = line_;
  // The token is still of kind End with empty text, and asking again at the end gives the same.
  if (pos_ >= text_.size()) return t;
  char c = text_[pos_];
  // Tested before words, because a digit is also a name character: "12ab" gives the number 12 and
  // then the word ab.
  if (std::isdigit(static_cast<unsigned char>(c))) {
    std::size_t start = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    t.kind = Token::Number;
    t.text = std::string(text_.substr(start, pos_ - start));
    return t;
  }
  // A dot belongs to the word, so ".Item" and "Outer.Item" are one token each, and the grammar
  // tells a type definition by the leading dot.
  if (isNameChar(c) || c == '.') {
    std::size_t start = pos_;
    while (pos_ < text_.size() && (isNameChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
    t.kind = Token::Word;
    t.text = std::string(text_.substr(start, pos_ - start));
    return t;
  }
  // Any other byte becomes a symbol of one character; the grammar refuses those it has no use for.
  ++pos_;
  t.kind = Token::Symbol;
  t.text = std::string(1, c);
  return t;
}

// The reference points into peeked_, so it holds only until the next take().
const SprotoParser::Token& SprotoParser::peek() {
  if (!peeked_) peeked_ = next();
  return *peeked_;
}

SprotoParser::Token SprotoParser::take() {
  Token t = peek();
  peeked_.reset();
  return t;
}

// Keeps only the first message, since later ones would follow from it. The result is false in
// every case, so callers can return the call itself.
bool SprotoParser::fail(int line, const std::string& message) {
  if (error_.empty()) error_ = "line " + std::to_string(line) + ": " + message;
  return false;
}

bool SprotoParser::expectSymbol(char symbol) {
  Token t = take();
  if (t.kind != Token::Symbol || t.text[0] != symbol) {
    return fail(t.line, std::string("expected '") + symbol + "'" +
                            (t.kind == Token::End ? " at end of text" : " before '" + t.text + "'"));
  }
  return true;
}

bool SprotoParser::expectNumber(long long& value) {
  Token t = take();
  // Ten digits are enough for the largest protocol tag, 2147483647, and cannot overflow stoll. The
  // callers check the range that applies to them. A minus sign is lexed as a symbol, so tags are
  // never negative.
  if (t.kind != Token::Number || t.text.size() > 10) return fail(t.line, "expected a tag number");
  value = std::stoll(t.text);
  return true;
}

// ---- grammar ----

SprotoResult<std::shared_ptr<const SprotoSchema>> SprotoParser::parse() {
  for (;;) {
    Token t = take();
    if (t.kind == Token::End) break;
    if (t.kind != Token::Word) {
      fail(t.line, "unexpected '" + t.text + "'");
      break;
    }
    bool ok = t.text[0] == '.' ? parseType("", t.text, t.line) : parseProtocol(t.text, t.line);
    if (!ok) break;
  }
  auto schema = std::make_shared<SprotoSchema>();
  // Resolution runs only on a text that parsed to its end. It reports through error_ as well, so
  // the check below covers both stages and a half-built schema is dropped.
  if (error_.empty()) build(*schema);
  if (!error_.empty()) return SprotoResult<std::shared_ptr<const SprotoSchema>>::failure(error_);
  return SprotoResult<std::shared_ptr<const SprotoSchema>>::success(std::move(schema));
}

bool SprotoParser::parseType(const std::string& scope, const std::string& word, int line) {
  std::string name = word.substr(1);
  if (!isPlainName(name)) return fail(line, "bad type name '" + word + "'");
  // A type "Item" inside "Bag" is stored as "Bag.Item"; lookupType() depends on this form.
  std::string full = scope.empty() ? name : scope + "." + name;
  if (!expectSymbol('{')) return false;
  return parseBody(full, line);
}

// The fields and nested types of one type, after its opening brace.
bool SprotoParser::parseBody(const std::string& fullName, int line) {
  // Inline protocol bodies come through here too, so the request of a protocol "login" clashes
  // with a type "request" nested in a type "login".
  for (const auto& t : types_) {
    if (t.fullName == fullName) return fail(line, "type '" + fullName + "' defined twice");
  }
  // An index and not a reference: nested types are appended to types_ while this body is being
  // read, which can move its elements.
  std::size_t index = types_.size();
  types_.push_back(RawType{fullName, {}, line});
  for (;;) {
    Token t = take();
    if (t.kind == Token::Symbol && t.text == "}") return true;
    if (t.kind != Token::Word) {
      return fail(t.line, t.kind == Token::End ? "type '" + fullName + "' is not closed"
                                               : "unexpected '" + t.text + "' in type '" + fullName + "'");
    }
    bool ok = t.text[0] == '.' ? parseType(fullName, t.text, t.line) : parseField(index, t.text, t.line);
    if (!ok) return false;
  }
}

// Reads "name tag : Type", with an optional * before the type for an array and optional
// parentheses after it.
bool SprotoParser::parseField(std::size_t typeIndex, const std::string& name, int line) {
  if (!isPlainName(name)) return fail(line, "bad field name '" + name + "'");
  RawField f;
  f.name = name;
  f.line = line;
  if (!expectNumber(f.tag)) return false;
  if (f.tag > kMaxFieldTag) return fail(line, "tag of field '" + name + "' is too large");
  if (!expectSymbol(':')) return false;
  if (peek().kind == Token::Symbol && peek().text == "*") {
    take();
    f.isArray = true;
  }
  Token type = take();
  if (type.kind != Token::Word || type.text[0] == '.') return fail(type.line, "expected the type of '" + name + "'");
  f.typeName = type.text;
  if (peek().kind == Token::Symbol && peek().text == "(") {
    take();
    // Empty parentheses leave an empty string in `extra`, while a field without any leaves it
    // unset. The difference counts later: *T() is a pair map and *T a plain array.
    std::string extra;
    if (peek().kind == Token::Word || peek().kind == Token::Number) extra = take().text;
    if (!expectSymbol(')')) return false;
    f.extra = extra;
  }
  for (const auto& other : types_[typeIndex].fields) {
    if (other.name == f.name) return fail(line, "field '" + name + "' defined twice");
    if (other.tag == f.tag) return fail(line, "tag " + std::to_string(f.tag) + " used twice");
  }
  types_[typeIndex].fields.push_back(std::move(f));
  return true;
}

bool SprotoParser::parseProtocol(const std::string& name, int line) {
  if (!isPlainName(name)) return fail(line, "bad protocol name '" + name + "'");
  RawProtocol p;
  p.name = name;
  p.line = line;
  if (!expectNumber(p.tag)) return false;
  if (p.tag > kMaxProtocolTag) return fail(line, "tag of protocol '" + name + "' is too large");
  if (!expectSymbol('{')) return false;
  for (;;) {
    Token t = take();
    if (t.kind == Token::Symbol && t.text == "}") break;
    if (t.kind != Token::Word || (t.text != "request" && t.text != "response")) {
      return fail(t.line, "expected request or response in protocol '" + name + "'");
    }
    const bool isResponse = t.text == "response";
    std::string& slot = isResponse ? p.response : p.request;
    // "response nil" leaves the slot empty, so its flag has to be tested as well to notice a
    // second response.
    if (!slot.empty() || (isResponse && p.responseNil)) {
      return fail(t.line, t.text + " given twice in protocol '" + name + "'");
    }
    if (peek().kind == Token::Symbol && peek().text == "{") {
      take();
      // An inline body becomes an ordinary type named "login.request" or the like, and build()
      // finds it by that name as it would a named one.
      slot = name + "." + t.text;
      if (!parseBody(slot, t.line)) return false;
    } else {
      Token type = take();
      if (type.kind != Token::Word || type.text[0] == '.') return fail(type.line, "expected a type name");
      if (isResponse && type.text == kNoRecord) {
        p.responseNil = true;
      } else {
        slot = type.text;
      }
    }
  }
  for (const auto& other : protocols_) {
    if (other.name == p.name) return fail(line, "protocol '" + name + "' defined twice");
    if (other.tag == p.tag) return fail(line, "protocol tag " + std::to_string(p.tag) + " used twice");
  }
  protocols_.push_back(std::move(p));
  return true;
}

// ---- resolution ----

// Type names are looked up from the innermost scope outwards, then at the top level.
std::string SprotoParser::lookupType(const SprotoSchema& schema, const std::string& scope,
                                     const std::string& name) const {
  // For scope "A.B" and name "C" the candidates are "A.B.C", "A.C" and "C". The scope includes the
  // owner's own name, so its nested types hide outer ones. An empty result means not found.
  std::string s = scope;
  for (;;) {
    std::string candidate = s.empty() ? name : s + "." + name;
    if (schema.typesByName_.count(candidate)) return candidate;
    if (s.empty()) return "";
    auto dot = s.rfind('.');
    s = dot == std::string::npos ? "" : s.substr(0, dot);
  }
}

bool SprotoParser::resolveField(SprotoSchema& schema, const RawType& owner, const RawField& raw,
                                SprotoField& out) {
  out.name = raw.name;
  out.tag = static_cast<int>(raw.tag);
  out.isArray = raw.isArray;
  // User types only need to be registered at this point, not filled in, so a field may refer to a
  // later type or to its own.
  if (!builtinKind(raw.typeName, out.kind)) {
    std::string full = lookupType(schema, owner.fullName, raw.typeName);
    if (full.empty()) return fail(raw.line, "undefined type '" + raw.typeName + "' in '" + owner.fullName + "'");
    out.kind = SprotoKind::Struct;
    out.type = schema.typesByName_.at(full);
  }
  if (!raw.extra) return true;
  const std::string& extra = *raw.extra;
  if (out.kind == SprotoKind::Integer) {
    // At most two digits reach stoi, so it cannot throw. integer(2) gets the scale 100, integer(0)
    // gets 1, and integer(19) is refused.
    if (extra.empty() || !std::all_of(extra.begin(), extra.end(), [](char c) { return c >= '0' && c <= '9'; }) || extra.size() > 2 ||
        std::stoi(extra) > kMaxDecimals) {
      return fail(raw.line, "bad precision of '" + raw.name + "'");
    }
    out.decimalScale = 1;
    for (int i = std::stoi(extra); i > 0; --i) out.decimalScale *= 10;
    return true;
  }
  if (out.kind != SprotoKind::Struct || !out.isArray) return fail(raw.line, "'" + raw.name + "' cannot be a map");
  return true;  // map keys are bound once every type has its fields
}

bool SprotoParser::bindMapKey(const RawField& raw, SprotoField& field) {
  const SprotoType& element = *field.type;
  // Fields are in tag order by now, so in a pair map the lower tag is the key and the higher one
  // the value, whatever their order in the text.
  if (raw.extra->empty()) {
    if (element.fields.size() != 2) {
      return fail(raw.line, "map '" + field.name + "' needs a type of exactly two fields");
    }
    field.isPairMap = true;
    field.mapKey = &element.fields[0];
  } else {
    field.mapKey = element.findName(*raw.extra);
  }
  const SprotoField* key = field.mapKey;
  // Also catches a key name that the element type does not have, for which findName() gave null.
  if (!key || key->isArray ||
      (key->kind != SprotoKind::Integer && key->kind != SprotoKind::String && key->kind != SprotoKind::Binary)) {
    return fail(raw.line, "invalid map key of '" + field.name + "'");
  }
  return true;
}

bool SprotoParser::build(SprotoSchema& schema) {
  // Every name is registered before any field is resolved. The types are allocated one by one, so
  // pointers to them stay good while the vector grows.
  for (const auto& raw : types_) {
    auto type = std::make_unique<SprotoType>();
    type->name = raw.fullName;
    schema.typesByName_[raw.fullName] = type.get();
    schema.types_.push_back(std::move(type));
  }
  for (std::size_t i = 0; i < types_.size(); ++i) {
    SprotoType& type = *schema.types_[i];
    for (const auto& rawField : types_[i].fields) {
      SprotoField f;
      if (!resolveField(schema, types_[i], rawField, f)) return false;
      type.fields.push_back(std::move(f));
    }
    // Has to come before countSlots() and indexNames(). The latter stores field addresses, so the
    // vector must not be changed or sorted again afterwards.
    std::sort(type.fields.begin(), type.fields.end(),
              [](const SprotoField& a, const SprotoField& b) { return a.tag < b.tag; });
    type.maxSlots = countSlots(type.fields);
    indexNames(type);
  }
  // Map keys point into the element type's fields, which are final now.
  for (std::size_t i = 0; i < types_.size(); ++i) {
    for (const auto& rawField : types_[i].fields) {
      if (!rawField.extra) continue;
      // Matched by name, because sorting by tag broke the match between raw and final positions.
      // The kind test leaves out integer(N), whose parentheses were dealt with in resolveField().
      for (auto& f : schema.types_[i]->fields) {
        if (f.name == rawField.name && f.kind == SprotoKind::Struct && !bindMapKey(rawField, f)) return false;
      }
    }
  }
  for (const auto& raw : protocols_) {
    auto p = std::make_unique<SprotoProtocol>();
    p->name = raw.name;
    p->tag = static_cast<int>(raw.tag);
    for (auto [name, slot] : {std::pair{&raw.request, &p->request}, std::pair{&raw.response, &p->response}}) {
      // A request or response that was not given leaves its pointer as it was.
      if (name->empty()) continue;
      std::string full = lookupType(schema, "", *name);
      if (full.empty()) return fail(raw.line, "undefined type '" + *name + "' in protocol '" + raw.name + "'");
      *slot = schema.typesByName_.at(full);
    }
    schema.protocolsByName_[p->name] = p.get();
    schema.protocolsByTag_[p->tag] = p.get();
    schema.protocols_.push_back(std::move(p));
  }
  return true;
}

// ---- schema lookups ----

const SprotoField* SprotoType::findTag(std::int64_t tag) const {
  // With no fields the table is empty as well, so the range check returns null for every tag. The
  // tag is wider than int and may be negative, hence the bounds test before indexing.
  if (!byTag.empty() || fields.empty()) {
    if (tag < 0 || tag >= static_cast<std::int64_t>(byTag.size()) || byTag[tag] < 0) return nullptr;
    return &fields[byTag[tag]];
  }
  auto it = std::lower_bound(fields.begin(), fields.end(), tag,
                             [](const SprotoField& f, std::int64_t t) { return f.tag < t; });
  return it != fields.end() && it->tag == tag ? &*it : nullptr;
}

const SprotoField* SprotoType::findName(std::string_view fieldName) const {
  auto it = byName.find(fieldName);
  return it == byName.end() ? nullptr : it->second;
}

// Takes the full dotted name; unlike lookupType(), it does not walk scopes.
const SprotoType* SprotoSchema::findType(std::string_view name) const {
  auto it = typesByName_.find(std::string(name));
  return it == typesByName_.end() ? nullptr : it->second;
}

const SprotoProtocol* SprotoSchema::findProtocol(std::string_view name) const {
  auto it = protocolsByName_.find(std::string(name));
  return it == protocolsByName_.end() ? nullptr : it->second;
}

const SprotoProtocol* SprotoSchema::findProtocol(std::int64_t tag) const {
  auto it = protocolsByTag_.find(tag);
  return it == protocolsByTag_.end() ? nullptr : it->second;
}

}  // namespace pf
