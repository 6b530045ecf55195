/*
 * Saves and loads whole profile files, with the text functions built on the byte ones. Neither
 * flag is stored with a file, so a load must pass the same two as its save: another name flag
 * looks for another file, and another data flag misreads the content.
 */
#include "framework/core/file_save_util.h"

#include "engine/base/log.h"
#include "framework/core/extension_method.h"
#include "platform/profile.h"

namespace Quillbark::Core::FileSaveUtil {
namespace {

std::string EncodeIf(bool encode, std::string_view text) {
  return encode ? ExtensionMethod::EncodeToBase64(text) : std::string(text);
}

void WarnOfNoContent() {
  Log::Warning("[Quillbark.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

}  // namespace

void Save(std::string_view fileName, std::string_view text, bool useEncodeFileName,
          bool useEncodeData) {
  // Only a warning: the empty text is still written and replaces what the file held. Without a
  // name, SaveBytes logs its error alone.
  if (!fileName.empty() && text.empty()) WarnOfNoContent();
  SaveBytes(fileName, EncodeIf(useEncodeData, text), useEncodeFileName);
}

void SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes,
               bool useEncodeFileName) {
  if (fileName.empty()) {
    Log::Error("[Quillbark.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
  } else if (!bytes) {
    WarnOfNoContent();
  } else if (!platform::Profile::Instance().Write(EncodeIf(useEncodeFileName, fileName), *bytes)) {
    Log::Error("[FileSaveUtil - Save] Cannot write {}", fileName);
  }
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
  // A missing file and an empty one look alike from here on; LoadBytes tells them apart.
  const std::string stored = LoadBytes(fileName, useEncodeFileName).value_or("");
  if (!useEncodeData) return stored;
  const std::optional<std::string> text = ExtensionMethod::DecodeFromBase64(stored);
  if (!text) Log::Error("[FileSaveUtil - Load] {} is not base64", fileName);
  return text.value_or("");
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
  if (fileName.empty()) {
    Log::Error("[Quillbark.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
    return std::nullopt;
  }
  return platform::Profile::Instance().Read(EncodeIf(useEncodeFileName, fileName));
}

}  // namespace Quillbark::Core::FileSaveUtil
