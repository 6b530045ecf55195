#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/save/record_set.h"
#include "core/save/save_loader.h"
#include "core/save/stored_form.h"

// Records as JSON texts in the save store. Loading never fails: what cannot be read is logged, and
// the stored text is copied aside before the next save can overwrite it.

/// Where the damaged text of a key is kept.
std::string AsideKeyOf(const std::string& key);
void SetAside(const std::string& key, const std::string& reason);

/// The reason given for a number brought back into range.
std::string OutOfRange(std::string_view name);

/// None for a missing or empty text, and for one that is not JSON.
std::optional<Json> LoadStoredJson(const std::string& key);

/// Any number will do: it is cut to 32 bits.
bool ReadStored(const Json& json, int& value, JsonError& error);

/// A stored list of another length is padded or cut.
template <std::size_t N>
bool ReadStored(const Json& json, std::array<bool, N>& flags, JsonError& error) {
  std::vector<bool> stored;
  if (!FromJson(json, stored, error)) return false;
  stored.resize(N);
  std::ranges::copy(stored, flags.begin());
  return true;
}

template <class T>
bool ReadStored(const Json& json, T& value, JsonError& error) {
  return FromJson(json, value, error);
}

/// False when the number was beyond its range in `form`, and is now the nearer end of it.
bool KeepInRange(const StoredForm& form, std::string_view name, int& value);
template <class T>
bool KeepInRange(const StoredForm& /*form*/, std::string_view /*name*/, T& /*value*/) {
  return true;
}

/// A missing member leaves its field as it was. A number brought back into its range is named in
/// `mended`; the record is good all the same.
template <class State>
bool ReadRecord(const Json& json, State& state, JsonError& error, std::string& mended) {
  if (!json.AsObject()) return error.Expected("an object", json);
  constexpr StoredForm form = State::kStoredForm;
  bool good = true;
  state.VisitFields([&](std::string_view name, auto& field) {
    const Json& member = json[name];
    if (!good || (member.IsNull() && std::ranges::count(form.identity, name) == 0)) return;
    if (!ReadStored(member, field, error) && name != form.copied) good = error.InMember(name);
    if (!KeepInRange(form, name, field)) mended = name;
  });
  return good;
}

template <class State>
Json WriteRecord(const State& state) {
  Json::Object object;
  state.VisitFields([&](std::string_view name, const auto& field) {
    Json member = ToJson(field);
    if (name == State::kStoredForm.optional && member == Json("")) return;
    object.emplace_back(name, std::move(member));
  });
  return object;
}

/// Loads a single record over `fresh`, which also stands in for a missing or unreadable one.
template <class State>
State LoadRecord(const std::string& key, const State& fresh) {
  const std::optional<Json> json = LoadStoredJson(key);
  if (!json) return fresh;
  State state = fresh;
  JsonError error;
  std::string mended;
  if (!ReadRecord(*json, state, error, mended)) {
    SetAside(key, error.Text());
    return fresh;
  }
  if (!mended.empty()) SetAside(key, OutOfRange(mended));
  return state;
}

template <class State>
void SaveRecord(const std::string& key, const State& state) {
  SaveLoader::Instance().SetStr(key, WriteRecord(state).Dump());
}

/// Replaces `states` by the stored list, without its bad and repeated records. False when the list
/// is missing or none of it can be read; an empty list is a list.
template <class State, class Hash>
bool LoadRecords(const std::string& key, RecordSet<State, Hash>& states) {
  states.Clear();
  const std::optional<Json> json = LoadStoredJson(key);
  if (!json) return false;
  const Json::Array* items = json->AsArray();
  if (!items) {
    SetAside(key, "not a list");
    return false;
  }
  std::optional<std::string> fault;
  for (const Json& item : *items) {
    State state;
    JsonError error;
    std::string mended;
    if (!ReadRecord(item, state, error, mended)) {
      fault = error.Text();
    } else if (states.Find(state.Id())) {
      fault = "a repeated record";
    } else {
      if (!mended.empty()) fault = OutOfRange(mended);
      states.Add(std::move(state));
    }
  }
  if (fault) SetAside(key, *fault);
  return items->empty() || !states.empty();
}

template <class State, class Hash>
void SaveRecords(const std::string& key, const RecordSet<State, Hash>& states) {
  Json::Array items;
  items.reserve(states.size());
  for (const State& state : states) items.push_back(WriteRecord(state));
  SaveLoader::Instance().SetStr(key, Json(std::move(items)).Dump());
}
