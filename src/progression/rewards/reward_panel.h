#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;
class Label;
class Sprite;
struct RewardData;

/// How a picture sits in its frame. A figure's has more margin than others, and is enlarged.
struct PictureFit {
  float scale = 1;
  float lift = 0;

  void ApplyTo(Image& image) const;
};

/// A reward's icon with its amount across its foot.
class RewardPanel : public Component {
 public:
  void SetData(const RewardData& reward);
  /// Without a picture only the text shows.
  void SetData(const Sprite& thum, std::string text);

  Image* thumImg = nullptr;
  Label* valueText = nullptr;
};

/// For builders: a square tile, centred in its parent or placed by the parent's layout.
RewardPanel& BuildRewardPanel(Node& parent, std::string name, float side = 160);
