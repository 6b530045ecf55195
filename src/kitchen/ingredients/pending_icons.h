#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

/// Lets a routine await a flock of icons, which may well outlive it.
class PendingIcons {
 public:
  /// Counts one more icon, which must call the result when it is done.
  Action Add() {
    ++*count_;
    return [count = count_] { --*count; };
  }

  Wait AsWait() const {
    const auto done = [count = count_] { return *count <= 0; };
    return Until(done);
  }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};
