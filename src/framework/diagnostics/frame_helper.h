#pragma once

#include <limits>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

class Label;
class RectTransform;

namespace Quillbark::Util {

/// Measures frames a second from `Init` on, in every scene, and can show the figures on screen.
class FrameHelper : public Singleton<FrameHelper> {
 public:
  /// The settings count as they stand when the meter starts, in the frame after the first call.
  void Init(bool useAvg = false, int avgCount = 10);
  /// Forgets the extremes.
  void Clear();

  /// The listener hears the average whenever it has moved by a frame a second or more.
  void AddOnChangeFrameListener(const Trackable& owner, Callback<float> listener);
  void RemoveOnChangeFrameListener(const Trackable& owner);
  void RemoveallOnChangeFrameListeners();

  float FPS() const { return fps_; }
  float MinFPS() const { return minFps_; }
  float MaxFPS() const { return maxFps_; }
  /// The average that listeners last heard.
  float OldAvgFPS() const { return oldAvgFps_; }
  float AvgFPS() const { return avgFps_; }
  /// Whether the average has all its samples yet.
  bool ValidAvgFPS() const { return validAvgFps_; }

  bool Visible = false;

 private:
  friend class FrameMeter;

  bool _useAvg = false;
  int _avgCount = 0;
  Handle<Component> _comp;
  Signal<float> _onChangeFrameAction;
  float fps_ = 0;
  float minFps_ = std::numeric_limits<float>::max();
  float maxFps_ = 0;
  float oldAvgFps_ = 0;
  float avgFps_ = 0;
  bool validAvgFps_ = false;
};

/// Takes FrameHelper's samples, and keeps its labels up to date.
class FrameMeter : public Component {
 public:
  /// Reaches from the top of the safe area down, as large as the screen.
  RectTransform* panel = nullptr;
  Label* fpsText = nullptr;
  Label* avgText = nullptr;
  Label* minText = nullptr;
  Label* maxText = nullptr;

 private:
  void Start() override;
  void Update() override;
  void AddSample(FrameHelper& figures);
  void ShowFigures(const FrameHelper& figures);

  /// Empty without averaging.
  std::vector<float> samples_;
  size_t next_ = 0;
  float sum_ = 0;
};

FrameMeter& BuildFrameMeter(Node& parent);

}  // namespace Quillbark::Util
