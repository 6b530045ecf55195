#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on this machine that notes each request and gives all the same answer.
class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string headers;
    std::string body;
  };

  explicit LoopbackServer(std::string answer, int status = 200);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT"
  std::string Url() const;
  std::vector<Request> Requests() const;

 private:
  void Serve(int connection);

  std::string answer_;
  int status_;
  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};
