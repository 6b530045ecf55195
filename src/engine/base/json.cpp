/*
 * Turns text into Json values and back. Parse has the library build its own tree and then copies
 * that tree into a Json, so nothing of the library reaches the caller. Dump goes the other way
 * through Write, which appends to one string as it walks the value. Members sit in a plain list,
 * so Find and Set scan it from the front, and their order counts both in the text and in
 * comparisons.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using Library = nlohmann::ordered_json;

// Converting is recursive, so a damaged save must not be able to nest without end.
constexpr int kMaxDepth = 64;

Json FromLibrary(const Library& value, int depth) {
  // The outermost value is at depth 0. The throw ends in Parse, which reports it like any
  // malformed text.
  if (depth > kMaxDepth) throw std::length_error("nested too deeply");
  if (value.is_array()) {
    Json::Array array;
    array.reserve(value.size());
    for (const Library& item : value) array.push_back(FromLibrary(item, depth + 1));
    return array;
  }
  if (value.is_object()) {
    Json::Object object;
    object.reserve(value.size());
    for (const auto& [name, item] : value.items()) {
      object.emplace_back(name, FromLibrary(item, depth + 1));
    }
    return object;
  }
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  // This must come before the whole numbers, which the library counts unsigned ones among.
  // 9223372036854775808 is one past the int64_t range and would turn negative there, so it becomes
  // a double and loses some precision instead.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return {};
}

void WriteByLibrary(const Library& value, std::string& out) {
  // No indent, and letters beyond ASCII stay as they are. Bytes that are not valid UTF-8 become
  // the replacement character; the library's default is to throw, which would lose the whole text.
  out += value.dump(-1, ' ', false, Library::error_handler_t::replace);
}

void WriteString(const std::string& text, std::string& out) {
  // Bytes beyond ASCII fail this test whether char is signed or not: they are either below the
  // space or above the tilde.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (!std::ranges::all_of(text, isPlain)) return WriteByLibrary(text, out);
  out += '"';
  out += text;
  out += '"';
}

/// Every coin picked up saves whole lists, and copying them for the library took most of that time.
/// It is left the hard parts: escapes and fractions.
void Write(const Json& value, std::string& out) {
  if (const auto* array = value.AsArray()) {
    out += '[';
    for (const Json& item : *array) {
      // Comparing addresses finds the first item without a counter; it alone gets no comma before
      // it.
      if (&item != &array->front()) out += ',';
      Write(item, out);
    }
    out += ']';
  } else if (const auto* object = value.AsObject()) {
    out += '{';
    for (const auto& member : *object) {
      if (&member != &object->front()) out += ',';
      WriteString(member.first, out);
      out += ':';
      Write(member.second, out);
    }
    out += '}';
  } else if (const auto* text = value.AsString()) {
    WriteString(*text, out);
  } else if (const auto flag = value.AsBool()) {
    // The branch is chosen by whether there is a flag, not by its value, so false arrives here
    // too.
    out += *flag ? "true" : "false";
  } else if (const auto whole = value.AsInt()) {
    // Whole numbers have to be tried before AsNumber, which accepts them as well and would have 5
    // written as 5.0. That would read back as another kind of value, and AsInt would then give
    // nothing.
    out += std::to_string(*whole);
  } else if (const auto number = value.AsNumber()) {
    WriteByLibrary(*number, out);
  } else {
    out += "null";
  }
}

/// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widen(float value) {
  char digits[32];
  // Without a precision, to_chars writes the shortest digits that identify the float. Reading
  // these as a double gives the neighbour of 0.1 that prints as 0.1, where a plain cast would
  // carry the float's rounding error along.
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  double wide = value;
  std::from_chars(digits, end, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
// Without this overload a plain int would be ambiguous between bool, int64_t and the floating
// types.
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to building a std::string.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  try {
    return FromLibrary(Library::parse(text), 0);
  } catch (const std::exception& failure) {
    // The library goes on to quote the text at fault, which may be a secret.
    const std::string_view reason = failure.what();
    // When the marker is absent, find gives npos and the whole message is kept. The text is copied
    // here because the view points into the exception.
    if (error) *error = reason.substr(0, reason.find("; last read"));
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  std::string text;
  Write(*this, text);
  return text;
}

bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }

std::optional<bool> Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  return std::nullopt;
}

std::optional<int64_t> Json::AsInt() const {
  if (const auto* whole = std::get_if<int64_t>(&value_)) return *whole;
  return std::nullopt;
}

// Whole numbers beyond 2^53 may be rounded on the way to a double, so exact ones should be read
// with AsInt.
std::optional<double> Json::AsNumber() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto whole = AsInt()) return static_cast<double>(*whole);
  return std::nullopt;
}

// These three point into this value, so the pointers must not outlive it or a change to it.
const std::string* Json::AsString() const { return std::get_if<std::string>(&value_); }
const Json::Array* Json::AsArray() const { return std::get_if<Array>(&value_); }
const Json::Object* Json::AsObject() const { return std::get_if<Object>(&value_); }

const Json* Json::Find(std::string_view name) const {
  if (const Object* object = AsObject()) {
    for (const auto& [memberName, member] : *object) {
      if (memberName == name) return &member;
    }
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null serves every failed lookup and outlives the call, so the reference stays
  // valid. In json["a"]["b"] a missing "a" gives this null, whose own lookup fails the same way.
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

// The value comes in as a copy of its own, so it may be taken from this same object. Appending can
// move the members, which invalidates pointers from Find.
Json& Json::Set(std::string_view name, Json value) {
  if (!AsObject()) value_ = Object();
  Object& object = std::get<Object>(value_);
  for (auto& [memberName, member] : object) {
    if (memberName != name) continue;
    member = std::move(value);
    return *this;
  }
  object.emplace_back(name, std::move(value));
  return *this;
}

// Kinds must match too, so 1 and 1.0 differ, as do two objects with the same members in another
// order.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }
