// Edits on interleaved stereo samples between -1 and 1.

export const SAMPLE_RATE = 44100;
const CHANNELS = 2;
const FADING_SHARE = 0.4;
const START_DECIBELS = -40;
const END_DECIBELS = -42;

const amplitude = (decibels) => 10 ** (decibels / 20);
const sampleCount = (seconds) => Math.round(seconds * SAMPLE_RATE) * CHANNELS;
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const frameStart = (index) => index - (index % CHANNELS);

export function withoutLeadingSilence(samples) {
  const audible = peakOf(samples) * amplitude(START_DECIBELS);
  if (audible === 0) throw new Error('the tune makes no sound');
  return samples.subarray(frameStart(samples.findIndex((sample) => Math.abs(sample) > audible)));
}

/** Ends an effect where its echo is too faint to matter, or after `maxSeconds`. */
export function fadedOut(samples, maxSeconds) {
  const audible = peakOf(samples) * amplitude(END_DECIBELS);
  const end = frameStart(samples.findLastIndex((sample) => Math.abs(sample) > audible));
  const kept = samples.subarray(0, Math.min(end, sampleCount(maxSeconds)));
  const fade = kept.length * FADING_SHARE;
  return kept.map((sample, index) => sample * Math.min(1, (kept.length - index) / fade));
}

/** Cuts music to its exact length and lays the last notes' ringing over the first, so that the join cannot be heard. */
export function looped(samples, seconds) {
  const loop = new Float32Array(sampleCount(seconds));
  samples.forEach((sample, index) => (loop[index % loop.length] += sample));
  return loop;
}

/** 16-bit samples whose loudest reaches `peakDecibels`. */
export function toPcm(samples, peakDecibels) {
  const gain = (amplitude(peakDecibels) * 0x7fff) / peakOf(samples);
  return Int16Array.from(samples, (sample) => Math.round(sample * gain));
}
