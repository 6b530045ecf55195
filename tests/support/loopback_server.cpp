/*
 * Answers HTTP requests on the loopback address from a background thread, with one fixed reply,
 * and keeps what was asked. The constructor opens the listening socket before it starts the
 * thread, which serves one connection at a time to its end. The request list is shared with the
 * test's thread, so both sides hold the mutex to touch it.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

LoopbackServer::LoopbackServer(std::string answer, int status)
    : answer_(std::move(answer)), status_(status), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port in the address is still zero, which lets the system pick a free one; getsockname then
  // writes the real port back for Url().
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "loopback server");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    // A failed accept gives a negative number and ends the thread.
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      Serve(connection);
      close(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  // The order matters: shutdown wakes the blocked accept, join waits for a request still being
  // served, and only then is the descriptor given back.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve(int connection) {
  // A client that a test left half way must not hold up the server's end.
  const timeval patience{5, 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const auto receive = [connection](std::string& text, std::size_t count) {
    text.resize(text.size() + count);
    return recv(connection, text.data() + text.size() - count, count, MSG_WAITALL) > 0;
  };
  const auto reply = [connection](const std::string& text) {
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
  };

  Request request;
  // Read byte by byte, so that reading stops right after the blank line and the body stays in the
  // socket.
  while (!request.headers.ends_with("\r\n\r\n")) {
    if (!receive(request.headers, 1)) return;
  }
  // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
  const std::size_t pathStart = request.headers.find(' ') + 1;
  request.path =
      request.headers.substr(pathStart, request.headers.find(' ', pathStart) - pathStart);
  // A client that sends this header may hold its body back until it hears the 100.
  if (request.headers.find("Expect: 100-continue") != std::string::npos) {
    reply("HTTP/1.1 100 Continue\r\n\r\n");
  }
  constexpr std::string_view kLength = "Content-Length:";
  if (const std::size_t at = request.headers.find(kLength); at != std::string::npos) {
    const std::size_t length = std::stoul(request.headers.substr(at + kLength.size()));
    if (length > 0 && !receive(request.body, length)) return;
  }
  {
    // Noted before the reply goes out, so a client that has its answer can count on finding its
    // request in Requests().
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
  }
  reply(fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status_, answer_.size(), answer_));
}
