#pragma once

class Node;

/// The tutorial manager, its overlays and the nine lessons.
void BuildTutorials(Node& scene);

// The lessons, for `BuildTutorials`. Only the opening is ever run a second time: a quit ends any
// other for good. So whatever the player must not miss comes in a lesson's first step.
void WriteOpeningLesson(Node& mgr);
void WriteKitchenLessons(Node& mgr);
void WriteStaffLessons(Node& mgr);
void WriteVisitorLessons(Node& mgr);
void WriteShopLesson(Node& mgr);
