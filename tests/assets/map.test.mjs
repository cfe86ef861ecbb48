import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LANDS } from '../../assets/journey/lands.mjs';
import { TILE, tile } from '../../assets/journey/panorama.mjs';
import { SETS, pixels, renderPixels } from '../../assets/tool/core/render.mjs';

// An edge that the frame cuts is smoothed a little differently on each side.
const MEAN_DIFFERENCE = 0.5;

test('in both sets a tile is its width in whole points, so the tiles stay under the level buttons', () => {
  for (const { scale } of SETS) assert.equal(Math.trunc(pixels(tile(0).width, scale) / scale), TILE.width);
});

test('each tile begins as the one before it ends', () => {
  const width = TILE.width + 1;
  const drawn = LANDS.map(({ index }) => renderPixels({ ...tile(index), width }, 1).pixels);
  const column = (index, x) => drawn[index].filter((_, at) => Math.floor(at / 4) % width === x);
  for (const { index, name } of LANDS.slice(1)) {
    const [before, after] = [column(index - 1, TILE.width), column(index, 0)];
    const difference = after.reduce((sum, value, at) => sum + Math.abs(value - before[at]), 0) / after.length;
    assert.ok(difference < MEAN_DIFFERENCE, `${name} differs by ${difference}`);
  }
});
