/*
 * Turns what test clients send into recorded requests and sends back what the answerer registered
 * for the message name makes, or {code = 200}. Nothing moves until poll() is called: it cuts the
 * TCP input into frames, dispatches each as a request, then serves HTTP, heartbeats and presence.
 * HTTP posts reach the same answerers through the handler set in the constructor. An
 * authentication ties a connection to a uid in connectionUids_, which heartbeats, presence and
 * connectionOf() read. Pushes made while a TCP request is being answered wait in afterAnswer_
 * until the answer is sent.
 */
#include "support/hall/LoopbackGameServer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "platform/base/TableReader.h"
#include "platform/base/Md5.h"

namespace testsupport {

LoopbackGameServer::LoopbackGameServer(std::vector<std::string> httpAddresses, std::string salt, Ports ports)
    : tcp_({"127.0.0.1"}, ports.tcp),
      http_(std::move(httpAddresses), ports.http),
      salt_(std::move(salt)),
      socketHost_(mj::getProto().socket_c2s),
      httpHost_(mj::getProto().http_c2s) {
  socketHost_.attach(mj::getProto().socket_s2c);
  httpHost_.attach(mj::getProto().http_s2c);
  http_.setHandler([this](LoopbackHttpServer& http, LoopbackHttpServer::Exchange& e) { onHttpExchange(http, e); });
}

void LoopbackGameServer::poll(int waitMs) {
  tcp_.poll(waitMs);
  for (int id : tcp_.connections()) {
    auto* c = tcp_.connection(id);
    if (c && !c->input.empty()) takeFrames(id, c->input);
  }
  // The TCP poll has already spent waitMs, so HTTP is polled without waiting. Heartbeats and
  // presence come last so that they see the logins and closings of this same poll.
  http_.poll(0);
  sendDueHeartbeats();
  presence_.update(onlineUids());
}

std::set<std::int64_t> LoopbackGameServer::onlineUids() {
  std::set<std::int64_t> uids;
  // A closed connection keeps its entry until stop(), so each one is checked for being open. The
  // set makes one uid of a player with two connections.
  for (const auto& [connection, uid] : connectionUids_) {
    const auto* c = tcp_.connection(connection);
    if (c && c->open) uids.insert(uid);
  }
  return uids;
}

bool LoopbackGameServer::clientConnected() {
  auto* c = tcp_.connection(tcp_.latest());
  return c && c->open;
}

std::string LoopbackGameServer::frame(const std::string& package) {
  // The length goes ahead in two bytes, high byte first, so 65535 is the largest package. One of
  // 300 bytes starts with 0x01 0x2C (256 + 44).
  if (package.size() > 65535) throw std::length_error("frame too long");
  return std::string{static_cast<char>(package.size() >> 8), static_cast<char>(package.size() & 0xff)} + package;
}

void LoopbackGameServer::takeFrames(int connection, std::string& input) {
  while (input.size() >= 2) {
    std::size_t length = (static_cast<unsigned char>(input[0]) << 8) | static_cast<unsigned char>(input[1]);
    // An incomplete frame stays in the input for a later poll: a length of 300 needs 302 bytes.
    if (input.size() < length + 2) return;
    std::string package = input.substr(2, length);
    input.erase(0, length + 2);
    // Frames already read behind a refused one are thrown away, since the connection has been
    // closed.
    if (!onTcpRequest(connection, package)) {
      input.clear();
      return;
    }
  }
}

bool LoopbackGameServer::onTcpRequest(int connection, const std::string& package) {
  auto message = socketHost_.dispatch(package);
  if (!message || message.value().kind != pf::SprotoMessage::Kind::Request) {
    refuseFrame(connection, message ? "not a request" : message.error());
    return false;
  }
  Received r;
  r.name = message.value().name;
  r.session = message.value().session;
  r.record = message.value().record;
  r.connection = connection;
  // Authentication runs before uidOf() below, so that the authenticating request itself already
  // carries its uid. A refused one is recorded without a uid.
  if (r.name == mj::REQUEST_CONNECT_ENTRY && !authenticate(connection, r.record)) {
    received_.push_back(r);
    return false;
  }
  r.uid = uidOf(connection);
  // Recorded before the mode is looked at, so a test finds held and dropped requests too. Both end
  // here without an answer; a held one is answered later through answer().
  received_.push_back(r);
  if (!r.session || modeOf(r.name) != Mode::Answer) return true;
  // A request the server fails to answer (an answer too long for a frame, a record the schema
  // refuses) ends its own connection only, as a malformed frame does.
  try {
    // While this is set, pushTo() queues instead of sending. It is cleared on success and in the
    // catch alike, or later pushes would be held back.
    answering_ = true;
    const pf::Table record = answerFor(r);
    answering_ = false;
    answer(r, record);
  } catch (const std::exception& e) {
    answering_ = false;
    // Pushes of a failed answer are dropped, or they would go out behind the next request's
    // answer.
    afterAnswer_.clear();
    refuse(connection, "answering " + r.name + " failed: " + e.what(), "could not be answered");
    return false;
  }
  auto pushes = std::move(afterAnswer_);
  afterAnswer_.clear();
  for (const auto& [to, bytes] : pushes) tcp_.send(to, bytes);
  return true;
}

// A frame nobody can read ends its own connection only, as a server guards itself against one
// broken or hostile client.
void LoopbackGameServer::refuseFrame(int connection, const std::string& why) {
  refuse(connection, why, "sent a malformed frame");
}

void LoopbackGameServer::refuse(int connection, const std::string& why, const char* what) {
  std::fprintf(stderr, "loopback server: connection %d %s (%s); it is closed\n", connection, what, why.c_str());
  // Failed answers land in this list too, beside the malformed frames.
  refusedFrames_.emplace_back(connection, why);
  tcp_.close(connection);
}

// The authentication names the connection's player, when the authenticator (if any) takes its token.
bool LoopbackGameServer::authenticate(int connection, const pf::Table& record) {
  const auto uid = pf::TableReader::fieldAs<std::int64_t>(record, "uid");
  const auto check = authenticator_.lock();
  // With an authenticator a record without a uid is refused; without one it passes, but the
  // connection gets no player from it.
  if (check && !(uid && (*check)(*uid, pf::TableReader::fieldOr(record, "token", std::string())))) {
    std::fprintf(stderr, "loopback server: connection %d authenticated as uid %lld with a token this server did not give; it is closed\n",
                 connection, static_cast<long long>(uid.value_or(0)));
    // Closed directly rather than through refuse(), so a refused login does not appear in
    // refusedFrames().
    tcp_.close(connection);
    return false;
  }
  if (uid) connectionUids_[connection] = *uid;
  return true;
}

void LoopbackGameServer::startHeartbeats(std::function<double()> clock, double every) {
  heartbeatClock_ = std::move(clock);
  heartbeatEvery_ = every;
  nextHeartbeat_.reset();
  heartbeatsOn_ = true;
}

void LoopbackGameServer::sendDueHeartbeats() {
  if (!heartbeatClock_ || !heartbeatsOn_ || tcp_.isPaused()) return;
  const double now = heartbeatClock_();
  if (nextHeartbeat_ && now < *nextHeartbeat_) return;
  // Counted from now, not from the last due time, so a long gap is not made up: with 5 seconds
  // between beats, polls at 0 and 17 send one beat each and the next is due at 22.
  nextHeartbeat_ = now + heartbeatEvery_;
  const std::string bytes = pushFrame(mj::kHeartbeatMessage, pf::Table());
  for (const auto& [connection, uid] : connectionUids_) {
    const auto* c = tcp_.connection(connection);
    if (!c || !c->open) continue;
    tcp_.send(connection, bytes);
    ++heartbeatsSent_;
  }
}

void LoopbackGameServer::dropClient(std::optional<int> connection) { tcp_.drop(connection.value_or(tcp_.latest())); }

void LoopbackGameServer::pause() {
  tcp_.setPaused(true);
  http_.connections().setPaused(true);
}

void LoopbackGameServer::resume() {
  tcp_.setPaused(false);
  http_.connections().setPaused(false);
}

void LoopbackGameServer::stop() {
  tcp_.stop();
  http_.connections().stop();
  // Connections must authenticate again after restart(). Answerers, modes and the received
  // requests are kept.
  connectionUids_.clear();
  afterAnswer_.clear();
}

void LoopbackGameServer::restart() {
  tcp_.listen();
  http_.connections().listen();
}

std::optional<std::int64_t> LoopbackGameServer::uidOf(int connection) const {
  auto it = connectionUids_.find(connection);
  if (it == connectionUids_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> LoopbackGameServer::connectionOf(std::int64_t uid) {
  // Searched from the highest connection id down, so of two open connections of one uid the higher
  // id is given.
  for (auto it = connectionUids_.rbegin(); it != connectionUids_.rend(); ++it) {
    auto* c = tcp_.connection(it->first);
    if (it->second == uid && c && c->open) return it->first;
  }
  return std::nullopt;
}

void LoopbackGameServer::pushTo(int connection, const std::string& name, const pf::Table& record) {
  // Framed before it is queued, so a record the schema refuses throws inside the answerer and
  // fails that request, not the later send.
  std::string bytes = pushFrame(name, record);
  if (answering_) {
    afterAnswer_.emplace_back(connection, std::move(bytes));
  } else {
    tcp_.send(connection, bytes);
  }
}

LoopbackGameServer::Mode LoopbackGameServer::modeOf(const std::string& name) const {
  auto it = modes_.find(name);
  return it == modes_.end() ? Mode::Answer : it->second;
}

void LoopbackGameServer::setAnswer(const std::string& name, pf::Table record) {
  answerers_[name] = [record](const Received&) { return record; };
}

void LoopbackGameServer::setAnswerer(const std::string& name, std::function<pf::Table(const Received&)> answerer) {
  answerers_[name] = std::move(answerer);
}

std::function<pf::Table(const LoopbackGameServer::Received&)> LoopbackGameServer::answererOf(const std::string& name) const {
  // The copy handed out stays as it is when setAnswerer() replaces the entry, so a wrapper can
  // call the former answerer without calling itself.
  auto it = answerers_.find(name);
  return it == answerers_.end() ? nullptr : it->second;
}

pf::Table LoopbackGameServer::answerFor(const Received& request) {
  auto it = answerers_.find(request.name);
  return it == answerers_.end() ? pf::Table{{"code", 200}} : it->second(request);
}

std::vector<LoopbackGameServer::Received> LoopbackGameServer::receivedNamed(const std::string& name) const {
  std::vector<Received> out;
  for (const auto& r : received_) {
    if (r.name == name) out.push_back(r);
  }
  return out;
}

std::string LoopbackGameServer::answerFrame(const std::string& name, std::int64_t session, const pf::Table& record) {
  const auto* protocol = mj::getProto().socket_c2s->findProtocol(name);
  if (!protocol) throw std::runtime_error(name + " not found");
  auto package = socketHost_.response(*protocol, session, record);
  if (!package) throw std::runtime_error(package.error());
  return frame(package.value());
}

std::string LoopbackGameServer::pushFrame(const std::string& name, const pf::Table& record) {
  auto package = socketHost_.request(name, record);
  if (!package) throw std::runtime_error(package.error());
  return frame(package.value());
}

void LoopbackGameServer::answer(const Received& request, const pf::Table& record) {
  const std::string bytes = answerFrame(request.name, request.session.value_or(0), record);
  // A request made up by a test has connection -1, and a real one may have closed before its held
  // answer is given; both fall back to the latest connection.
  auto* own = tcp_.connection(request.connection);
  tcp_.send(own && own->open ? request.connection : tcp_.latest(), bytes);
}

void LoopbackGameServer::push(const std::string& name, const pf::Table& record) { sendRaw(pushFrame(name, record)); }

void LoopbackGameServer::sendRaw(const std::string& bytes) { tcp_.send(tcp_.latest(), bytes); }

void LoopbackGameServer::closeClient() { tcp_.close(tcp_.latest()); }

std::size_t LoopbackGameServer::unsentBytes() {
  const auto* c = tcp_.connection(tcp_.latest());
  return c ? c->output.size() : 0;
}

void LoopbackGameServer::onHttpExchange(LoopbackHttpServer& http, LoopbackHttpServer::Exchange& e) {
  if (e.method == "GET") {
    servePicture(http, e);
    return;
  }
  auto message = httpHost_.dispatch(e.body);
  Received r;
  r.host = e.host;
  r.exchange = e.id;
  auto sign = e.query.find("sign");
  // The sign is the MD5 of body and salt in that order. A missing or wrong one only clears signOk;
  // the post is answered all the same.
  r.signOk = sign != e.query.end() && sign->second == pf::md5Hex(e.body + salt_);
  if (message) {
    r.name = message.value().name;
    r.session = message.value().session;
    r.record = message.value().record;
  }
  // Recorded ahead of the failures below, so a post that gets an error status is kept too, with an
  // empty name when its body could not be read.
  received_.push_back(r);
  auto status = httpStatus_.find(e.host);
  if (status != httpStatus_.end() && status->second != 0) {
    http.answer(e.id, status->second, "failed");
    return;
  }
  if (!message) {
    http.answer(e.id, 400, "bad package");
    return;
  }
  // Held and dropped posts leave the exchange open. answering_ is not set for HTTP, so a push made
  // by this answerer goes out before the answer.
  if (modeOf(r.name) == Mode::Answer) answerHttp(r, answerFor(r));
}

void LoopbackGameServer::servePicture(LoopbackHttpServer& http, const LoopbackHttpServer::Exchange& e) {
  const std::string_view folder = kPictureFolder;
  if (!e.path.starts_with(folder)) {
    http.answer(e.id, 404, "not found");
    return;
  }
  const std::string name = e.path.substr(folder.size());
  picturesAsked_.push_back(name);
  // Only plain file names of the folder: no way out of it, and no folder served as a picture.
  const bool plain = !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                     name != "." && name != "..";
  std::error_code error;
  std::ifstream in;
  if (plain && !pictures_.empty() && std::filesystem::is_regular_file(pictures_ / name, error)) {
    in.open(pictures_ / name, std::ios::binary);
  }
  // A name that is not plain, a folder not given and a missing file all end here.
  if (!in.is_open()) {
    http.answer(e.id, 404, "not found");
    return;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  http.answer(e.id, 200, bytes, name.ends_with(".jpg") ? "image/jpeg" : "image/png");
}

void LoopbackGameServer::answerHttp(const Received& request, const pf::Table& record, int status) {
  const auto* protocol = mj::getProto().http_c2s->findProtocol(request.name);
  if (!protocol) throw std::runtime_error(request.name + " not found");
  auto package = httpHost_.response(*protocol, request.session.value_or(0), record);
  if (!package) throw std::runtime_error(package.error());
  http_.answer(request.exchange, status, package.value());
}

}  // namespace testsupport
