/*
 * Gives typed access to authored JSON through small row handles, each holding the shared file
 * state, a pointer to its piece of JSON and a text that says where it stands. Getting a field
 * makes a child handle, and the `Read` overload for the wanted type converts it. Each fault ends
 * in `Report`, which raises one count for the whole file. `Rows` compares that count before and
 * after each row to decide whether to keep it.
 */
#include "core/tables/table.h"

#include <deque>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"

/// What all the rows of one resource share.
struct TableRow::File {
  // Rows point into this tree too, so it must stay unchanged once `Open` has filled it.
  std::optional<Json> root;
  /// The items of lists that were written as one text. Rows point into it.
  std::deque<Json> unpacked;
  // Entries are "field/scope/key", so one set serves every field that must be unique.
  std::set<std::string> usedKeys;
  std::size_t faultCount = 0;
};

TableRow::TableRow(std::shared_ptr<File> file, const Json* json, std::string place)
    : file(std::move(file)), json(json), place(std::move(place)) {}

TableRow TableRow::Open(std::string_view path) {
  auto file = std::make_shared<File>();
  file->root = Resources::LoadJson(path);
  return TableRow(file, file->root ? &*file->root : nullptr, std::string(path));
}

bool TableRow::Has(std::string_view field) const {
  const Json* member = json ? json->Find(field) : nullptr;
  // Zero and false count as present; only null and "" do not.
  return member && !member->IsNull() && !(member->AsString() && member->AsString()->empty());
}

TableRow TableRow::Child(std::string_view field) const {
  TableRow child(file, json ? json->Find(field) : nullptr, fmt::format("{}, {}", place, field));
  // A missing parent stays silent here, so a lost record is one fault and not one more for each
  // field inside it.
  if (json && !child.json) child.Report("is missing");
  return child;
}

std::vector<TableRow> TableRow::Items() const {
  std::vector<TableRow> items;
  if (!json) return items;
  const auto add = [&](const Json& item, std::string_view noun) {
    // The size is read before the push, so places count from 1.
    items.push_back(TableRow(file, &item, fmt::format("{}, {} {}", place, noun, items.size() + 1)));
  };
  if (const Json::Array* array = json->AsArray()) {
    for (const Json& item : *array) add(item, "row");
  } else if (const std::string* text = json->AsString()) {
    for (std::string& part : Split(*text, '/')) {
      // A deque does not move its elements when it grows at the end, so the pointers held by
      // earlier rows stay good. A vector would break them.
      add(file->unpacked.emplace_back(std::move(part)), "item");
    }
  } else {
    Expected("a list");
  }
  return items;
}

void TableRow::RequireUnique(std::string_view field, std::string_view scope) const {
  const auto key = Get<std::string>(field);
  // With no scope, a key "a" in the field "id" is kept as "id//a"; a second insert of it is
  // refused, which marks the repeat.
  if (!file->usedKeys.insert(fmt::format("{}/{}/{}", field, scope, key)).second) {
    Fail(field, fmt::format("an earlier row has \"{}\" too", key));
  }
}

void TableRow::Fail(std::string_view field, std::string_view reason) const {
  // This throwaway row only lengthens the place with the field's name; its null JSON is never read
  // by `Report`.
  TableRow(file, nullptr, fmt::format("{}, {}", place, field)).Report(reason);
}

std::size_t TableRow::FaultCount() const { return file->faultCount; }

void TableRow::Report(std::string_view reason) const {
  ++file->faultCount;
  Log::Error("{}: {}", place, reason);
}

void TableRow::Expected(std::string_view kind) const {
  // Reads through `json`, so a caller must first return when it is null.
  Report(fmt::format("expected {}, found {}", kind, json->Dump()));
}

void TableRow::Read(std::string& value) const {
  if (!json) return;
  if (!json->AsString()) return Expected("a text");
  value = *json->AsString();
}

void TableRow::Read(int& value) const {
  if (!json) return;
  std::optional<int> parsed;
  if (json->AsString()) parsed = ParseInt(*json->AsString());
  // A number passes only if cutting its fraction changes nothing: 3.0 gives 3, while 3.5 is cut to
  // 3, differs and is a fault.
  if (const auto number = json->AsNumber();
      number && TruncateToInt(*number) == std::trunc(*number)) {
    parsed = TruncateToInt(*number);
  }
  if (!parsed) return Expected("a whole number within 32 bits");
  value = *parsed;
}

void TableRow::Read(float& value) const {
  if (!json) return;
  // Dumping a bare number lets both spellings go through the same parser.
  const auto parsed = ParseFloat(json->AsString() ? *json->AsString() : json->Dump());
  if (!parsed) return Expected("a number");
  value = *parsed;
}

void TableRow::Read(bool& value) const {
  if (!json) return;
  const std::string text = json->AsString() ? *json->AsString() : json->Dump();
  value = text == "True" || text == "true";
  // A false `value` may mean either "False" or a text of another form, so only the latter is
  // reported.
  if (!value && text != "False" && text != "false") Expected("True or False");
}

void TableRow::Read(Sprite& value) const { value = Sprite(As<std::string>()); }

void TableRow::Read(Color& value) const {
  JsonError error;
  if (json && !FromJson(*json, value, error)) Expected("a colour such as \"#FFF6E5\"");
}
