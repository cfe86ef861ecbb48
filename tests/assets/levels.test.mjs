import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readJson } from '../../assets/tool/core/sources.mjs';
import { LANDS } from '../../assets/tool/puzzles/board.mjs';
import { checkLevels } from '../../assets/tool/puzzles/levelRules.mjs';
import { slowPlay } from '../../assets/tool/puzzles/slowChild.mjs';

/** Checks the shipped levels with one of them replaced by a plain level of 12 pieces that has `changes`. */
function checkWith(land, index, changes) {
  const sources = Array.from({ length: LANDS }, (_, number) => `levels/mlevel${number}.json`);
  const lands = sources.map((source) => ({ source, data: readJson(source) }));
  const plain = { levelId: `level${index}`, gridId: 'grid_4x3_a', complexityFactor: 1, timegoal: 600 };
  lands[land].data.levels[index] = { ...plain, ...changes };
  checkLevels(lands);
}

test('the slow child is held up by wrong drops, decoys and mines', () => {
  const level = { complexityFactor: 1.5, timegoal: 600 };
  assert.deepEqual(slowPlay(level, 12), { moves: 15, seconds: 150, score: 12 * 45 + 5062 + 50 });
  assert.equal(slowPlay({ ...level, garbagePiecesPercent: 1 }, 12).seconds, 200);
  assert.equal(slowPlay({ ...level, mineHolesPercent: 1 }, 12).seconds, 150 + 6 * 38);
});

test('a level that breaks a rule is refused by file and id', () => {
  checkWith(7, 7, {});
  const cases = [
    [7, 7, { timeGoal: 600 }, '"timeGoal" is not a key'],
    [7, 7, { gridId: 'grid_9x8_a' }, '"gridId" cannot be'],
    [7, 7, { levelId: 'level8' }, '"levelId" must be'],
    [7, 7, { timegoal: 150 }, '"timegoal" of'],
    [7, 7, { movegoal: 15 }, '"movegoal" of'],
    [7, 7, { scoregoal: 2600 }, '"scoregoal" of'],
    [7, 7, { timebombHolesPercent: 20 }, 'fuse of 20 seconds'],
    [7, 7, { timebombHolesPercent: 20, gridId: 'grid_7x4_a' }, '24 pieces at most'],
    [7, 7, { magnetHolesPercent: 20 }, 'magnets need 20'],
    [7, 7, { diamondHolesPercent: 20, movegoal: 30 }, 'diamonds cannot go with'],
    [7, 7, { sequenceType: 'piece', mineHolesPercent: 10 }, 'cannot go with mines'],
    [0, 7, { garbagePiecesPercent: 20 }, 'decoys need an earlier land'],
    [0, 1, { movegoal: 30 }, 'levels are plain'],
    [0, 2, { goldCoinHolesPercent: 50 }, '"introduce" must be'],
    [0, 2, { goldCoinHolesPercent: 50, movegoal: 30 }, 'must first appear alone'],
  ];
  for (const [land, index, changes, fault] of cases) {
    assert.throws(() => checkWith(land, index, changes), new RegExp(`mlevel${land}.json: level${index}: .*${fault}`));
  }
});
