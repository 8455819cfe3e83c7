#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoHost.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/hall/LoopbackPresence.h"
#include "support/hall/LoopbackTcpServer.h"

namespace testsupport {

// The ports a loopback server listens on; 0 lets the system choose one.
struct LoopbackServerPorts {
  int tcp = 0;
  int http = 0;
};

// A game server on loopback for tests, speaking the client's message schemas: over TCP it takes
// framed requests and answers, pushes, holds, drops, splits and merges frames and closes; over HTTP
// it takes signed posts on one or more loopback addresses (one port) and answers them, or fails
// them with a status, per host, and serves the pictures of a folder to GET requests for the icon
// folder. Tests start it and drive it with poll().
class LoopbackGameServer {
 public:
  struct Received {
    std::string name;
    std::optional<std::int64_t> session;
    pf::Table record;
    std::string host;   // HTTP: the address posted to
    bool signOk = true; // HTTP: the sign query matched the package and the salt
    int exchange = 0;   // HTTP: the exchange to answer later
    int connection = -1;  // TCP: the connection it came on
    // TCP: the uid the connection authenticated with ("usr_auth_token"); none before.
    std::optional<std::int64_t> uid;
  };
  // What to do with a request of a name: answer it (with a record made from it), hold it until the
  // test answers, or drop it.
  enum class Mode { Answer, Hold, Drop };

  using Ports = LoopbackServerPorts;
  // The game server's heartbeat rhythm: every check of the client's watchdog (12 s) hears two.
  static constexpr double kHeartbeatEvery = 5;

  explicit LoopbackGameServer(std::vector<std::string> httpAddresses = {"127.0.0.1"}, std::string salt = {},
                              Ports ports = {});

  int tcpPort() const { return tcp_.port(); }
  int httpPort() const { return http_.port(); }
  void poll(int waitMs = 1);

  // Answers for a message: a fixed record, or one made from the request. Default: {code = 200}.
  void setAnswer(const std::string& name, pf::Table record);
  void setAnswerer(const std::string& name, std::function<pf::Table(const Received&)> answerer);
  // The answerer a message has now (none for the default answer), for one that hands on what is
  // not its own.
  std::function<pf::Table(const Received&)> answererOf(const std::string& name) const;
  void setMode(const std::string& name, Mode mode) { modes_[name] = mode; }
  // GET requests for kPictureFolder + name are answered with that file of the folder, 404 when it
  // has none (and before a folder is given), as the image server answers.
  static constexpr const char* kPictureFolder = "/qymj/res/icon_img/";
  void servePictures(std::filesystem::path folder) { pictures_ = std::move(folder); }
  // The names of the pictures asked for, in order, served or not.
  const std::vector<std::string>& picturesAsked() const { return picturesAsked_; }
  // The HTTP requests answered 400 for what could not be read, with the reason.
  const std::vector<std::pair<int, std::string>>& refusedHttpRequests() const { return http_.refusedRequests(); }
  // HTTP posts to `host` fail with this status (0: answer normally).
  void setHttpStatus(const std::string& host, int status) { httpStatus_[host] = status; }

  const std::vector<Received>& received() const { return received_; }
  std::vector<Received> receivedNamed(const std::string& name) const;
  // The TCP connections taken since the start, and those kept now: the open ones and any closed
  // since the last poll.
  std::size_t connectionCount() const { return tcp_.acceptedCount(); }
  std::size_t keptConnectionCount() const { return tcp_.connections().size(); }
  std::size_t keptHttpConnectionCount() { return http_.connections().connections().size(); }
  // The request bodies the HTTP side keeps, in bytes.
  std::size_t keptHttpBodyBytes() const { return http_.keptBodyBytes(); }
  bool clientConnected();

  // The uid a connection authenticated with, and the open connection of a uid.
  std::optional<std::int64_t> uidOf(int connection) const;
  std::optional<int> connectionOf(std::int64_t uid);
  // Who is connected, updated at the end of every poll.
  LoopbackPresence& presence() { return presence_; }
  // Checks the token of every authentication ("usr_auth_token") while the authenticator lives: a
  // refused one names no player, and its connection is closed before any answer, upon which the
  // client logs in again over HTTP. Without one every token is taken.
  using Authenticator = std::function<bool(std::int64_t uid, const std::string& token)>;
  void setAuthenticator(std::weak_ptr<const Authenticator> authenticator) { authenticator_ = std::move(authenticator); }
  // Pushes to one connection; while a request is being answered, the push goes right after the
  // answer, as a server that changes its state first and tells the others afterwards.
  void pushTo(int connection, const std::string& name, const pf::Table& record);

  // TCP, to the connection the request came on (the latest one for a request made up by a test).
  void answer(const Received& request, const pf::Table& record);
  void push(const std::string& name, const pf::Table& record);
  void sendRaw(const std::string& bytes);
  void closeClient();
  // The bytes queued for the latest connection that its socket has not taken yet: of what a case
  // sent, the rest is on the wire or with the client.
  std::size_t unsentBytes();
  void stopListening() { tcp_.stopListening(); }
  // The framed bytes of an answer or a push, for tests that split or merge frames.
  std::string answerFrame(const std::string& name, std::int64_t session, const pf::Table& record);
  std::string pushFrame(const std::string& name, const pf::Table& record);
  static std::string frame(const std::string& package);

  // HTTP: answers a held post.
  void answerHttp(const Received& request, const pf::Table& record, int status = 200);

  // Sends "heartbeat" to every connection that has logged in: at the next poll and then every
  // `every` seconds of the clock, while they are on.
  void startHeartbeats(std::function<double()> clock, double every = kHeartbeatEvery);
  void setHeartbeatsOn(bool on) { heartbeatsOn_ = on; }
  bool heartbeatsOn() const { return heartbeatsOn_; }
  std::size_t heartbeatsSent() const { return heartbeatsSent_; }

  // What befalls a server and its network, for the reconnect tests:
  // the connection is cut under a live server (the client reads a reset; the latest one by default);
  void dropClient(std::optional<int> connection = std::nullopt);
  // the server stands still (nothing accepted, read, answered or sent) until it resumes;
  void pause();
  void resume();
  // the server ends (listening and every connection) and starts again on the same ports; the
  // world it keeps, the logins of the connections it forgets.
  void stop();
  void restart();

  // The connections closed for a frame that is no request of the schemas, with the reason. The
  // server serves the others on.
  const std::vector<std::pair<int, std::string>>& refusedFrames() const { return refusedFrames_; }

 private:
  void takeFrames(int connection, std::string& input);
  // False when the package is refused and its connection closed.
  bool onTcpRequest(int connection, const std::string& package);
  void refuseFrame(int connection, const std::string& why);
  // Closes the connection with a console line saying what it did and why; kept in refusedFrames().
  void refuse(int connection, const std::string& why, const char* what);
  // False when the authentication is refused and its connection closed.
  bool authenticate(int connection, const pf::Table& record);
  std::set<std::int64_t> onlineUids();
  void sendDueHeartbeats();
  void onHttpExchange(LoopbackHttpServer& http, LoopbackHttpServer::Exchange& exchange);
  void servePicture(LoopbackHttpServer& http, const LoopbackHttpServer::Exchange& exchange);
  pf::Table answerFor(const Received& request);
  Mode modeOf(const std::string& name) const;

  LoopbackTcpServer tcp_;
  LoopbackHttpServer http_;
  std::string salt_;
  pf::SprotoHost socketHost_;
  pf::SprotoHost httpHost_;
  std::map<std::string, std::function<pf::Table(const Received&)>> answerers_;
  std::map<std::string, Mode> modes_;
  std::map<std::string, int> httpStatus_;
  std::vector<Received> received_;
  std::filesystem::path pictures_;
  std::vector<std::string> picturesAsked_;
  std::map<int, std::int64_t> connectionUids_;
  LoopbackPresence presence_;
  std::weak_ptr<const Authenticator> authenticator_;
  bool answering_ = false;
  std::vector<std::pair<int, std::string>> afterAnswer_;  // connection, framed push
  std::vector<std::pair<int, std::string>> refusedFrames_;
  std::function<double()> heartbeatClock_;
  double heartbeatEvery_ = kHeartbeatEvery;
  std::optional<double> nextHeartbeat_;
  bool heartbeatsOn_ = false;
  std::size_t heartbeatsSent_ = 0;
};

}  // namespace testsupport
