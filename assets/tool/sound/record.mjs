// Plays a score: ABC to MIDI, MIDI to samples, samples to MP3.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SAMPLE_RATE, fadedOut, looped, toPcm, withoutLeadingSilence } from './samples.mjs';

const SOUND_FONT = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';

const SYNTHESISER_SETTINGS = [
  // Unpacking only the instruments in use takes a fraction of the time.
  'synth.dynamic-sample-loading=1',
  'synth.chorus.active=0',
  'synth.reverb.room-size=0.45',
  'synth.reverb.damp=0.4',
  'synth.reverb.level=0.7',
];

function run(folder, command, ...options) {
  const { error, status, stdout, stderr } = spawnSync(command, options, { cwd: folder, encoding: 'utf8' });
  if (error) throw new Error(`cannot run ${command} (${error.code}); scripts/setup installs it`);
  if (status !== 0) throw new Error(`${command} failed: ${(stderr || stdout).trim()}`);
  return stdout;
}

function synthesise(folder, { id, abc }) {
  if (!fs.existsSync(SOUND_FONT)) throw new Error(`${SOUND_FONT} is missing; scripts/setup installs it`);
  fs.writeFileSync(path.join(folder, 'score.abc'), abc);
  // abc2midi reports a wrong note or a short bar, but still succeeds. Voices of unequal length are no fault.
  const complaint = run(folder, 'abc2midi', 'score.abc', '-o', 'score.mid').match(/^(Error|Warning)(?!.*notes long).*/m);
  if (complaint) throw new Error(`${id}: ${complaint[0]}`);

  const settings = SYNTHESISER_SETTINGS.flatMap((setting) => ['-o', setting]);
  const output = ['-r', String(SAMPLE_RATE), '-T', 'raw', '-O', 'float', '-F', 'played.raw'];
  run(folder, 'fluidsynth', '-niq', '-f', os.devNull, ...settings, ...output, SOUND_FONT, 'score.mid');
  return new Float32Array(new Uint8Array(fs.readFileSync(path.join(folder, 'played.raw'))).buffer);
}

function encode(folder, pcm) {
  fs.writeFileSync(path.join(folder, 'edited.raw'), pcm);
  // Only when it writes to a file does lame record its padding, which lets the player drop it and loop without a gap.
  run(folder, 'lame', '--quiet', '--noreplaygain', '-r', '-s', String(SAMPLE_RATE / 1000), '-V', '4', 'edited.raw', 'sound.mp3');
  return fs.readFileSync(path.join(folder, 'sound.mp3'));
}

/** The MP3 file of a score. */
export function record(score) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tessivo-sound-'));
  try {
    const played = withoutLeadingSilence(synthesise(folder, score));
    const edited = score.loopSeconds ? looped(played, score.loopSeconds) : fadedOut(played, score.maxSeconds);
    return encode(folder, toPcm(edited, score.peakDecibels));
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}
