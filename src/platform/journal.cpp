/*
 * Keeps an append-only log of events as JSON lines, in at most two files. Record turns an entry
 * into a line, copies the entry to a listener if there is one, opens the file on first use, swaps
 * files when the line would not fit, and flushes. A failed write drops the stream, so the next
 * Record opens the file afresh.
 */
#include "platform/journal.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/profile.h"

namespace platform {
namespace {

constexpr const char* kFileName = "journal.jsonl";
constexpr const char* kPreviousFileName = "journal.previous.jsonl";

std::string Dump(const Json& value) { return value.Dump(); }

}  // namespace

const Parameter::Value* JournalEntry::Find(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? nullptr : &found->value;
}

std::string JournalEntry::ToJson() const {
  // Joined by hand, because a JSON object would drop a parameter whose name comes twice.
  std::string members;
  for (const Parameter& parameter : parameters) {
    if (!members.empty()) members += ',';
    members += Dump(parameter.name) + ':';
    members += std::visit([](const auto& value) { return Dump(value); }, parameter.value);
  }
  return fmt::format(R"({{"service":{},"event":{},"parameters":{{{}}}}})", Dump(service),
                     Dump(event), members);
}

Journal::Journal() : path_(Profile::Instance().Folder() / kFileName) {}

void Journal::Record(std::string service, std::string event, Parameters parameters) {
  JournalEntry entry{std::move(service), std::move(event), std::move(parameters)};
  // The line is made first, because the entry may be moved away just below.
  const std::string line = entry.ToJson() + '\n';
  if (copies_) copies_->push_back(std::move(entry));

  if (!file_.is_open()) Open();
  // With 1,048,500 bytes in the file, a line of 76 bytes still fits and one of 77 starts a new
  // file.
  if (fileBytes_ + line.size() > kMaxFileBytes) StartNewFile();
  file_ << line << std::flush;
  fileBytes_ += line.size();

  // The flag is set before the warning is logged, and a run of failures warns once, until a write
  // succeeds again.
  const bool wasFailing = std::exchange(failing_, !file_);
  if (!failing_) return;
  file_ = std::ofstream();
  // Only a warning: errors go to the crash log, which writes here.
  if (!wasFailing) Log::Warning("{} could not be written", path_.string());
}

void Journal::Open() {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  fileBytes_ = error ? 0 : size;
  file_.open(path_, std::ios::binary | std::ios::app);
}

void Journal::StartNewFile() {
  // Open measures the file again, so after the rename the count restarts at zero.
  file_.close();
  std::error_code ignored;
  std::filesystem::rename(path_, path_.parent_path() / kPreviousFileName, ignored);
  Open();
}

}  // namespace platform
