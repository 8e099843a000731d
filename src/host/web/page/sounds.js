// The game's sounds on the page: each is fetched as Opus beside the page's other files, and decoded by the browser
// away from the page's thread, so that neither the first frame nor any later one waits for the music. A decoded
// sound becomes an OpenAL buffer's samples as it is.
/* global AL */

var ffSounds = (() => {
  const kLoading = 0, kReady = 1, kBroken = 2;
  const sounds = new Map(); // name -> {state, decoded}

  function audioContext() {
    return typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
  }

  return {
    /// Starts fetching and decoding `name`, as "SFX/SFX_New", from sounds/SFX/SFX_New.opus.
    fetch(name) {
      const context = audioContext();
      if (!context || sounds.has(name))
        return;
      const sound = { state: kLoading, decoded: null };
      sounds.set(name, sound);
      fetch(`sounds/${name}.opus`)
        .then((response) => {
          if (!response.ok)
            throw new Error(`${response.status} ${response.statusText}`);
          return response.arrayBuffer();
        })
        .then((bytes) => context.decodeAudioData(bytes))
        .then((decoded) => {
          sound.decoded = decoded;
          sound.state = kReady;
        })
        .catch((error) => {
          sound.state = kBroken;
          console.warn(`The sound ${name} can't be played:`, error);
        });
    },
    /// Whether the buffer now holds the sound; one that can't be had is silence.
    fill(buffer, name) {
      const sound = sounds.get(name);
      if (!sound) {
        this.fetch(name);
        return !sounds.has(name);
      }
      if (sound.state === kLoading)
        return false;
      const target = AL.buffers[buffer];
      if (target && sound.decoded) {
        target.audioBuf = sound.decoded;
        target.frequency = sound.decoded.sampleRate;
        target.length = sound.decoded.length;
        target.channels = sound.decoded.numberOfChannels;
        target.bytesPerSample = 2;
      }
      return true;
    },
  };
})();
