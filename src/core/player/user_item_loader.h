#pragma once

#include "engine/scene/singleton.h"

enum class ItemCategory;

/// Holds the place of an item inventory. Nothing is kept: ingredients have their own stock.
class UserItemLoader : public Singleton<UserItemLoader> {
 public:
  void AddUserItem(ItemCategory, int /*index*/, int /*count*/) {}
};
