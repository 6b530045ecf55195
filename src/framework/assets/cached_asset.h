#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/graphics/artwork.h"
#include "engine/scene/prefabs.h"

namespace Quillbark::Util {

/// How one kind of asset is held, loaded and unloaded. A missing one loads as an empty `Ref`.
/// Nodes and components come as templates, which have nothing to unload.
template <class T>
struct AssetKind {
  using Ref = Template<T>;
  static Ref Load(const std::string& path) { return Prefabs::Instance().Find<T>(path); }
};

template <>
struct AssetKind<Sprite> {
  using Ref = Sprite;
  static Ref Load(const std::string& path) {
    const Sprite sprite(path);
    return sprite.Exists() && sprite.Resolve() ? sprite : Sprite();
  }
  static void Unload(const Ref& sprite) { PictureLibrary::Instance().Unload(sprite.Path()); }
};

template <>
struct AssetKind<AudioClip> {
  using Ref = AudioClip*;
  static Ref Load(const std::string& path) { return AudioClip::Find(path); }
  static void Unload(Ref clip) { clip->UnloadAudioData(); }
};

/// Assets of one kind by resource path: sprites, sound clips or templates.
template <class T>
class CachedAsset {
 public:
  using Ref = typename AssetKind<T>::Ref;
  static constexpr bool isUnloadable = requires(Ref asset) { AssetKind<T>::Unload(asset); };

  bool IsCached(const std::string& path) const { return assets.contains(path); }

  /// Empty, with an error logged, when there is none.
  Ref Get(const std::string& path) {
    if (path.empty()) {
      Log::Error("Get : 가 Empty 입니다.");
      return {};
    }
    if (IsCached(path)) return assets[path];
    Ref asset = AssetKind<T>::Load(path);
    if (asset) return assets[path] = asset;
    Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", path);
    return {};
  }

  void Caching(const std::string& path) { Get(path); }
  void Caching(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Get(path);
  }

  void Remove(const std::string& path) {
    if (path.empty()) return Log::Warning("Remove : path가 Empty 입니다.");
    if (const auto removed = assets.extract(path)) Unload(removed.mapped());
  }

  /// Also unloads every other picture that nothing holds.
  void Clear() {
    for (const auto& [path, asset] : assets) Unload(asset);
    assets.clear();
    PictureLibrary::Instance().UnloadUnused();
  }

 private:
  static void Unload(const Ref& asset) {
    if constexpr (isUnloadable) AssetKind<T>::Unload(asset);
  }

  std::map<std::string, Ref> assets;
};

}  // namespace Quillbark::Util
