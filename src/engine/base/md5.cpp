/*
 * Computes the digest with GLib, whose string is copied and then released with g_free.
 */
#include "engine/base/md5.h"

#include <glib.h>

#include <memory>

std::string Md5Hex(std::string_view bytes) {
  const auto* data = reinterpret_cast<const guchar*>(bytes.data());
  const std::unique_ptr<gchar, decltype(&g_free)> digits(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size()), g_free);
  return digits.get();
}
