/*
 * Holds the flag that marks the static tables as initialized, and turns a table's text into the
 * JSON array that Parse walks.
 */
#include "framework/statics/data_base.h"

#include "engine/base/log.h"

namespace Quillbark::Statics {
namespace {

struct LoadState : Singleton<LoadState> {
  bool initialized = false;
};

}  // namespace

void DataBase::SetInitialized() { LoadState::Instance().initialized = true; }

bool DataBase::Initialized() { return LoadState::Instance().initialized; }

Json::Array DataBase::ReadElements(std::string_view jsonString, std::string_view typeName) {
  // Empty text gives no rows and no log entry, while a header alone, of size 1, is logged.
  if (jsonString.empty()) return {};
  const std::optional<Json> table = Json::Parse(jsonString);
  if (table && table->AsArray() && table->AsArray()->size() >= 2) return *table->AsArray();
  Log::Error("Static - {}이 비어있습니다.", typeName);
  return {};
}

}  // namespace Quillbark::Statics
