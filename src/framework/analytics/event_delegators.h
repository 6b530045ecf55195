#pragma once

#include <memory>

#include "framework/analytics/event_handlers.h"

namespace Quillbark::Core::AnalyticsV2::Delegator {

using Handlers::Text;

/// A delegator of any kind, as the sender starts and stops it.
class IEventDelegator {
 public:
  virtual ~IEventDelegator() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
};

/// Passes each event of one kind to the handlers of its back ends, in a fixed order. Before `Init`
/// and after `Release` events are dropped.
template <class Handler>
class EventDelegator : public IEventDelegator {
 public:
  void Init() override {
    if (!_handlers.empty()) return;
    TryAddDummyHandler();
    TryAddGameAnalyticsHandler();
    TryAddFirebaseHandler();
    TryAddAdjust();
    TryAddFunnel();
  }
  void Release() override { _handlers.clear(); }

 protected:
  /// Override it to watch a kind in the log: see log_handlers.h.
  virtual void TryAddDummyHandler() {}
  virtual void TryAddGameAnalyticsHandler() {}
  virtual void TryAddFirebaseHandler() {}
  virtual void TryAddAdjust() {}
  virtual void TryAddFunnel() {}

  template <class Added>
  void Add() {
    _handlers.push_back(std::make_unique<Added>());
  }

  template <class Operation, class... Args>
  void Forward(Operation operation, const Args&... args) {
    for (const auto& handler : _handlers) (*handler.*operation)(args...);
  }

 private:
  std::vector<std::unique_ptr<Handler>> _handlers;
};

/// A stage is named by its id, or its world's and its own, each with or without a type, and after
/// a world perhaps by a state too.
class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler> {
 public:
  void StartStage(int stageId);
  void StartStage(int worldId, int stageId, std::optional<std::string> stateName = {});
  void StartStage(Text stageType, int stageId);
  void StartStage(Text worldType, int worldId, Text stageType, int stageId,
                  std::optional<std::string> stateName = {});

  void CompleteStage(int stageId, int score);
  void CompleteStage(int worldId, int stageId, int score);
  void CompleteStage(int worldId, int stageId, Text stateName, int score);
  void CompleteStage(Text stageType, int stageId, int score);
  void CompleteStage(Text worldType, int worldId, Text stageType, int stageId, int score);
  void CompleteStage(Text worldType, int worldId, Text stageType, int stageId, Text stateName,
                     int score);

  void FailStage(int stageId);
  void FailStage(int worldId, int stageId, std::optional<std::string> stateName = {});
  void FailStage(Text stageType, int stageId);
  void FailStage(Text worldType, int worldId, Text stageType, int stageId,
                 std::optional<std::string> stateName = {});

 private:
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;
  void TryAddFunnel() override;

  void Start(const StageKey& key);
  void Complete(const StageKey& key, int score);
  void Fail(const StageKey& key);
};

/// The events of one ad format.
class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler> {
 public:
  void Prompt(Text placement);
  void Load(Text placement);
  void Loaded(Text placement);
  void Start(Text placement);
  void Show(Text placement);
  void Complete(Text placement);
  void Click(Text adUnitId);
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info);

  void FailedToLoad(Text placement, const ErrorInfo& errorInfo);
  void FailedToStart(Text placement, const ErrorInfo& errorInfo);
  void FailedToShow(Text placement, const ErrorInfo& errorInfo);
  void FailedToComplete(Text placement, const ErrorInfo& errorInfo);

  void FailedToLoad(Text placement, EErrorFromType fromType, int errorCode, Text errorStr);
  void FailedToStart(Text placement, EErrorFromType fromType, int errorCode);
  void FailedToShow(Text placement, EErrorFromType fromType, int errorCode, Text errorStr);
  void FailedToComplete(Text placement, EErrorFromType fromType, int errorCode, Text errorStr);
};

/// The events of the ads between screens.
class InterstitialEventDelegator : public AdsEventDelegator {
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;
};

/// The events of the ads that pay a reward.
class RewardedEventDelegator : public AdsEventDelegator {
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;
};

/// The events of banners.
class BannerEventDelegator : public AdsEventDelegator {
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;
};

/// Currency earned (`Source`) and spent (`Sink`).
class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler> {
 public:
  void Source(Text currency, int amount, Text placement, Text itemId);
  void Sink(Text currency, int amount, Text placement, Text itemId);

 private:
  void TryAddFirebaseHandler() override;
};

/// The steps that a new player passes.
class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler> {
 public:
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, Text eventLog);

 private:
  void TryAddGameAnalyticsHandler() override;
};

/// Any named event, with parameters: `Send("level_up", {}, {{"level_name", 5}})`.
class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler> {
 public:
  void Send(Text eventName, const StringParams& stringParams = {},
            const LongParams& longParams = {}, const DoubleParams& doubleParams = {});

 private:
  void TryAddFirebaseHandler() override;
};

/// An event under up to three categories, with or without a value.
class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler> {
 public:
  using Value = std::optional<float>;

  void SendEvent(Text eventName, Value eventValue = {});
  void SendEvent(Text category, Text eventName, Value eventValue = {});
  void SendEvent(Text mainCategory, Text subCategory, Text eventName, Value eventValue = {});
  void SendEvent(Text mainCategory, Text subCategory1, Text subCategory2, Text eventName,
                 Value eventValue = {});

 private:
  void TryAddGameAnalyticsHandler() override;
  void SendNamed(const std::vector<std::string>& names, Value value);
};

class MobileNotificationEventDelegate
    : public EventDelegator<Handlers::IMobileNotificationEventHandler> {
 public:
  void Send(Text action, Text placement);

 private:
  void TryAddFirebaseHandler() override;
};

}  // namespace Quillbark::Core::AnalyticsV2::Delegator
