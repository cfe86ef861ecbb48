import { seededRandom } from '../core/svg.mjs';
import { FINEST_GRID, HEIGHT, WIDTH } from './board.mjs';

// Under 1.3 points the cutter's fill leaks through a line in the small resource set.
const LINE_WIDTH = 1.4;
const SOFT_EDGE_WIDTH = 2.2;
const LARGEST_TAB_SCALE = 92;

// The cutter's fill stalls on pixels of alpha exactly 200 and leaves a sliver behind, so alpha moves in steps of 17.
const ALPHA_STEPS = Array.from({ length: 16 }, (_, step) => (step / 15).toFixed(4)).join(' ');

// Half a tab, from its shoulder to its tip, as [along, across] shares of the tab's scale. It reaches about a quarter
// of a cell's shorter side, so tabs on neighbouring sides of a piece cannot meet.
const HALF_TAB = [
  [-0.24, -0.065],
  [-0.13, -0.03],
  [-0.055, 0],
  [-0.08, 0.05],
  [-0.115, 0.1],
  [-0.175, 0.19],
  [-0.095, 0.265],
  [0, 0.265],
];

/** Reads an id such as "grid_5x4_a": 5 columns, 4 rows, and a letter that picks the tabs. Null if it is no such id. */
export function parseGridId(gridId) {
  const match = /^grid_([2-9])x([2-9])_[a-z]$/.exec(gridId);
  if (!match) return null;
  const [columns, rows] = [Number(match[1]), Number(match[2])];
  return columns <= FINEST_GRID.columns && rows <= FINEST_GRID.rows ? { columns, rows, pieces: columns * rows } : null;
}

/** One side of a piece, with its tab. `toPicture` turns a place along and across the side into picture points. */
function side(length, scale, random, toPicture) {
  const centre = length / 2 + (random() - 0.5) * 0.1 * scale;
  const outwards = random() < 0.5 ? scale : -scale;
  const half = (mirror) => HALF_TAB.map(([along, across]) => [centre + mirror * along * scale, across * outwards]);
  const curve = [
    [centre * 0.3, 0],
    ...half(1),
    ...half(-1).reverse().slice(1),
    [length - centre * 0.3, 0],
    [length, 0],
  ];
  const text = (point) =>
    toPicture(...point)
      .map((value) => value.toFixed(2))
      .join(',');
  return `M${text([0, 0])}C${curve.map(text).join(' ')}`;
}

/** The cut lines of a grid as SVG content: white on nothing. */
export function drawMask(gridId) {
  const { columns, rows } = parseGridId(gridId);
  const [width, height] = [WIDTH / columns, HEIGHT / rows];
  const scale = Math.min(width, height, LARGEST_TAB_SCALE);
  const random = seededRandom(gridId);
  let lines = '';
  for (let row = 0; row < rows; row++) {
    for (let column = 0; column < columns; column++) {
      const [x, y] = [column * width, row * height];
      if (row > 0) lines += side(width, scale, random, (along, across) => [x + along, y + across]);
      if (column > 0) lines += side(height, scale, random, (along, across) => [x + across, y + along]);
    }
  }
  return `<filter id="steps" filterUnits="userSpaceOnUse" x="0" y="0" width="${WIDTH}" height="${HEIGHT}"
    color-interpolation-filters="sRGB"><feComponentTransfer><feFuncA type="discrete" tableValues="${ALPHA_STEPS}"/>
    </feComponentTransfer></filter>
    <g filter="url(#steps)" fill="none" stroke="#fff" stroke-linecap="round" stroke-linejoin="round">
    <path d="${lines}" stroke-width="${SOFT_EDGE_WIDTH}" stroke-opacity=".3"/>
    <path d="${lines}" stroke-width="${LINE_WIDTH}"/></g>`;
}
