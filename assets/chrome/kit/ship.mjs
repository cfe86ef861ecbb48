// Captain Corvane, a round little crow, and his ship. Both face right.
import { INK, TONES, WHITE, downward, lit } from './paint.mjs';
import { at, box, clipped, disc, edged, line, oval, scaled, shape, turned } from './shapes.mjs';
import { piece } from './treasures.mjs';

const { blue, gold, oak, orange, red, wood } = TONES;
const FEATHERS = { light: '#6f7fd8', base: '#4653a8', dark: '#323b82', edge: '#1c2152' };

const eye = (x) => [oval(x, -8, 9, 10.5, WHITE), disc(x + 2, -7, 5.4, INK), disc(x + 3.6, -9.4, 2, WHITE)];

/** The captain, waving, `size` points tall. */
export const captain = (size) =>
  scaled(size / 104, at(0, 5, [
    shape('M-26 26L-46 20L-40 30L-47 35L-24 39Z', FEATHERS.dark, edged(FEATHERS.edge, 2.6)),
    shape('M24 14Q40 10 44-8Q52-4 49 4Q55 6 50 13Q48 28 26 30Z', lit(FEATHERS), edged(FEATHERS.edge, 2.6)),
    shape('M0-32C24-32 33-14 32 8C32 34 20 45 0 45S-32 34-32 8C-33-14-24-32 0-32Z', lit(FEATHERS), edged(FEATHERS.edge, 2.8)),
    oval(4, 30, 17, 12.5, '#c9d2ff'),
    shape('M-30 14Q0 26 31 14L30 20Q18 26 10 26L3 35L-4 26Q-18 26-29 20Z', red.base, edged(red.edge, 2)),
    eye(-5),
    eye(15),
    oval(-17, 5, 5.5, 3.6, '#ff8fa3', { opacity: 0.85 }),
    shape('M1 8Q10 20 22 8Z', orange.dark, edged(orange.edge, 2)),
    shape('M-1 5Q10-5 30 7Q14 12-1 5Z', lit(gold), edged(orange.edge, 2)),
    turned(-7, [
      shape('M-24-30C-44-44-18-55 3-55S48-44 28-30Z', downward(WHITE, '#d9e8f6'), edged(FEATHERS.edge, 2.6)),
      at(2, -29, box(52, 9, 3, TONES.navy.light, edged(FEATHERS.edge, 2.4))),
      shape('M-14-25H28Q38-24 37-20Q10-17-14-25Z', INK, edged(FEATHERS.edge, 2)),
      disc(6, -41, 6, lit(gold), edged(gold.edge, 1.8)),
    ]),
  ]));

const HULL = 'M-46 8H-24L-21 15H26Q38 14 48 7Q45 42 20 44H-24Q-44 40-46 8Z';
const SAIL = 'M-2-39H30Q42-16 32 6H-3Q5-16-2-39Z';

/** The ship with the captain aboard, `size` points across. */
export const ship = (size) =>
  scaled(size / 104, at(0, 4, [
    line('M14-50L47 8', oak.edge, 0.8),
    line('M14 16V-51', oak.edge, 4.4),
    line('M14 16V-51', wood.base, 2.4),
    shape('M13-52Q4-55-2-51T-11-50Q-3-44 3-44T13-43Z', red.base, edged(red.edge, 1.1)),
    disc(14, -52.5, 2.4, gold.base, edged(gold.edge, 1)),
    shape(SAIL, downward(WHITE, TONES.cream.base)),
    clipped(shape(SAIL), line('M-5-33H45M-5 0H45', red.base, 5)),
    shape(SAIL, 'none', edged(oak.edge, 1.4)),
    at(19.5, -16.5, turned(-8, piece(21, blue))),
    line('M-4-39H32', oak.base, 3),
    at(-22, -8, captain(50)),
    shape(HULL, lit(wood)),
    clipped(shape(HULL), [
      line('M-50 29Q0 36 50 26', oak.base, 0.8, { opacity: 0.6 }),
      shape('M-50 35Q0 42 50 32V50H-50Z', red.dark),
      line('M-50 35Q0 42 50 32', WHITE, 1.8),
    ]),
    shape(HULL, 'none', edged(oak.edge, 1.8)),
    line('M-46 8H-24L-21 15H26Q38 14 48 7', oak.edge, 6),
    line('M-46 8H-24L-21 15H26Q38 14 48 7', red.base, 3.6),
    [-22, -2, 18].map((x) => [disc(x, 26, 4.8, lit(blue), edged(gold.edge, 3)), disc(x, 26, 4.8, 'none', edged(gold.base, 1.7))]),
  ]));

/** The ship on a patch of foaming water. */
export const shipAfloat = (size) => [
  scaled(size / 104, oval(0, 45, 51, 6.5, '#1878d266')),
  turned(-3, ship(size)),
  scaled(size / 104, shape('M-46 46q2-8 9-4q5-6 12 0q6-5 13 0q6-5 12 0q7-6 13-1q6-7 13-2q9-8 14 0q7 0 6 6Q0 56-46 46Z', downward(WHITE, '#bdf0ff'), edged('#8fdcf8', 0.8))),
];
