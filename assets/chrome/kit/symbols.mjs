// The one-colour signs on buttons. Each fits a square of 24 units and takes its colour from the caller.
import { around, at, box, disc, group, line, mirrored, oval, scaled, shape, starOutline } from './shapes.mjs';

const C = 'currentColor';
const solid = (d) => shape(d, C, { stroke: C, strokeWidth: 3, strokeLinejoin: 'round' });
const ring = (radius, width) => disc(0, 0, radius, 'none', { stroke: C, strokeWidth: width });
const person = [disc(0, -5, 5, C), shape('M-9 11C-9-1 9-1 9 11Z', C)];
const arrow = [line('M-9 0H2', C, 6.5), solid('M1-8.5L10 0L1 8.5Z')];
const cone = solid('M-10-3H-6L0-8.5V8.5L-6 3H-10Z');
const note = [oval(-6.5, 7, 4.4, 3.6, C), oval(6, 4.8, 4.4, 3.6, C), line('M-3.4 7V-7.5M9.1 4.8V-9.7', C, 2.6), solid('M-3.2-7.5L8.9-9.7V-7L-3.2-4.8Z')];

const SYMBOLS = {
  play: solid('M-5.5-9L10 0L-5.5 9Z'),
  pause: [at(-5, 0, box(6.4, 19, 2.4, C)), at(5, 0, box(6.4, 19, 2.4, C))],
  menu: [-7, 0, 7].map((y) => [disc(-8.5, y, 2.3, C), line(`M-2.2 ${y}H9`, C, 4.2)]),
  repeat: [line('M8.2 3.6A8.8 8.8 0 1 1 4.6-7.2', C, 4.2), solid('M9.6-10L10-2.4L2.6-3.4Z')],
  right: arrow,
  left: mirrored(arrow),
  plus: line('M-8 0H8M0-8V8', C, 5.4),
  cross: line('M-7-7L7 7M7-7L-7 7', C, 5.2),
  tick: line('M-8.5 1L-2.5 7L9-6.5', C, 5.2),
  gear: [ring(6.3, 5), around(8, at(0, -9.4, box(4.6, 5, 1.4, C)))],
  cart: [line('M-11.5-9H-8L-4.6 5H8', C, 2.6), solid('M-5.8-5H9.6L7.4 .4H-4.5Z'), disc(-3, 9.6, 2.2, C), disc(6.4, 9.6, 2.2, C)],
  cup: [solid('M-5.5-9H5.5V-3C5.5 4.5-5.5 4.5-5.5-3Z'), line('M-6-7.4H-10.6C-10.6-2-8.6 0-5 .6M6-7.4H10.6C10.6-2 8.6 0 5 .6', C, 2), line('M0 2V9M-5 9.6H5', C, 3.6)],
  home: [line('M-10.5 0L0-9.5L10.5 0', C, 3.4), shape('M-7.6 0L0-7L7.6 0V10.5H2.4V3.4H-2.4V10.5H-7.6Z', C)],
  speaker: [cone, line('M5-3.6Q7.4 0 5 3.6M8.6-7.4Q13.6 0 8.6 7.4', C, 2.3)],
  speakerOff: [cone, line('M5-3.4L11.6 3.4M11.6-3.4L5 3.4', C, 2.5)],
  note,
  noteOff: [group({ opacity: 0.7 }, note), line('M-10.5-10L10.5 10', C, 3)],
  lock: [line('M-5.4-1V-5A5.4 5.4 0 0 1 5.4-5V-1', C, 3.2), shape('M-6-2H6Q9-2 9 1V8Q9 11 6 11H-6Q-9 11-9 8V1Q-9-2-6-2ZM-1.3 4.6V8H1.3V4.6A2.3 2.3 0 1 0-1.3 4.6Z', C, { fillRule: 'evenodd' })],
  star: at(0, 0.8, solid(starOutline(5, 10.4, 4.8))),
  share: [line('M6.5-7.5L-7 0L6.5 7.5', C, 2.4), disc(6.5, -7.5, 4.2, C), disc(-7, 0, 4.2, C), disc(6.5, 7.5, 4.2, C)],
  person,
  friends: [at(5.6, -1.6, scaled(0.76, group({ opacity: 0.8 }, person))), at(-3.6, 0.6, scaled(0.92, person))],
  film: [shape('M-9-7H2Q5-7 5-4V4Q5 7 2 7H-9Q-12 7-12 4V-4Q-12-7-9-7Z', C), solid('M7.6-1.4L11-4.4V4.4L7.6 1.4Z')],
  chat: shape('M-5-9.5H5Q11-9.5 11-3.5V0Q11 6 5 6H-1L-7.5 11V5.6Q-11 4.4-11 0V-3.5Q-11-9.5-5-9.5ZM-7-1.8a1.8 1.8 0 1 0 0-.01ZM-1.8-1.8a1.8 1.8 0 1 0 0-.01ZM3.4-1.8a1.8 1.8 0 1 0 0-.01Z', C, { fillRule: 'evenodd' }),
  globe: [ring(10, 2.2), oval(0, 0, 4.4, 10, 'none', { stroke: C, strokeWidth: 1.8 }), line('M-9-3.6H9M-9 3.6H9', C, 1.8)],
};

/** The sign `name`, `size` points across. */
export function symbol(name, size, colour = '#fff') {
  if (!SYMBOLS[name]) throw new Error(`unknown symbol "${name}"`);
  return scaled(size / 24, group({ color: colour }, SYMBOLS[name]));
}

/** The sign in white, standing out from a surface of `tone`. */
export const embossed = (name, size, tone) => [group({ opacity: 0.55 }, at(0, size / 15, symbol(name, size, tone.edge))), symbol(name, size)];
