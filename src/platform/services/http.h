#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace platform {

/// A field of a form. With a file name it is an upload, and `value` holds the file's bytes.
struct FormField {
  std::string name;
  std::string value;
  std::string fileName = {};
  std::string contentType = {};
};

/// How a request ended.
struct HttpResponse {
  /// An answer came, with a status below 400.
  bool Succeeded() const { return error.empty(); }

  int status = 0;
  std::string text;
  /// Why it failed. It holds nothing of the form, so it is safe to log.
  std::string error;
};

/// Posts forms without holding up the game. Certificates are verified, redirects are not followed,
/// and plain http goes to this machine only, since forms carry tokens.
class Http : public Singleton<Http> {
 public:
  Http();
  ~Http();

  /// Sends the fields in order: URL-encoded, or as multipart when one of them is a file. The answer
  /// comes between frames.
  void PostForm(const std::string& url, const std::vector<FormField>& fields,
                Callback<const HttpResponse&> onDone);

  /// Whether an answer is still to come. It takes wall-clock time, which test frames do not.
  bool IsBusy() const { return !transfers_.empty(); }

 private:
  class Transfer;
  struct Session;

  void PollLater();
  void Poll();

  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  bool pollPosted_ = false;
};

}  // namespace platform
