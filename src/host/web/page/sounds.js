// The game's sounds on the page, played with the browser's Web Audio. Each sound is fetched as Opus beside the page's
// other files and decoded by the browser away from the page's thread, so that neither the first frame nor any later
// one waits for the music. The game starts, changes and stops voices (web/PageSounds.cpp); a voice whose sound is
// still on its way waits, and starts once it is decoded, as far into it as it would have got by then. Its time is
// the sound's own clock, which stands still while the sound is paused, as the game's does. The game calls those of
// its functions that the contract names (`ffContract.pageObjects`).

var ffSounds = (() => {
  /// A voice's volume may exceed 1, up to this.
  const kLoudestVoice = 4;
  const kLowestPitch = 0.01;
  const sounds = new Map(); // name -> {decoded, isBroken}
  const voices = new Map(); // voice -> {name, offset, loops, volume, pitch, since, source, gain}
  let context = null, output = null, isPaused = false;

  function audio() {
    if (context || typeof AudioContext === "undefined")
      return context;
    context = new AudioContext();
    // The limiter keeps a busy shop from clipping. The sounds have no direction, and each speaker hears every voice
    // whole.
    output = new DynamicsCompressorNode(context, { threshold: -1, knee: 0, ratio: 20, attack: 0.003, release: 0.1 });
    output.connect(context.destination);
    if (isPaused)
      context.suspend().catch(() => {});
    return context;
  }

  function start(voice, playing) {
    const decoded = sounds.get(playing.name).decoded;
    let offset = playing.offset + (context.currentTime - playing.since) * playing.pitch;
    if (playing.loops && decoded.duration > 0)
      offset %= decoded.duration;
    if (!playing.loops && offset >= decoded.duration) {
      voices.delete(voice);
      return;
    }
    const source = new AudioBufferSourceNode(
      context, { buffer: decoded, loop: playing.loops, playbackRate: Math.max(kLowestPitch, playing.pitch) });
    const gain = new GainNode(context, { gain: Math.min(kLoudestVoice, Math.max(0, playing.volume)) });
    source.connect(gain).connect(output);
    source.onended = () => {
      gain.disconnect();
      if (voices.get(voice) === playing)
        voices.delete(voice);
    };
    source.start(0, offset);
    Object.assign(playing, { source, gain, from: offset });
  }

  const page = {
    /// Starts fetching and decoding `name`, as "SFX/SFX_New", from sounds/SFX/SFX_New.opus.
    fetch(name) {
      if (!audio() || sounds.has(name))
        return;
      const sound = { decoded: null, isBroken: false };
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
          voices.forEach((playing, voice) => {
            if (playing.name === name && !playing.source)
              start(voice, playing);
          });
        })
        .catch((error) => {
          // A sound that can't be had is silence.
          sound.isBroken = true;
          voices.forEach((playing, voice) => {
            if (playing.name === name)
              voices.delete(voice);
          });
          console.warn(`The sound ${name} can't be played:`, error);
        });
    },

    /// Plays `name` on `voice` in place of what it played, from `offset` seconds into it.
    play(voice, name, offset, loops, volume, pitch) {
      page.stop(voice);
      page.fetch(name);
      const sound = sounds.get(name);
      if (!sound || sound.isBroken)
        return;
      const playing = { name, offset, loops, volume, pitch, since: context.currentTime, source: null, gain: null };
      voices.set(voice, playing);
      if (sound.decoded)
        start(voice, playing);
    },

    adjust(voice, volume, pitch) {
      const playing = voices.get(voice);
      if (!playing)
        return;
      if (!playing.source) {
        // The time waited so far went at the pitch that it had.
        playing.offset += (context.currentTime - playing.since) * playing.pitch;
        playing.since = context.currentTime;
      } else {
        playing.gain.gain.value = Math.min(kLoudestVoice, Math.max(0, volume));
        playing.source.playbackRate.value = Math.max(kLowestPitch, pitch);
      }
      Object.assign(playing, { volume, pitch });
    },

    stop(voice) {
      const playing = voices.get(voice);
      voices.delete(voice);
      if (playing && playing.source) {
        playing.source.onended = null;
        playing.source.stop();
        playing.gain.disconnect();
      }
    },

    /// Holds every voice where it is, and lets the browser's sound device rest.
    setPaused(paused) {
      isPaused = paused;
      if (context)
        (paused ? context.suspend() : context.resume()).catch(() => {});
    },

    /// Browsers let a page make sound only after the player has touched it: the page calls this on each touch.
    resume() {
      if (context && !isPaused && context.state === "suspended")
        context.resume().catch(() => {});
    },

    /// What the voices play now, for the scripts that drive the page: each sound's name, its length and how far into
    /// it the voice started, in seconds.
    playing() {
      return [...voices.values()]
        .filter((playing) => playing.source)
        .map(
          (playing) => (
            { name: playing.name, seconds: playing.source.buffer.duration, loops: playing.loops, from: playing.from }));
    },
    /// Whether the sound runs (the player has touched the page, and it is not paused), and its clock in seconds.
    clock() {
      return context ? { isRunning: context.state === "running", seconds: context.currentTime }
                     : { isRunning: false, seconds: 0 };
    },
    /// The names of the sounds that the browser has decoded so far.
    decoded() {
      return [...sounds.keys()].filter((name) => sounds.get(name).decoded);
    },
  };
  return page;
})();
