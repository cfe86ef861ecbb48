import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { record } from '../../assets/tool/sound/record.mjs';
import { SAMPLE_RATE } from '../../assets/tool/sound/samples.mjs';

const SAMPLES_A_SECOND = 2 * SAMPLE_RATE;

/** What a player hears of a recorded tune, between -1 and 1. */
function hear(notes, settings) {
  const abc = `X:1\nT:tune\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\n${notes}\n`;
  const mp3 = record({ id: 'tune', abc, peakDecibels: -6, ...settings });
  const pcm = execFileSync('lame', ['--quiet', '--mp3input', '--decode', '-t', '-', '-'], { input: mp3 });
  return Float32Array.from(new Int16Array(new Uint8Array(pcm).buffer), (sample) => sample / 0x8000);
}

const peak = (samples) => samples.reduce((loudest, sample) => Math.max(loudest, Math.abs(sample)), 0);

test('an effect starts at once, peaks where its score says and fades to nothing', () => {
  const samples = hear('zc |', { maxSeconds: 0.5 });
  assert.ok(peak(samples.subarray(0, 0.01 * SAMPLES_A_SECOND)) > 0.01);
  assert.ok(Math.abs(peak(samples) - 0.5) < 0.05);
  assert.equal(samples.length, 0.5 * SAMPLES_A_SECOND);
  assert.ok(peak(samples.subarray(-100)) < 0.005);
});

test('a loop decodes to its exact length and still rings at its end', () => {
  const samples = hear('CE | Gc |', { loopSeconds: 2 });
  assert.equal(samples.length, 2 * SAMPLES_A_SECOND);
  assert.ok(peak(samples.subarray(-400)) > 0.01);
});
