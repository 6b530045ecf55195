#pragma once

#include "framework/analytics/event_types.h"

/// What a back end must answer to, for each kind of event.
namespace Quillbark::Core::AnalyticsV2::Handlers {

using Text = const std::string&;

class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
};

class IStageEventHandler : public IEventHandler {
 public:
  virtual void StartStage(const StageKey& key) = 0;
  virtual void CompleteStage(const StageKey& key, int score) = 0;
  virtual void FailStage(const StageKey&) {}
};

/// Most back ends take only a few of these. The text is the placement unless it is named.
class IAdsEventHandler : public IEventHandler {
 public:
  virtual void Load(Text) {}
  virtual void FailedToLoad(Text, const ErrorInfo&) {}
  virtual void Loaded(Text) {}
  virtual void Prompt(Text) {}
  virtual void Start(Text) {}
  virtual void FailedToStart(Text, const ErrorInfo&) {}
  virtual void Show(Text) {}
  virtual void FailedToShow(Text, const ErrorInfo&) {}
  virtual void Complete(Text) {}
  virtual void FailedToComplete(Text, const ErrorInfo&) {}
  virtual void Click(Text /*adUnitId*/) {}
  virtual void RevenuePaid(Text /*adUnitId*/, const RevenuePaidInfo&) {}
};

class IResourceEventHandler : public IEventHandler {
 public:
  virtual void Source(Text currency, int amount, Text placement, Text itemId) = 0;
  virtual void Sink(Text currency, int amount, Text placement, Text itemId) = 0;
};

class IFunnelEventHandler : public IEventHandler {
 public:
  virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, Text eventLog) = 0;
};

class ICustomEventHandler : public IEventHandler {
 public:
  virtual void SendCustomEvent(Text eventName, const StringParams& stringParams,
                               const LongParams& longParams, const DoubleParams& doubleParams) = 0;
};

class IDesignEventHandler : public IEventHandler {
 public:
  /// `names` holds up to three categories, the widest first, and then the event's name.
  virtual void SendEvent(const std::vector<std::string>& names, std::optional<float> value) = 0;
};

class IMobileNotificationEventHandler : public IEventHandler {
 public:
  virtual void Send(Text action, Text placement) = 0;
};

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
