/*
 * Turns each frame's real time into a frame rate and keeps its extremes and, if asked, a moving
 * average. FrameHelper is the store that callers read and subscribe to; a FrameMeter, built by the
 * first Init under the persistent root, writes into it from Update. With averaging on, AddSample
 * runs before the labels are set, so they show this frame's figures.
 */
#include "framework/diagnostics/frame_helper.h"

#include "engine/base/clocks.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

namespace Quillbark::Util {
namespace {

/// Above any real frame rate.
constexpr float kClearedMinFps = 300;

void ShowFigure(Label& label, float fps, std::string_view unit) {
  label.SetText(fmt::format("{:g} {}", std::nearbyint(fps * 10.0) / 10, unit));
}

}  // namespace

void FrameHelper::Init(bool useAvg, int avgCount) {
  _useAvg = useAvg;
  _avgCount = avgCount;
  if (!_comp) _comp = Instantiate(BuildFrameMeter, Scenes::PersistentRoot());
}

void FrameHelper::Clear() {
  fps_ = maxFps_ = 0;
  minFps_ = kClearedMinFps;
}

void FrameHelper::AddOnChangeFrameListener(const Trackable& owner, Callback<float> listener) {
  _onChangeFrameAction.Connect(owner, std::move(listener));
}

void FrameHelper::RemoveOnChangeFrameListener(const Trackable& owner) {
  _onChangeFrameAction.Disconnect(owner);
}

void FrameHelper::RemoveallOnChangeFrameListeners() { _onChangeFrameAction = {}; }

void FrameMeter::Start() {
  const FrameHelper& helper = FrameHelper::Instance();
  if (helper._useAvg && helper._avgCount > 0) samples_.resize(helper._avgCount);
  fpsText->SetActive(samples_.empty());
  avgText->SetActive(!samples_.empty());
}

void FrameMeter::Update() {
  FrameHelper& figures = FrameHelper::Instance();
  if (RealTime::Delta() > 0) {
    figures.fps_ = 1 / RealTime::Delta();
    figures.maxFps_ = std::max(figures.maxFps_, figures.fps_);
    figures.minFps_ = std::min(figures.minFps_, figures.fps_);
    if (!samples_.empty()) AddSample(figures);
  }
  panel->SetActive(figures.Visible);
  if (figures.Visible) ShowFigures(figures);
}

void FrameMeter::AddSample(FrameHelper& figures) {
  // The samples form a ring: the oldest gives way and the sum is corrected, with no walk over the
  // rest. Slots start at 0, so with 10 samples a first frame at 60 gives an average of 6;
  // validAvgFps_ turns true only at the first wrap.
  sum_ -= std::exchange(samples_[next_], figures.fps_);
  sum_ += figures.fps_;
  figures.avgFps_ = sum_ / static_cast<float>(samples_.size());
  next_ = (next_ + 1) % samples_.size();
  if (next_ == 0 && !figures.validAvgFps_) {
    // The first frames are those of start-up, and would spoil the extremes.
    figures.Clear();
    figures.validAvgFps_ = true;
    figures.oldAvgFps_ = figures.avgFps_;
  }
  // Measured from the average last announced, not from the last frame, so slow drift adds up:
  // after 60, 59.5 is silent and 59 is sent.
  if (figures.validAvgFps_ && std::abs(figures.avgFps_ - figures.oldAvgFps_) >= 1) {
    figures.oldAvgFps_ = figures.avgFps_;
    figures._onChangeFrameAction.Emit(figures.avgFps_);
  }
}

void FrameMeter::ShowFigures(const FrameHelper& figures) {
  panel->SetAnchoredPosition({0, Screen::SafeArea().Max().y - Screen::Size().y});
  ShowFigure(*fpsText, figures.FPS(), "FPS");
  ShowFigure(*avgText, figures.AvgFPS(), "FPS (AVG)");
  ShowFigure(*minText, figures.MinFPS(), "FPS (MIN)");
  ShowFigure(*maxText, figures.MaxFPS(), "FPS (MAX)");
}

}  // namespace Quillbark::Util
