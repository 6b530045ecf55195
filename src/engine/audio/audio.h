#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/singleton.h"

class Mixer;

/// What all sounds share: the clips, the global pause and the way to the loudspeakers. Until a
/// device is opened everything plays silently, and takes just as long.
class Audio : public Singleton<Audio> {
 public:
  Audio();
  ~Audio();

  /// False when the machine has no sound.
  bool OpenDevice();
  /// Sends later sounds to a mixer, from which the caller takes the result. OpenDevice does this.
  Mixer& StartMixing();
  /// Null while nobody listens.
  Mixer* GetMixer() const { return mixer_.get(); }

  /// Holds every sound where it is, also those started meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return pausedAt_.has_value(); }

  /// Real seconds, without the pauses.
  double Now() const;

  AudioClip* FindClip(std::string_view path);

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::unique_ptr<Mixer> mixer_;
  uint32_t device_ = 0;
  std::optional<double> pausedAt_;
  double pausedSec_ = 0;
};
