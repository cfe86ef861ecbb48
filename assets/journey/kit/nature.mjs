// Land, water and plants. Each stands on the point that it is given.
import { WHITE, downward } from '../../chrome/kit/paint.mjs';
import { SAND } from '../../chrome/kit/scenery.mjs';
import { around, at, bothSides, clipped, disc, edged, line, mirrored, oval, shape, times, turned } from '../../chrome/kit/shapes.mjs';
import { round, seededRandom } from '../../tool/core/svg.mjs';
import { placed, shadow } from './figures.mjs';

/** The curves that go smoothly from the first of `points` through all the others. */
export function curvesThrough(points) {
  const point = (index) => points[Math.min(Math.max(index, 0), points.length - 1)];
  const handle = (index, way) => point(index).map((value, axis) => round(value + (way * (point(index + 1)[axis] - point(index - 1)[axis])) / 5.5));
  return times(points.length - 1, (index) => `C${handle(index, 1)} ${handle(index + 1, -1)} ${point(index + 1)}`).join('');
}

/** Ground whose skyline passes through `heights`, evenly spread from `left` to `right`. */
export function hills(left, right, heights, fill, more) {
  const points = heights.map((y, index) => [round(left + ((right - left) * index) / (heights.length - 1)), y]);
  return shape(`M${points[0]}${curvesThrough(points)}V340H${left}Z`, fill, more);
}

/** `draw(x, y, index)` about once in each cell of a grid over an area, so that nothing clumps. */
export function strewn([left, top, right, bottom], columns, rows, draw) {
  const random = seededRandom([left, top, right, bottom, columns, rows]);
  const within = (from, to, cell, cells) => Math.round(from + ((to - from) * (cell + 0.1 + 0.8 * random())) / cells);
  return times(columns * rows, (cell) =>
    draw(within(left, right, cell % columns, columns), within(top, bottom, Math.floor(cell / columns), rows), Math.floor(random() * 60)),
  );
}

export const tuft = (x, y, colour, scale = 1) => placed(x, y, scale, line('M-3 0q0-3-3-5M0 0V-7M3 0q0-3 3-5', colour, 1.4));

export const daisy = (x, y, petals = WHITE, scale = 1) => placed(x, y, scale, around(5, disc(0, -2.4, 1.8, petals)), disc(0, 0, 1.5, '#ffb912'));

export const pebbles = (x, y, colour) => [oval(x, y, 4, 2.4, colour), oval(x + 6, y + 2, 2.2, 1.4, colour)];

export const ripple = (x, y, colour = WHITE, scale = 1) => placed(x, y, scale, line('M-8 0q4 3.4 8 0q4 3.4 8 0', colour, 1.3, { opacity: 0.6 }));

export function bush(x, y, width, [light, dark] = ['#5fcb55', '#2b9a48']) {
  const outline = 'M-44 0C-58-8-48-30-32-26C-32-48-4-54 4-38C18-52 40-40 34-24C52-26 56-4 44 0Z';
  const glints = line('M-24-30q4-9 13-8M10-34q7-5 13 0M-42-14q1-6 7-6', WHITE, 2.4, { opacity: 0.3 });
  return placed(x, y, width / 100, shape(outline, downward(light, dark)), glints);
}

/** A clump of broad leaves that arch outwards. */
export function leafyPlant(x, y, height, [light, dark] = ['#8be060', '#2a9c4c']) {
  const leaf = (degrees, length) =>
    turned(degrees, placed(0, 0, length, [
      shape('M0 0C-26-44-10-104 46-96C54-60 18-40 0 0Z', downward(light, dark), edged(dark, 1.6)),
      line('M0-4Q-2-66 36-88', '#f0ffd0', 2, { opacity: 0.6 }),
    ]));
  return placed(x, y, height / 100, mirrored(leaf(0, 0.92)), leaf(-6, 1), bothSides(leaf(36, 0.72)));
}

export const kelp = (x, y, height, colour = '#22b07d') =>
  placed(x, y, height / 60, line('M0 0q-9-10 0-20t0-20t0-18M-11 0q-8-8-2-17t-3-19M11 0q8-9 2-19t3-20', colour, 5.5));

export const islet = (x, y, width) =>
  placed(x, y, width / 100, [
    oval(0, 3, 64, 21, '#b6fbea66'),
    oval(0, 2, 54, 15, '#ffffffcc'),
    shape('M-50 1C-44-14-16-19 4-18S46-12 50 1C44 12 16 14-2 14S-44 12-50 1Z', SAND),
  ]);

export function pond(x, y, width, rim, water = ['#8be6fa', '#38b4ec']) {
  const outline = 'M-50 0C-52-14-26-20-6-17S48-22 50-2S22 19-2 17S-48 16-50 0Z';
  return placed(x, y, width / 100, shape(outline, downward(...water), edged(rim, 5)), line('M-34-3h14M14 8h18M8-9h12', WHITE, 1.6, { opacity: 0.6 }));
}

/** A mountain with a lit and a shaded side, and snow on top unless `cap` is null. */
export function peak(x, y, width, height, rock = '#9db8e6', cap = WHITE) {
  const outline = shape('M-50 0L-7-92Q0-106 7-92L50 0Z', rock);
  const snow = cap ? shape('M-30-58L-17-50L-8-62L2-48L12-62L30-52V-110H-30Z', cap) : '';
  const mountain = [outline, clipped(outline, snow, shape('M0-110L5-66L-2-44L10-20L6 0H60V-110Z', '#2a3a8a22'))];
  return at(x, y, `<g transform="scale(${width / 100} ${height / 100})">${mountain.join('')}</g>`);
}

export function snowyFir(x, y, height) {
  const tier = (top, half, drop) => [
    shape(`M0 ${top}L${half} ${top + drop}Q0 ${top + drop + 9} ${-half} ${top + drop}Z`, downward('#2fae86', '#17806e')),
    shape(`M0 ${top - 1}L${half * 0.68} ${top + drop * 0.66}q${-half * 0.22} 6 ${-half * 0.45} 0q${-half * 0.23} 7 ${-half * 0.46} 0q${-half * 0.22} 6 ${-half * 0.45} 0Z`, WHITE),
  ];
  return placed(x, y, height / 100, shadow(0, 0, 56), line('M0-2V-20', '#8a5a34', 9), tier(-62, 34, 46), tier(-82, 27, 40), tier(-100, 19, 32));
}

export const mesa = (x, y, width, rock = '#e58f5a') =>
  placed(x, y, width / 100, [
    shape('M-50 0L-38-16L-34-42Q-33-46-28-46H14Q19-46 20-42L23-28H34Q38-28 39-24L50 0Z', rock),
    line('M-33-35H20M-37-19H39M-44-8H45', WHITE, 2.4, { opacity: 0.22 }),
  ]);
