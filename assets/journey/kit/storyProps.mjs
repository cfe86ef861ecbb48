// The things that the tale is about: the Moon, its lost pieces and the letter.
import { TONES, WHITE, downward, lit } from '../../chrome/kit/paint.mjs';
import { around, at, bothSides, box, disc, edged, image, line, oval, shape, sparkle, times, turned } from '../../chrome/kit/shapes.mjs';
import { captain, ship, shipAfloat } from '../../chrome/kit/ship.mjs';
import { hole, piece, pieceBorder } from '../../chrome/kit/treasures.mjs';
import { figure, glow, placed, shadow } from './figures.mjs';

const PIECES = 8;
const MOONLIGHT = { light: '#fffde0', base: '#ffec7a', dark: '#ffcf3a', edge: '#c98a10' };
const { cream, navy, oak, orange } = TONES;

export const PAGE = { width: 568, height: 320 };

export const backdrop = (...colours) => at(PAGE.width / 2, PAGE.height / 2, box(PAGE.width, PAGE.height, 0, downward(...colours)));

export const moonPiece = (x, y, size, tilt = -12) =>
  at(x, y, [
    glow(0, 0, size),
    turned(tilt, piece(size, MOONLIGHT)),
    sparkle(size * 0.56, -size * 0.42, size * 0.17),
    sparkle(-size * 0.6, -size * 0.2, size * 0.11),
    sparkle(size * 0.4, size * 0.58, size * 0.1),
  ]);

/** Something that appears once the page has been open for a moment, in a square of `size` about (x, y). */
export const surprise = (x, y, size, ...parts) => ({ x, y, drawing: image(size, size, parts) });

export const foundPiece = (x, y, size) => surprise(x, y, 2 * size, moonPiece(0, 0, size));

/** The pieces found so far, for a child to count. */
export const tally = (found) =>
  at(PAGE.width / 2, 298, [
    box(PIECES * 28 + 12, 32, 16, navy.base, edged(cream.light, 1.6)),
    times(PIECES, (index) => at((index + 0.5 - PIECES / 2) * 28, 0, index < found ? piece(23, MOONLIGHT) : hole(22, '#ffffff40'))),
  ]);

const eyes = (apart) => bothSides(disc(apart, -5, 3.6, oak.dark), disc(apart - 1, -6.3, 1.2, WHITE));
const smile = [eyes(13), bothSides(oval(23, 6, 6.5, 4.2, '#ff8f7a', { opacity: 0.6 })), line('M-11 7Q0 21 11 7', oak.dark, 2.6)];
const moonDisc = disc(0, 0, 47, downward(MOONLIGHT.light, MOONLIGHT.base, MOONLIGHT.base, MOONLIGHT.dark));

export const smilingSun = (x, y, size) =>
  placed(x, y, size / 130, around(12, shape('M-9-46L0-62L9-46Z', orange.base, edged(orange.base, 4))), disc(0, 0, 45, lit(TONES.gold)), smile);

export const brokenMoon = (x, y, size) =>
  placed(x, y, size / 100, [
    moonDisc,
    times(PIECES, (index) => turned(22 + (360 * index) / PIECES, at(0, -35, pieceBorder(19, '#35358a', 0.2)))),
    eyes(10),
    line('M-8 13Q0 5 8 13', oak.dark, 2.4),
    figure('droplet', 15, 5, 10),
  ]);

const craters = [[-22, -26, 7], [18, -31, 4.5], [32, -16, 5.5], [-30, 22, 5], [12, 33, 6.5]].map(([x, y, radius]) => disc(x, y, radius, '#f0b42040'));

export const fullMoon = (x, y, size) => [glow(x, y, size * 0.93), placed(x, y, size / 100, moonDisc, craters, smile)];

export const bottle = [
  at(0, -44, box(12, 12, 3, oak.light, edged(oak.edge, 1.4))),
  turned(6, at(0, 10, box(15, 44, 4, cream.base, edged(cream.edge, 1.2)), box(16, 5, 1, TONES.red.base))),
  shape('M-8-40H8V-26Q20-20 20-6V32Q20 40 12 40H-12Q-20 40-20 32V-6Q-20-20-8-26Z', '#a6f5d866', edged('#1a9a8a', 2.2)),
  line('M-14-4V26', WHITE, 3, { opacity: 0.8 }),
];

export const captainAt = (x, y, size) => [
  shadow(x, y, size * 0.7),
  placed(x, y, size / 100, line('M-10-8V-1l-5 2M-10-1l6 2M10-8V-1l-4 2M10-1l7 2', orange.dark, 3.4)),
  at(x, y - size * 0.53, captain(size)),
];

export const sailing = (x, y, size) => at(x, y, shipAfloat(size));

export function flying(x, y, size) {
  const balloon = ([left, top, tone]) => [
    line(`M${left < 10 ? -42 : 44} 12L${left} ${top + 16}`, WHITE, 0.7),
    placed(left, top, 1, shape('M0 17C-20 6-17-17 0-17S20 6 0 17l3 3h-6Z', downward(tone.light, tone.base, tone.dark)), line('M-8-4q1-6 6-8', WHITE, 2, { opacity: 0.7 })),
  ];
  const bunch = [[-66, -34, TONES.green], [-30, -60, TONES.purple], [-52, -56, TONES.red], [74, -30, TONES.pink], [46, -62, TONES.gold], [66, -54, TONES.blue]];
  return placed(x, y, size / 104, bunch.map(balloon), turned(-5, ship(104)));
}
