#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/scene/singleton.h"

namespace Quillbark::Statics {

/// Receives the name and the text of each static table.
class IParser {
 public:
  virtual ~IParser() = default;
  virtual void ParseStatic(const std::string& key, const std::string& jsonString) = 0;
};

/// Loads the tables that "text/statics/versions" lists, each in its listed version.
class Helper : public Singleton<Helper> {
 public:
  /// Told whether the load succeeded.
  using LoadingListener = Callback<bool>;

  static void Init(std::unique_ptr<IParser> parser);
  /// Calls the listener before it returns. Fails without `Init`, or without a versions list.
  static void Load(const LoadingListener& listener);

  Json staticVersionSet;

 private:
  bool LoadTables();

  std::unique_ptr<IParser> parser_;
};

}  // namespace Quillbark::Statics
