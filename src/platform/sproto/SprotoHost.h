#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoRecord.h"
#include "platform/sproto/SprotoSchema.h"

namespace pf {

// One decoded package: a request (or push) named by its protocol, or the answer to a session.
struct SprotoMessage {
  enum class Kind { Request, Response };
  Kind kind = Kind::Request;
  std::string name;                              // protocol name of a request
  const SprotoProtocol* protocol = nullptr;      // protocol of a request
  std::optional<std::int64_t> session;           // always set for a response
  Table record;                                  // null when the message has no record
};

// One package read in place: the body stays the host's decoded record, with no table built from it.
// It is valid until the host reads or dispatches the next package.
struct SprotoPackage {
  SprotoMessage::Kind kind = SprotoMessage::Kind::Request;
  const SprotoProtocol* protocol = nullptr;      // protocol of a request
  std::optional<std::int64_t> session;           // always set for a response
  const SprotoRecord* body = nullptr;            // nullptr when the message has no record
};

// The RPC end of one side. It decodes incoming packages with its own schema (for a client, what the
// server sends) and encodes outgoing requests with an attached schema, remembering per session which
// response type to decode the answer with.
class SprotoHost {
 public:
  explicit SprotoHost(std::shared_ptr<const SprotoSchema> schema, std::string headerType = "package");

  bool valid() const { return header_ != nullptr; }
  void attach(std::shared_ptr<const SprotoSchema> outgoing);

  // A packed request package; with a session the answer's type is remembered. A name the attached
  // schema lacks fails with "<name> not found".
  SprotoResult<std::string> request(std::string_view name, const Table& args,
                                    std::optional<std::int64_t> session = std::nullopt);
  // A packed answer to a request this host decoded (the serving side).
  SprotoResult<std::string> response(const SprotoProtocol& protocol, std::int64_t session, const Table& args);
  // Unpacks and decodes one package.
  SprotoResult<SprotoMessage> dispatch(std::string_view package);
  // The same, leaving the body as a record: for readers that build a table only when one is wanted.
  SprotoResult<SprotoPackage> read(std::string_view package);
  // The protocol tag of a request package, read from its header alone (the body is not decoded,
  // no session is touched); none for an answer or a package that does not read.
  std::optional<std::int64_t> requestTag(std::string_view package);

  void forgetSessions() { sessions_.clear(); }
  void forgetSession(std::int64_t session) { sessions_.erase(session); }
  std::size_t pendingSessions() const { return sessions_.size(); }

 private:
  SprotoResult<std::string> package(const Table& header, const SprotoType* bodyType, const Table& body);
  std::optional<std::int64_t> headerInteger(const SprotoField* field) const;

  std::shared_ptr<const SprotoSchema> schema_;
  std::shared_ptr<const SprotoSchema> outgoing_;
  const SprotoType* header_ = nullptr;
  const SprotoField* typeField_ = nullptr;     // the header's fields, found once
  const SprotoField* sessionField_ = nullptr;
  // session -> response type (nullptr when the protocol answers with no record)
  std::unordered_map<std::int64_t, const SprotoType*> sessions_;
  std::string scratch_;
  // Kept from one package to the next, so that reading a header or a body allocates nothing.
  SprotoRecord headerRecord_;
  SprotoRecord bodyRecord_;
};

}  // namespace pf
