#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "engine/base/type_name.h"

/// Random values of an enumeration. When none turns up, each logs an error and gives the value 0.
namespace Quillbark::Util::EnumUtil {

template <NamedEnum T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
  constexpr int kMaxDraws = 20;
  const std::vector<T> values = EnumValues<T>();
  for (int draw = 0; draw < kMaxDraws && !values.empty(); ++draw) {
    const T value = *Random::Pick(values);
    if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) return value;
  }
  Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}",
             TypeName(typeid(T)));
  return T{};
}

template <NamedEnum T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
  return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <NamedEnum T>
T GetRandomValue() {
  return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Quillbark::Util::EnumUtil
