#pragma once

class Node;

// These are for developers, so their words are not translated.

inline constexpr const char* kCharacterSheetScene = "CharacterSheet";
inline constexpr const char* kBezierScene = "Bezier";

/// The cheat panel and the puzzle's overlay. Builds nothing outside a developer build.
void BuildDeveloperTools(Node& scene);

void BuildCharacterSheetScene(Node& scene);
void BuildBezierScene(Node& scene);
