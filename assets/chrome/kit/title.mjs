// The game's name in tumbling letters, with a jigsaw piece for the dot of the i.
import { text } from '../../tool/core/svg.mjs';
import { TONES, WHITE, downward } from './paint.mjs';
import { at, scaled, turned } from './shapes.mjs';
import { piece, pieceBorder } from './treasures.mjs';

const { blue, gold, green, navy, orange, pink, purple, red, teal } = TONES;

/** The letter, its centre and baseline, its size, its tilt and its tone. */
const LETTERS = [
  ['T', -80, 23, 72, -7, red],
  ['e', -52, 24, 62, 4, orange],
  ['s', -22.5, 21, 62, -4, gold],
  ['s', 4.5, 23, 62, 4, green],
  ['ı', 27, 22, 62, -3, teal],
  ['v', 52, 22, 62, 4, blue],
  ['o', 84, 24, 62, -4, purple],
];

function letters(paint) {
  return LETTERS.map(([letter, x, y, size, tilt, tone]) => at(x, y, turned(tilt, text(letter, { size, ...paint(tone) }))));
}

const DOT = 21;
const onDot = (drawing) => at(26, -25, turned(-14, drawing));
const border = (colour, width) => [letters(() => ({ fill: colour, outline: colour, outlineWidth: 2 * width })), onDot(pieceBorder(DOT, colour, width - 1))];

/** The title, `width` points across and about two fifths of that high. */
export const title = (width) =>
  scaled(width / 220, [
    at(0, 3.5, border(navy.base, 7)),
    border(navy.base, 7),
    border(WHITE, 4.75),
    letters((tone) => ({ fill: downward(tone.light, tone.light, tone.base, tone.dark, tone.dark), outline: tone.edge, outlineWidth: 2.6 })),
    onDot(piece(DOT, pink)),
  ]);
