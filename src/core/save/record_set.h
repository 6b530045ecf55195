#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// Saved records of one kind, by their `Id()`, in the order in which they were added. A record
/// never moves, so callers may keep a pointer to it, and adding one during a walk is safe: lookups
/// create records, and almost anything may look one up.
template <class State, class Hash = std::hash<std::decay_t<decltype(std::declval<State>().Id())>>>
class RecordSet {
 public:
  using Key = std::decay_t<decltype(std::declval<State>().Id())>;

  struct Iterator {
    const RecordSet* set;
    std::size_t index;

    State& operator*() const { return (*set)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= set->size(); }
  };

  Iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }
  std::size_t size() const { return records.size(); }
  bool empty() const { return records.empty(); }
  State& operator[](std::size_t index) const { return *records.nth(index)->second; }

  State* Find(const Key& key) const {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second.get();
  }

  template <class Test>
  State* FindIf(Test test) const {
    for (State& record : *this) {
      if (test(record)) return &record;
    }
    return nullptr;
  }

  template <class Test>
  std::vector<State*> Where(Test test) const {
    std::vector<State*> matches;
    for (State& record : *this) {
      if (test(record)) matches.push_back(&record);
    }
    return matches;
  }

  /// Appends the record and gives it back. If its id is taken, the earlier record stays.
  State& Add(State record) {
    Key key = record.Id();
    return *records.emplace(std::move(key), std::make_unique<State>(std::move(record)))
                .first->second;
  }

  /// The record of that id. A missing one is made from the id alone, and then `save` is called.
  template <class Save>
  State& FindOrAdd(const Key& key, Save save) {
    if (State* found = Find(key)) return *found;
    State& added = Add({key});
    save();
    return added;
  }

  /// Records of equal rank keep their order.
  template <class Rank>
  void SortBy(Rank rank) {
    std::vector<std::unique_ptr<State>> sorted;
    for (auto entry = records.begin(); entry != records.end(); ++entry) {
      sorted.push_back(std::move(entry.value()));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    records.clear();
    for (auto& record : sorted) {
      Key key = record->Id();
      records.emplace(std::move(key), std::move(record));
    }
  }

  /// For loading only: every pointer to a record dies.
  void Clear() { records.clear(); }

 private:
  tsl::ordered_map<Key, std::unique_ptr<State>, Hash> records;
};
