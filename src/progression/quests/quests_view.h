#pragma once

class Node;
class QuestMgr;

/// The manager, both quest windows and their places on the HUD.
void BuildQuests(Node& scene);

// Its two halves.
void BuildMainQuest(Node& scene, QuestMgr& mgr);
void BuildQuestWindow(Node& scene, QuestMgr& mgr);
