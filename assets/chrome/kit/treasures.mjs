// The things that a player wins, spends or avoids. Each takes its size across in points.
import { INK, TONES, WHITE, downward, lit, outward } from './paint.mjs';
import { around, at, box, clipped, disc, edged, group, image, line, oval, scaled, shape, sparkle, starOutline, turned } from './shapes.mjs';

const { blue, gold, navy, red, slate, steel } = TONES;

/** The drawings below fit a square of 100 units. */
const sized = (...parts) => (size) => scaled(size / 100, parts);
const shine = (x, y, rx, ry, degrees) => at(x, y, turned(degrees, oval(0, 0, rx, ry, WHITE, { opacity: 0.7 })));

export const coin = sized(
  disc(0, 0, 46, lit(gold), edged(gold.edge, 5)),
  disc(0, 0, 33, downward(gold.dark, gold.base), edged('#d9860c', 3)),
  at(0, 2, shape(starOutline(5, 21, 10), gold.light, edged(gold.light, 5))),
  line('M-36-14A39 39 0 0 1-12-37', WHITE, 5),
);

export const coins = sized(at(-21, -14, coin(54)), at(22, -18, coin(50)), at(2, 15, coin(66)), sparkle(38, 22, 11));

const GEM = 'M-26-34H26L46-9L0 42L-46-9Z';
export const diamond = sized(
  shape(GEM, '#35c4f8'),
  shape('M-26-34H0L-19-9H-46Z', '#a8f0ff'),
  shape('M0-34L19-9H-19Z', '#e2fbff'),
  shape('M0-34H26L46-9H19Z', '#6fdcff'),
  shape('M-19-9H19L0 42Z', '#7fe4ff'),
  shape('M19-9H46L0 42Z', '#1b96e6'),
  shape(GEM, 'none', edged(blue.edge, 5.5)),
  sparkle(-22, -22, 13),
);

export const heart = sized(
  shape('M0 42C-30 22-46 4-46-15C-46-43-11-49 0-23C11-49 46-43 46-15C46 4 30 22 0 42Z', lit(red), edged(red.edge, 5)),
  shine(-25, -20, 11, 7, -40),
);

export const bulb = sized(
  at(0, 36, box(26, 22, 8, lit(steel), edged(steel.edge, 4.5))),
  shape('M-14 27C-15 12-33 6-33-15C-33-58 33-58 33-15C33 6 15 12 14 27Z', lit(gold), edged(gold.edge, 5)),
  line('M-5 25L-10-4L0 3L10-4L5 25', '#e07b0a', 4),
  shine(-14, -27, 10, 6, -45),
);

const STAR = starOutline(5, 41, 22);
const roundedStar = (fill, edge) => [shape(STAR, edge, edged(edge, 17)), shape(STAR, fill, edged(fill, 9))];

export const star = sized(
  at(0, 3, roundedStar(lit(gold), gold.edge), shape(starOutline(5, 25, 13.5), '#ffffff48', edged('#ffffff00', 1)), shine(-5, -24, 8, 3.5, -62)),
);
export const emptyStar = sized(at(0, 3, roundedStar(downward('#9db0c6', '#c9d7e4'), steel.edge)));

/** The three stars of a result, the middle one largest, as `<prefix>1.png` to `<prefix>3_empty.png`. */
export function starImages(prefix, side, middle) {
  const places = [[side, -14], [middle, 0], [side, 14]];
  return Object.fromEntries(
    places.flatMap(([size, tilt], index) => [
      [`${prefix}${index + 1}.png`, image(size, size, turned(tilt, star(size * 0.96)))],
      [`${prefix}${index + 1}_empty.png`, image(size, size, turned(tilt, emptyStar(size * 0.96)))],
    ]),
  );
}

const face = [disc(-11, 0, 4.4, INK), disc(11, 0, 4.4, INK), line('M-7 10Q0 17 7 10', INK, 3.4), oval(-19, 9, 5, 3.4, '#ff7d6b'), oval(19, 9, 5, 3.4, '#ff7d6b')];
export const luckyStar = sized(star(100), face);

export const mine = sized(
  around(8, shape('M-9-30L0-47L9-30Z', red.base, edged(red.edge, 3.5))),
  disc(0, 0, 33, lit(slate), edged(navy.base, 5)),
  line('M-25-13A28 28 0 0 1-11-26', WHITE, 4, { opacity: 0.7 }),
  oval(-12, 0, 7, 8, WHITE),
  oval(12, 0, 7, 8, WHITE),
  disc(-11, 1.5, 4, INK),
  disc(11, 1.5, 4, INK),
  line('M-20-12L-6-7M20-12L6-7M-7 19Q0 14 7 19', INK, 3.6),
);

/** Its ball is plain, dark and centred, because a countdown is written over it. */
export const bomb = sized(
  line('M24-26Q30-42 38-38', '#c8964e', 5),
  turned(42, at(0, -35, box(18, 12, 3, steel.base, edged(navy.edge, 3.5)))),
  disc(0, 0, 34, downward('#4a5680', '#232b4c', '#161b34'), edged(navy.edge, 4)),
  line('M-26-9A28 28 0 0 1-9-26', WHITE, 4.5, { opacity: 0.6 }),
  at(38, -38, shape(starOutline(7, 12, 6), TONES.orange.base), disc(0, 0, 4.5, gold.light)),
);

const HORSESHOE = 'M-25-36V6A25 25 0 0 0 25 6V-36';
export const magnet = sized(
  turned(25, scaled(0.92, [
    line('M-25-39V6A25 25 0 0 0 25 6V-39', red.edge, 30, { strokeLinecap: 'butt' }),
    line(HORSESHOE, red.base, 22, { strokeLinecap: 'butt' }),
    line('M-25-35.5V-17M25-35.5V-17', steel.light, 22, { strokeLinecap: 'butt' }),
    line('M-30-10V6A30 30 0 0 0-17 31', WHITE, 4, { opacity: 0.6 }),
  ])),
);

export const spark = sized(
  disc(0, 0, 50, outward('#7fe0ffee', '#7fe0ff99', '#7fe0ff00')),
  shape('M10-38L-22 6H-3L-10 38L22-8H3Z', lit(gold), edged(gold.edge, 4.5)),
);

const FORK = 'M0 46V-34M-19-32V-22Q-19-11 0-11Q19-11 19-22V-32';
const BARBS = 'M0-47L7-35H-7ZM-19-43L-12-31H-26ZM19-43L26-31H12Z';
export const trident = sized(line(FORK, gold.edge, 9.5), shape(BARBS, gold.edge, edged(gold.edge, 5)), line(FORK, gold.base, 5.5), shape(BARBS, gold.light, edged(gold.light, 1)));

export const stopwatch = sized(
  at(0, -41, box(22, 11, 4, lit(gold), edged(gold.edge, 4))),
  at(0, 7, turned(44, at(0, -43, box(12, 10, 3, gold.base, edged(gold.edge, 4))))),
  disc(0, 7, 39, lit(red), edged(red.edge, 5)),
  disc(0, 7, 28, WHITE),
  shape('M0 7V-21A28 28 0 0 1 24.2 21Z', '#bfeaff'),
  at(0, 7, around(4, line('M0-24V-21', steel.edge, 3.4))),
  line('M0-9V7L12 14', INK, 5.5),
  disc(0, 7, 4.5, red.base),
);

const PIECE = 'M-30-26H-9C-4-26-5-30-8-33C-15-50 15-50 8-33C5-30 4-26 9-26H26V-8C26-3 30-4 33-7C50-14 50 16 33 9C30 6 26 5 26 10V30H8C3 30 4 26 7 23C13 7-17 7-11 23C-8 26-7 30-12 30H-30V10C-30 5-26 6-23 9C-7 15-7-13-23-7C-26-4-30-3-30-8Z';
const PIECE_SPAN = 84;
const centredPiece = (size, ...parts) => scaled(size / PIECE_SPAN, at(-7, 7, parts));

/** A jigsaw piece in `tone`. */
export const piece = (size, tone) =>
  centredPiece(size, [
    shape(PIECE, lit(tone)),
    clipped(shape(PIECE), at(2.5, 3, shape(PIECE, 'none', edged('#ffffff70', 3)))),
    shape(PIECE, 'none', edged(tone.edge, 3.6)),
  ]);

/** A border of `colour` that reaches `width` points beyond a piece of the same size. */
export const pieceBorder = (size, colour, width) => centredPiece(size, shape(PIECE, colour, edged(colour, (2 * width * PIECE_SPAN) / size)));

/** The place where a piece belongs. */
export const hole = (size, fill = '#ffffff90') => centredPiece(size, group({ strokeDasharray: '5 6' }, shape(PIECE, fill, edged(steel.edge, 3))));
