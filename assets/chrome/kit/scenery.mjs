// Parts of the seaside that stand behind the pages and inside the flyouts.
import { seededRandom } from '../../tool/core/svg.mjs';
import { TONES, WHITE, downward, lit } from './paint.mjs';
import { at, box, disc, edged, faded, line, mirrored, oval, scaled, shape, times, turned, waves } from './shapes.mjs';

export const SAND = downward('#ffeeb8', '#f9d488');

export const cloud = (x, y, width, shade = '#d8f1ff') =>
  at(x, y, scaled(width / 100, shape('M-38 14C-56 14-54-8-38-7C-38-22-20-26-12-17C-6-38 26-34 26-13C36-18 44-11 42-4C56-2 54 14 40 14Z', downward(WHITE, WHITE, shade))));

const LEAF = 'M0 0C14-20 46-22 68 6L56 0L54 6L45-2L41 4L33-4L28 3L21-3Z';
const FRONDS = [[28, 0.82, '#23924a'], [-48, 0.86, '#2fa850'], [-10, 1, '#4cc456']];

/** A palm whose foot is the origin and whose crown is `height` above it and `lean` to the right. */
export function palm(height, lean, crown = 1) {
  const trunk = `M0 0Q${lean * 0.1} ${-height * 0.55} ${lean} ${-height}`;
  const fronds = FRONDS.map(([degrees, length, green]) =>
    turned(degrees, scaled(length, shape(LEAF, green, edged('#1c7a3e', 1.2)), line('M3-2Q30-20 60 0', '#a5ec7c', 1, { opacity: 0.7 }))),
  );
  const nuts = [[-6, 6], [6, 7], [0, 12]].map(([x, y]) => disc(x, y, 5.6, lit(TONES.oak), edged(TONES.oak.edge, 1)));
  return [
    line(trunk, TONES.oak.dark, 13 * crown),
    line(trunk, TONES.wood.base, 10.5 * crown),
    line(trunk, TONES.wood.dark, 10.5 * crown, { strokeDasharray: `${2.5 * crown} ${8 * crown}`, strokeLinecap: 'butt' }),
    at(lean, -height, scaled(crown, turned(-88, scaled(0.68, shape(LEAF, '#3db552', edged('#1c7a3e', 1.6)))), fronds, mirrored(fronds), nuts)),
  ];
}

export const island = (x, y, width, green = '#5fcf8a') =>
  at(x, y, scaled(width / 100, [
    shape('M-42 0Q-30-22-16-15Q0-40 18-16Q32-20 42 0Z', green),
    shape('M0-28Q10-27 18-16Q32-20 42 0H8Q14-14 0-28Z', '#0a5f6822'),
    oval(0, 0, 50, 3.2, '#ffeeb8'),
  ]));

/** Short bright ripples scattered over a stretch of water, longer towards its near edge. */
export function ripples(width, height, count, colour = WHITE) {
  const random = seededRandom(`ripples ${width} ${height}`);
  return times(count, (index) => {
    const near = (index + 0.5) / count;
    const half = (3 + 5 * near).toFixed(1);
    return at((random() - 0.5) * width, near * height, line(`M0 0q${half / 2} 2.4 ${half} 0q${half / 2} 2.4 ${half} 0`, colour, 0.8 + near * 0.7, { opacity: 0.55 }));
  });
}

export const starfish = (x, y, size, tone = TONES.orange) =>
  at(x, y, scaled(size / 24, turned(14, [
    times(5, (arm) => turned(72 * arm, line('M0 0V-9', tone.edge, 6.4))),
    times(5, (arm) => turned(72 * arm, line('M0 0V-9', tone.base, 4.8))),
    times(5, (arm) => turned(72 * arm, disc(0, -6, 0.9, WHITE))),
  ])));

/** Two pale rows of waves along the foot of a field whose bottom edge is at y = `bottom`. */
export const shallows = (width, bottom) => [
  at(-11, bottom - 30, faded(0.45, waves(-width / 2, width / 2 + 20, 44, 7, 40, '#8fe0f2'))),
  at(0, bottom - 19, faded(0.75, waves(-width / 2, width / 2, 44, 7, 40, '#5cc8ee'))),
];

/** A white card for a photograph of `width` x `height` to lie on. */
export const photoMat = (width, height) => [
  at(0, 2, box(width + 11, height + 11, 6, '#66371a30')),
  box(width + 10, height + 10, 6, WHITE, edged(TONES.cream.edge, 1)),
];
