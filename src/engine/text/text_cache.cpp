#include "engine/text/text_cache.h"

#include <utility>

namespace {

/// A cached layout keeps its texture alive, and counters make new texts all the time.
constexpr std::size_t kGenerationSize = 256;

}  // namespace

std::shared_ptr<const TextLayout>& TextCache::Slot(Key key) {
  if (const auto found = recent_.find(key); found != recent_.end()) return found->second;
  auto kept = older_.extract(key);
  if (recent_.size() >= kGenerationSize) older_ = std::exchange(recent_, {});
  return kept ? recent_.insert(std::move(kept)).position->second : recent_[std::move(key)];
}

void TextCache::Invalidate() {
  recent_.clear();
  older_.clear();
  ++revision;
}
