// What people have built. Each stands on the point that it is given.
import { TONES, WHITE, downward, lit } from '../../chrome/kit/paint.mjs';
import { around, at, bothSides, box, clipped, disc, edged, line, oval, shape, times, turned } from '../../chrome/kit/shapes.mjs';
import { glow, placed, shadow } from './figures.mjs';

const { cream, gold, navy, oak, red } = TONES;

export const barn = (x, y, width) =>
  placed(x, y, width / 100, [
    shadow(0, 0, 110),
    shape('M-42 0V-46L-28-72L0-86L28-72L42-46V0Z', downward(red.base, red.dark)),
    line('M-30-2V-66M-15-46V-76M15-46V-76M30-2V-66', red.edge, 1, { opacity: 0.3 }),
    line('M-47-42L-30-74L0-89L30-74L47-42', oak.dark, 8),
    line('M-45-40L-28-70L0-84L28-70L45-40', WHITE, 2.6),
    shape('M-20-1V-40H20V-1Z', red.edge, edged(WHITE, 3)),
    line('M-20-1L20-40M20-1L-20-40', WHITE, 3),
    disc(0, -60, 8, gold.light, edged(WHITE, 3)),
  ]);

export const mill = (x, y, height) =>
  placed(x, y, height / 100, [
    shadow(0, 0, 70),
    shape('M-26 0L-16-74H16L26 0Z', downward(cream.light, cream.dark), edged(cream.edge, 1.4)),
    shape('M-21-72Q0-116 21-72Z', lit(red)),
    shape('M-8 0V-16a8 8 0 0 1 16 0V0Z', oak.base),
    disc(0, -42, 5, TONES.blue.light, edged(oak.base, 2)),
  ]);

/** A mill's four sails about the origin. */
export const sails = (span) =>
  placed(0, 0, span / 100, [
    turned(25, around(4, shape('M0-14H15V-47H0Z', WHITE, edged(oak.light, 1.6)), line('M0-25H15M0-36H15', oak.light, 1.2), line('M0 0V-48', oak.base, 3.4))),
    disc(0, 0, 5, gold.base, edged(oak.base, 2)),
  ]);

export const fence = (x, y, posts, scale = 1) =>
  placed(x, y, scale, [
    line(`M-4-5h${posts * 11 - 3}M-4-12h${posts * 11 - 3}`, cream.dark, 2.6),
    times(posts, (post) => shape(`M${post * 11 - 2.4} 0V-15l2.4-3l2.4 3V0Z`, WHITE, edged(cream.edge, 0.5))),
  ]);

/** A ploughed bed with `crop(x, y)` along its furrows. */
export const field = (x, y, columns, rows, crop) =>
  at(x, y, [
    box(columns * 17 + 8, rows * 14 + 6, 9, '#a8703c', edged('#c99556', 3)),
    times(rows, (row) => {
      const furrow = (row - rows / 2) * 14 + 9;
      return [line(`M${4 - columns * 8.5} ${furrow}h${columns * 17 - 8}`, '#87552a', 4), times(columns, (column) => crop((column + 0.5 - columns / 2) * 17, furrow))];
    }),
  ]);

export const haystack = (x, y, width) =>
  placed(x, y, width / 100, [
    shadow(0, 0, 116),
    shape('M-50 0C-50-50-24-76 0-76S50-50 50 0Q0 8-50 0Z', lit(gold)),
    line('M-30-14l4-16M-8-40l2-16M14-12l-1-16M28-32l-5-14M-10-8l1-12', '#d98a10', 3),
  ]);

export const pyramid = (x, y, width) =>
  placed(x, y, width / 100, [
    shape('M-50 0L0-62L16 5Z', downward('#ffe9a0', '#f7c866')),
    shape('M16 5L0-62L50-3Z', downward('#e3a04a', '#cf8434')),
    line('M-40-12L13-8L40-15M-30-25L10-22L30-27M-20-37L6-35L20-38M-10-50L3-49L10-50', '#a9661f', 0.9, { opacity: 0.5 }),
  ]);

export function igloo(x, y, width) {
  const dome = 'M-50 0C-50-74 50-74 50 0Q0 10-50 0Z';
  const blocks = 'M-52-16Q0-6 52-16M-46-33Q0-24 46-33M-30-47Q0-41 30-47M-34 4V-13M30 4V-13M8 6V-11M-22-12l2-17M18-12l-2-17M38-14l-4-17M-2-28V-44M22-30l-5-15M-28-30l6-15';
  return placed(x, y, width / 100, [
    shadow(0, 2, 116),
    shape(dome, downward(WHITE, '#d5ebfb'), edged('#8dbde6', 1.6)),
    clipped(shape(dome), line(blocks, '#8dbde6', 1.3)),
    shape('M-30 6V-8a16 17 0 0 1 32 0V6Z', navy.light, edged(WHITE, 5)),
  ]);
}

/** A narrow town house in `tone`, 50 wide at scale 1. */
export function townHouse(x, y, scale, tone, floors = 2) {
  const height = 10 + floors * 22;
  const pane = (floor) => at(11, -16 - floor * 22, box(12, 13, 2, gold.light, edged(WHITE, 1.8)), line('M0-6V6M-6 0H6', WHITE, 1));
  return placed(x, y, scale, [
    shadow(0, 0, 64),
    at(13, -height - 16, box(7, 16, 1, tone.edge)),
    at(0, -height / 2, box(48, height, 1.5, downward(tone.light, tone.base))),
    shape(`M-27 ${-height}L0 ${-height - 24}L27 ${-height}Z`, tone.dark, edged(tone.dark, 3)),
    disc(0, -height - 8, 3.6, gold.light, edged(WHITE, 1.4)),
    times(floors - 1, (floor) => bothSides(pane(floor + 1))),
    pane(0),
    shape('M-18 0V-15a6.5 6.5 0 0 1 13 0V0Z', oak.base, edged(WHITE, 1.4)),
  ]);
}

/** Far-off blocks of flats, one for each of `heights`. */
export const skyline = (x, y, scale, heights, colour) =>
  placed(x, y, scale, heights.map((height, index) =>
    at(index * 25, -height, [
      at(0, height / 2, box(23, height, 2, colour)),
      times(Math.floor(height / 10), (floor) => bothSides(at(5, 7 + floor * 9, box(4.5, 4.5, 1, '#fff6c8', { opacity: (floor + index) % 3 ? 0.8 : 0.3 })))),
    ])));

export const streetLamp = (x, y, height) =>
  placed(x, y, height / 40, glow(0, -35, 11), oval(0, 0, 4, 1.6, navy.base), line('M0 0V-31', navy.base, 2), disc(0, -35, 4, gold.light, edged(navy.base, 1.2)));

export const road = (outline, width) => [
  line(outline, '#f3e6d8', width + 6),
  line(outline, '#7d86a8', width),
  line(outline, WHITE, width / 16, { strokeDasharray: `${width / 3} ${width / 2.5}` }),
];

export const lighthouse = (x, y, height) =>
  placed(x, y, height / 100, [
    glow(0, -80, 26),
    shape('M-17 0L-10-70H10L17 0Q0 5-17 0Z', WHITE),
    shape('M-15.6-14L-14-30H14L15.6-14ZM-12.6-44L-11-60H11L12.6-44Z', red.base),
    shape('M-4.5 2V-7a4.5 4.5 0 0 1 9 0V2Z', navy.base),
    at(0, -79, box(15, 15, 2, gold.light, edged(navy.base, 1.8))),
    line('M-13-70H13', navy.base, 3.4),
    shape('M-12-86L0-99L12-86Z', red.dark, edged(red.dark, 2)),
  ]);
