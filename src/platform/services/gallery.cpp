/*
 * Writes a picture to its album's folder, journals the result and posts the answer to the caller.
 */
#include "platform/services/gallery.h"

#include <glib.h>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/profile.h"

namespace platform {

Gallery::Gallery() : folder(Profile::Instance().Folder() / "gallery") {}

std::filesystem::path Gallery::UserPicturesFolder() {
  // GLib returns null where no pictures folder is configured, and keeps ownership of the text
  // otherwise.
  if (const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) return chosen;
  return std::filesystem::path(g_get_home_dir()) / "Pictures";
}

void Gallery::Save(const std::string& bytes, const std::string& album, const std::string& fileName,
                   Callback<bool, const std::string&> onSaved) {
  const std::filesystem::path file = folder / album / fileName;
  // Empty bytes fail before the disk is touched, so they cannot replace an existing picture.
  const std::error_code error =
      bytes.empty() ? std::make_error_code(std::errc::invalid_argument) : TryWriteFile(file, bytes);
  if (error) Log::Warning("The picture {} was not saved: {}", file.string(), error.message());
  Journal::Instance().Record(kService, error ? "save_failed" : "saved",
                             {{"album", album}, {"file", fileName}});
  // The path is bound as a string of its own, which outlives this call.
  Runtime::Current().Post(std::bind_front(std::move(onSaved), !error, error ? "" : file.string()));
}

}  // namespace platform
