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

/// A missing member leaves its field as it was.
template <class State>
bool ReadRecord(const Json& json, State& state, JsonError& error) {
  if (!json.AsObject()) return error.Expected("an object", json);
  constexpr StoredForm form = State::kStoredForm;
  bool good = true;
  state.VisitFields([&](std::string_view name, auto& field) {
    const Json& member = json[name];
    if (!good || (member.IsNull() && std::ranges::count(form.identity, name) == 0)) return;
    if (!ReadStored(member, field, error) && name != form.copied) good = error.InMember(name);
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
  if (ReadRecord(*json, state, error)) return state;
  SetAside(key, error.Text());
  return fresh;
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
    if (!ReadRecord(item, state, error)) {
      fault = error.Text();
    } else if (states.Find(state.Id())) {
      fault = "a repeated record";
    } else {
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
