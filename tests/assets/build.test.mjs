import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { sourcePath } from '../../assets/tool/core/sources.mjs';

const BADGE_MAKER = `
import { imageJob } from '../core/jobs.mjs';
import { listSources, readText, stem } from '../core/sources.mjs';
import { illustration } from '../core/svg.mjs';
import { SIZE } from '../badgeSize.mjs';
export default () => listSources('badges').map((source) =>
  imageJob({ source, path: 'badges/' + stem(source) + '.png', width: SIZE, height: SIZE, body: illustration(readText(source), { size: SIZE }) }));
`;

/** The real tool with a few sources of its own; `use` gets ways to change them and to build. */
function withWorkshop(use) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessivo-assets-'));
  const at = (file) => path.join(root, file);
  const write = (file, content) => {
    fs.mkdirSync(path.dirname(at(file)), { recursive: true });
    fs.writeFileSync(at(file), content);
  };
  const build = () => spawnSync(process.execPath, [at('tool/build.mjs'), '--out', at('out')], { encoding: 'utf8' });
  try {
    for (const part of ['tool/build.mjs', 'tool/core', 'tool/sound', 'tool/makers/texts.mjs', 'tool/makers/sounds.mjs', 'package-lock.json']) {
      fs.cpSync(sourcePath(part), at(part), { recursive: true });
    }
    fs.symlinkSync(sourcePath('node_modules'), at('node_modules'));
    for (const folder of ['texts', 'sounds/chrome', 'sounds/game']) fs.mkdirSync(at(folder), { recursive: true });
    write('tool/makers/badges.mjs', BADGE_MAKER);
    write('tool/badgeSize.mjs', 'export const SIZE = 20;');
    write('badges/a.txt', 'crab');
    write('badges/b.txt', 'cow');
    use({ at, write, build });
  } finally {
    fs.rmSync(root, { recursive: true });
  }
}

test('only what changed is made again, and the stamp follows the outputs', () =>
  withWorkshop(({ at, write, build }) => {
    const stamp = () => fs.readFileSync(at('out/stamp.txt'), 'utf8');
    assert.equal(build().status, 0);
    const first = stamp();
    assert.match(build().stdout, /up to date/);

    write('badges/a.txt', 'owl');
    assert.match(build().stdout, /1 of 1\n$/);
    assert.notEqual(stamp(), first);

    write('badges/a.txt', 'crab');
    fs.rmSync(at('out/iphone/badges/b.png'));
    assert.match(build().stdout, /2 of 2\n$/);
    assert.equal(stamp(), first);

    write('tool/badgeSize.mjs', 'export const SIZE = 30;');
    assert.match(build().stdout, /2 of 2\n$/);
  }));

test('the outputs of a removed source go, and files of others stay', () =>
  withWorkshop(({ at, write, build }) => {
    build();
    write('out/ipad/badges/mine.txt', 'not built');
    fs.rmSync(at('badges/a.txt'));
    assert.equal(build().status, 0);
    assert.deepEqual(fs.readdirSync(at('out/ipad/badges')), ['b.png', 'mine.txt']);
  }));

const LANGUAGES = ['en', 'zh', 'fr', 'it', 'de', 'es', 'ru', 'ko', 'ja', 'hu', 'pt', 'ar', 'pl', 'tr'];

test('every language gets its tables', () =>
  withWorkshop(({ at, write, build }) => {
    write('texts/menus.json', JSON.stringify({ up: Object.fromEntries(LANGUAGES.map((language) => [language, `${language} up`])) }));
    assert.equal(build().status, 0);
    for (const language of LANGUAGES) {
      const table = fs.readFileSync(at(`out/language/${language}/resource_Tessivo_${language}.xlf`), 'utf8');
      assert.match(table, new RegExp(`<target>${language} up</target>`));
    }
  }));

test('a bad source stops the build and is named', () => {
  const words = Object.fromEntries(LANGUAGES.map((language) => [language, '{0}']));
  words.en = '{0} up';
  const tune = (lines) => `X:1\nT:ping\nM:2/4\nL:1/4\nQ:1/4=60\nK:C\n${lines}\n`;
  const cases = [
    ['badges/b.txt', 'no-such-animal', 'unknown illustration'],
    ['badges/b.xml', 'cow', 'is also made from'],
    ['texts/menus.json', '{', 'JSON'],
    ['texts/menus.json', JSON.stringify({ up: { ...words, ru: undefined } }), 'has no "ru" text'],
    ['texts/menus.json', JSON.stringify({ up: { ...words, ko: '' } }), 'has no "ko" text'],
    ['texts/menus.json', JSON.stringify({ up: { ...words, de: 'hoch' } }), 'other placeholders'],
    ['sounds/game/ping.abc', tune('CD | E | FG |'), 'ping: Warning'],
    ['sounds/game/ping.abc', tune('%%loop\nV:1\nCD | EF |\nV:2\nCD |'), 'same number of bars'],
  ];
  for (const [source, content, problem] of cases) {
    withWorkshop(({ write, build }) => {
      write(source, content);
      const { status, stderr } = build();
      assert.equal(status, 1, problem);
      assert.ok(stderr.includes(`assets/${source}: `) && stderr.includes(problem), stderr);
    });
  }
});
