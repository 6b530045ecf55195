#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"

/// One object of an authored file: a row of a table, a whole setting, or something nested in one.
/// Whatever is wrong with it is logged with its file, row and field; the value then reads as zero
/// or empty, and a row with a fault is left out of its list.
///
/// Tables come from spreadsheets, so a number or a flag may be written as text ("12", "True"), and
/// a list as one text with '/' between its items. Saved records are read strictly, by `FromJson`.
class TableRow {
 public:
  /// Completes a record after its `RECORD_FIELDS`, the columns that are read as they stand.
  template <class T>
  using Finish = std::function<void(const TableRow&, T&)>;

  /// The top level of a resource, such as "Setting/MenuSetting".
  static TableRow Open(std::string_view path);

  /// False for a field that is missing, null or an empty text.
  bool Has(std::string_view field) const;

  /// A field that must be there: a text, number, flag, picture, colour, name, record or list.
  template <class T>
  T Get(std::string_view field) const {
    return Child(field).As<T>();
  }
  template <class T>
  T GetOptional(std::string_view field) const {
    return Has(field) ? Get<T>(field) : T{};
  }
  /// Two lists that go together item by item; none when the first is missing or empty.
  template <class A, class B>
  std::vector<std::pair<A, B>> GetPairs(std::string_view first, std::string_view second) const;

  TableRow Child(std::string_view field) const;

  /// The sound rows of a list, in order.
  template <class T>
  std::vector<T> Rows(const Finish<T>& finish = {}) const;
  template <class T>
  std::vector<T> Rows(std::string_view field, const Finish<T>& finish = {}) const {
    return Child(field).Rows<T>(finish);
  }

  /// Reads this whole value.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  /// Faults the row when an earlier one of this file had the same text in `field`, and `scope`.
  void RequireUnique(std::string_view field, std::string_view scope = "") const;
  void Fail(std::string_view field, std::string_view reason) const;

 private:
  struct File;

  TableRow(std::shared_ptr<File> file, const Json* json, std::string place);

  std::vector<TableRow> Items() const;
  std::size_t FaultCount() const;
  void Report(std::string_view reason) const;
  void Expected(std::string_view kind) const;

  void Read(std::string& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(bool& value) const;
  void Read(Sprite& value) const;
  void Read(Color& value) const;

  template <NamedEnum E>
  void Read(E& value) const {
    JsonError error;
    if (json && !FromJson(*json, value, error)) Expected("a known name");
  }
  template <class T>
  void Read(std::vector<T>& values) const {
    for (const TableRow& item : Items()) values.push_back(item.As<T>());
  }
  template <Record T>
  void Read(T& record) const {
    record.VisitFields([this](std::string_view name, auto& field) { Child(name).Read(field); });
  }

  std::shared_ptr<File> file;
  /// Null for something that is missing. That was reported, so reading it reports no more.
  const Json* json;
  std::string place;
};

/// The sound rows of a table, such as "Json/CustomerData".
template <class T>
std::vector<T> ReadTable(std::string_view path, const TableRow::Finish<T>& finish = {}) {
  return TableRow::Open(path).Rows<T>(finish);
}

template <class T>
std::vector<T> TableRow::Rows(const Finish<T>& finish) const {
  std::vector<T> rows;
  for (const TableRow& item : Items()) {
    const std::size_t faultsBefore = FaultCount();
    T row = item.As<T>();
    if (finish && FaultCount() == faultsBefore) finish(item, row);
    if (FaultCount() == faultsBefore) rows.push_back(std::move(row));
  }
  return rows;
}

template <class A, class B>
std::vector<std::pair<A, B>> TableRow::GetPairs(std::string_view first,
                                                std::string_view second) const {
  if (!Has(first)) return {};
  const auto firsts = Get<std::vector<A>>(first);
  const auto seconds = Get<std::vector<B>>(second);
  if (firsts.size() != seconds.size()) {
    Fail(second, "needs one item for each item of " + std::string(first));
    return {};
  }
  std::vector<std::pair<A, B>> pairs;
  for (std::size_t i = 0; i < firsts.size(); ++i) pairs.emplace_back(firsts[i], seconds[i]);
  return pairs;
}
