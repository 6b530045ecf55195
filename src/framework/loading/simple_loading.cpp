/*
 * Gives the whole game one loading view behind free functions. The Show and Hide calls go through
 * Facade::Prepare, which loads the settings and builds the view as needed; the IsVisible calls
 * look only at a view that exists, so asking never builds one. Without a view, a request for the
 * full screen calls back straight away, so its caller isn't left waiting.
 */
#include "framework/loading/simple_loading.h"

#include "framework/assets/object_util.h"
#include "framework/core/settings_asset.h"
#include "framework/loading/loading_screens.h"

namespace Quillbark::Util::SimpleLoading {
namespace {

constexpr const char* kSettingsPath = "Quillbark/SimpleLoadingSettings";
constexpr const char* kViewPath = "SimpleLoadingView";

class Facade : public Singleton<Facade> {
 public:
  /// A game that wants another look registers its own template first.
  void OnCreated() {
    Prefabs& prefabs = Prefabs::Instance();
    if (!prefabs.Has(kViewPath))
      prefabs.Register<SimpleLoadingView>(kViewPath, BuildLoadingScreens);
  }

  /// Tries again for whatever is missing. Null when there can be no view.
  SimpleLoadingView* Prepare() {
    // Settings come first, because InitView hands them to the new view. If they fail to load, the
    // view is still built, with the defaults.
    if (!settings_) InitSettings();
    if (!view) InitView();
    return view.Get();
  }

  Handle<SimpleLoadingView> view;

 private:
  void InitSettings() {
    if (Resources::HasText(kSettingsPath) && Core::LoadSettingsAsset(kSettingsPath, settings_))
      return;
    settings_.reset();
    Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
  }

  void InitView() {
    const Template<Node> prefab = Prefabs::Instance().Find<Node>(kViewPath);
    if (!prefab) return Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab, nullptr);
    if (!view) return Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    view->GetNode().SetParent(Scenes::PersistentRoot());
    view->Init(settings_.value_or(SimpleLoadingSettings()));
  }

  std::optional<SimpleLoadingSettings> settings_;
};

}  // namespace

bool IsVisibleFullOfScreen() {
  const auto& view = Facade::Instance().view;
  return view && view->IsVisibleFullOfScreen();
}

bool IsVisiblePartsOfScreen() {
  const auto& view = Facade::Instance().view;
  return view && view->IsVisiblePartsOfScreen();
}

void ShowFullOfScreen(Action doneCallback) {
  SimpleLoadingView* view = Facade::Instance().Prepare();
  view ? view->ShowFullOfScreen(doneCallback) : doneCallback();
}

void HideFullOfScreen(Action doneCallback) {
  // On a first call this builds the view, which already counts as hidden, so the callback comes at
  // once.
  SimpleLoadingView* view = Facade::Instance().Prepare();
  view ? view->HideFullOfScreen(doneCallback) : doneCallback();
}

void ShowPartsOfScreen() {
  if (SimpleLoadingView* view = Facade::Instance().Prepare()) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
  if (SimpleLoadingView* view = Facade::Instance().Prepare()) view->HidePartsOfScreen();
}

}  // namespace Quillbark::Util::SimpleLoading
