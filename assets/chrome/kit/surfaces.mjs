// Buttons, planks, panels and rope: the surfaces that signs and texts are put on.
import { seededRandom } from '../../tool/core/svg.mjs';
import { TONES, WHITE, downward, lit } from './paint.mjs';
import { at, box, clipped, disc, edged, faded, image, line, oval, shape, times } from './shapes.mjs';
import { embossed } from './symbols.mjs';

const GLOSS = downward('#ffffffb0', '#ffffff14');
export const SHADOW = '#10284438';

/** A glossy ball of `tone` in a cream rim, `size` across with its shadow. */
export function medal(size, tone, rim = TONES.cream) {
  const drop = size * 0.045;
  const outer = size / 2 - drop - 0.5;
  const face = outer * 0.84;
  return [
    disc(0, drop, outer + 0.4, SHADOW),
    disc(0, 0, outer - 0.3, lit(rim), edged(rim === TONES.cream ? tone.edge : rim.edge, Math.max(0.9, size / 42))),
    disc(0, 0, face, tone.dark),
    disc(0, -face * 0.05, face * 0.93, downward(tone.light, tone.base, tone.base)),
    oval(0, -face * 0.5, face * 0.64, face * 0.38, GLOSS, { opacity: 0.7 }),
  ];
}

export const roundButton = (size, tone, sign) => [medal(size, tone), embossed(sign, size * 0.47, tone)];

/** The image of a round button, with `margin` points of empty room on each side. */
export const buttonImage = (size, tone, sign, margin = 0) => image(size + 2 * margin, size + 2 * margin, roundButton(size, tone, sign));

/** A long glossy button, dark enough in the middle for white words. */
export function pill(width, height, tone, radius = (height - 4) / 2) {
  const [w, h] = [width - 2, height - 4];
  return [
    at(0, 1.6, box(w + 0.6, h + 0.6, radius, SHADOW)),
    box(w, h, radius, downward(tone.base, tone.dark, tone.dark), edged(tone.edge, 1.3)),
    at(0, -h * 0.3, box(w - radius, h * 0.24, h * 0.12, GLOSS, { opacity: 0.6 })),
  ];
}

/** A sunken dark field in a rim, for numbers in white or in bright colours. */
export function well(width, height, { rim = TONES.wood, inside = TONES.navy, radius = height / 2 - 1.5 } = {}) {
  const border = Math.min(3.2, height / 10);
  const [w, h] = [width - 2, height - 3];
  return [
    at(0, 1.2, box(w + 0.6, h + 0.6, radius, SHADOW)),
    box(w, h, radius, lit(rim), edged(rim.edge, 1)),
    box(w - 2 * border, h - 2 * border, radius - border, downward(inside.dark, inside.base, inside.light), edged(inside.edge, 0.8)),
  ];
}

export const nail = (x, y, radius = 2) => [disc(x, y, radius, lit(TONES.gold), edged(TONES.oak.edge, radius / 3)), disc(x - radius / 4, y - radius / 3, radius / 3, WHITE)];

function grain(width, height, tone, seed) {
  const random = seededRandom(`${seed} ${width} ${height}`);
  return times(Math.round((width * height) / 520) + 2, () => {
    const length = 16 + random() * 44;
    const [x, y] = [(random() - 0.5) * width - length / 2, (random() - 0.5) * height * 0.92].map((value) => value.toFixed(1));
    const bend = ((random() - 0.5) * 4).toFixed(1);
    return line(`M${x} ${y}q${(length / 2).toFixed(1)} ${bend} ${length.toFixed(1)} 0`, random() < 0.65 ? tone.edge : WHITE, 0.8, { opacity: 0.15 });
  });
}

/** A slab of wood whose face is `width` x `height`; its thickness shows for 4 points below. */
export function timber(width, height, { tone = TONES.wood, radius = 8, boards = 1 } = {}) {
  const seams = times(boards - 1, (index) => {
    const y = height * ((index + 1) / boards - 0.5);
    return [line(`M${-width / 2} ${y}h${width}`, tone.edge, 1.2, { opacity: 0.55 }), line(`M${-width / 2} ${y + 1.2}h${width}`, WHITE, 1, { opacity: 0.2 })];
  });
  return [
    at(0, 2.8, box(width, height, radius, tone.edge, edged(tone.edge, 1.5))),
    box(width, height, radius, lit(tone)),
    clipped(box(width, height, radius), grain(width, height, tone, boards), seams),
    box(width - 3, height - 3, Math.max(1, radius - 1.5), 'none', edged(downward('#ffffff88', '#ffffff10'), 1.2)),
    box(width, height, radius, 'none', edged(tone.edge, 1.5)),
  ];
}

/** A dark plank for a line of white words, which the screens set `rise` points above the image's centre. */
export function plankImage(width, height, rise = 0) {
  const face = height - 2 * Math.max(rise + 1, 4);
  return image(width, height, at(0, -rise, timber(width - 2, face, { tone: TONES.oak, radius: 10 }), nail(9 - width / 2, 0), nail(width / 2 - 9, 0)));
}

export const rope = (d, width = 4) => [
  line(d, TONES.oak.edge, width + 1.6),
  line(d, '#f6dca0', width),
  line(d, '#c8964e', width, { strokeDasharray: `${width * 0.3} ${width * 0.75}`, strokeLinecap: 'butt' }),
];

/** A wooden frame round a field of `fill`; `scenery` is drawn on the field and cut off at the frame. */
export function panel(width, height, { fill = downward(TONES.cream.light, TONES.cream.base, TONES.cream.dark), border = 11, radius = 22, scenery = [] } = {}) {
  const field = [width - 2 - 2 * border, height - 5 - 2 * border, Math.max(3, radius - border * 0.7)];
  const [x, y] = [width / 2 - 1 - radius * 0.3 - border * 0.38, height / 2 - 2.5 - radius * 0.3 - border * 0.38];
  return at(0, -1.5, [
    timber(width - 2, height - 5, { radius }),
    box(...field, fill),
    clipped(box(...field), scenery, at(0, 1.5, box(...field, 'none', edged('#3a200c26', 5)))),
    box(...field, 'none', edged(TONES.wood.edge, 1.3)),
    border >= 9 ? [nail(-x, -y), nail(x, -y), nail(-x, y), nail(x, y)] : [],
  ]);
}

const FLAG_TONES = [TONES.red, TONES.gold, TONES.green, TONES.blue, TONES.purple];

/** A string of little flags, `width` long, that sags by `sag`. */
export function bunting(width, sag, count) {
  const flags = times(count, (index) => {
    const along = (2 * (index + 0.5)) / count - 1;
    const tone = FLAG_TONES[index % FLAG_TONES.length];
    const slope = (-4 * sag * along) / width;
    return at((along * width) / 2, sag * (1 - along * along), shape(`M-6 ${(-6 * slope).toFixed(2)}L6 ${(6 * slope).toFixed(2)}L0 13Z`, tone.base, edged(tone.dark, 1)));
  });
  return [flags, line(`M${-width / 2} 0Q0 ${2 * sag} ${width / 2} 0`, TONES.oak.base, 1.2)];
}

export const bubble = (x, y, radius) => faded(0.55, disc(x, y, radius, '#ffffff40', edged(WHITE, 0.8)), disc(x - radius * 0.35, y - radius * 0.35, radius * 0.22, WHITE));
