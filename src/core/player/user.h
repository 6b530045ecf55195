#pragma once

#include <string>

#include "core/player/user_data.h"
#include "engine/scene/singleton.h"

enum class SceneType { main, title };

/// The player: owns the saved record, counts the days on which the game was started, and is the
/// only place where a currency changes. It lives as long as the app, across scenes.
class User : public Singleton<User> {
 public:
  static constexpr const char* LAST_JOIN_TIME = "tc_ljt";
  static constexpr const char* RETENTION = "tc_ret";

  /// Loads the record and counts the login day. Once in a run, before anything reads the record.
  void InitUser();

  /// The login-day count: 0 on the first day, and one more for each later day with a start.
  int GetRetention() const;
  /// Follow points earned, plus those of the owned furniture and menus.
  int GetFollow() const;

  // A negative amount spends, and nothing stops a balance at zero. `placement` and `itemId` tell
  // analytics where it came from; an empty placement sends nothing. Callers refresh the top bar.
  void AddGold(int amount, const std::string& placement, const std::string& itemId);
  void AddCrystal(int amount, const std::string& placement, const std::string& itemId);
  void AddAdTicket(int amount, const std::string& placement, const std::string& itemId);
  void AddFollow(int amount);

  UserData userData;
  SceneType sceneType = SceneType::title;
  /// For developers: no tutorials, no age check, and everything unlocked.
  bool isTest = false;

 private:
  void AddTo(int& balance, int amount);
  void CountLoginDay();
};

/// The saved record, as its managers reach it.
inline UserData& PlayerData() { return User::Instance().userData; }
