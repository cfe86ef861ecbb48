import assert from 'node:assert/strict';
import { test } from 'node:test';
import { renderPixels } from '../../assets/tool/core/render.mjs';
import { bareCells } from '../../assets/tool/pictures/detail.mjs';
import { drawScene } from '../../assets/tool/pictures/scene.mjs';
import { parseScenes } from '../../assets/tool/pictures/sceneFile.mjs';
import { HEIGHT, WIDTH } from '../../assets/tool/puzzles/board.mjs';

function render(lines) {
  const [scene] = parseScenes(`= Trial\nsky #5cc4fa #ffffff\n${lines}`);
  return renderPixels({ width: WIDTH, height: HEIGHT, body: drawScene(scene) }, 1);
}

test('only the cells that show a thing count as more than bare sky', () => {
  const bare = bareCells(render('crab 64 100 28'));
  assert.equal(bare.length, 62);
  assert.ok(!bare.some(({ column, row }) => column === 2 && row === 3));
});

test('a scatter keeps between its heights and off the things placed after it, the same way each time', () => {
  const subject = 'disc 192 130 60 fade=0.6';
  const scattered = render(`scatter 10 110 18, butterfly\n${subject}`);
  const alone = render(subject);
  const strip = ({ pixels }, y, left, right) => pixels.subarray((y * WIDTH + left) * 4, (y * WIDTH + right) * 4);
  const isUntouched = (top, bottom, left, right) =>
    Array.from({ length: bottom - top }, (_, i) => top + i).every((y) =>
      strip(scattered, y, left, right).equals(strip(alone, y, left, right)),
    );
  assert.ok(!isUntouched(10, 110, 0, 120) && !isUntouched(10, 110, 265, WIDTH));
  assert.ok(isUntouched(125, HEIGHT, 0, WIDTH));
  assert.ok(isUntouched(80, 120, 172, 212));
  assert.ok(scattered.pixels.equals(render(`scatter 10 110 18, butterfly\n${subject}`).pixels));
});

test('a bad line is refused', () => {
  const cases = [
    ['crab 10 20', /line 3: "crab" needs x, y and size/],
    ['crab 10 20 30 flop', /line 3: cannot read "flop"/],
    ['hills #fff', /line 3: "hills" needs 1/],
    ['sow 1 2 3, $weeds', /line 3: \$weeds is not defined/],
    ['crabb 10 20 30', /unknown illustration "crabb"/],
  ];
  for (const [line, fault] of cases) assert.throws(() => render(line), fault);
});
