import { WOOD, box, darker, dot, dots, leaf, lighter, line, moved, oval, shape, soft, times } from '../shapes.mjs';

const fan = (angles, draw) => angles.map((angle, i) => moved(50, 100, 1, angle, draw(i)));

const frond = (length, colour) => [
  line(`M0 0V${-length * 0.9}`, darker(colour), 1.4),
  times(7, (i) =>
    [-58, 58].map((angle) =>
      moved(0, -length * (0.24 + i * 0.105), 1, angle, leaf(length * (0.22 - i * 0.02), length * 0.085, colour)),
    ),
  ),
  moved(0, -length * 0.86, 1, 0, leaf(length * 0.14, length * 0.06, colour)),
];

export const PLANT_PROPS = {
  tuft: (colour = '#3f9e3a') => fan([-38, 36, -14, 12], (i) => leaf(i < 2 ? 52 : 72, 15, colour)),
  flower: (colour = '#ffffff', heart = '#ffc01f') => [
    line('M50 98V40', '#3c9440', 5),
    fan([-48, 48], () => leaf(40, 17, '#4fae45')),
    times(6, (i) => moved(50, 32, 1, i * 60, oval(0, -18, 10.5, 13, colour))),
    dot(50, 32, 10, heart),
  ],
  pebbles: (colour = '#a8a0ab') => [
    shape('M8 96Q6 58 38 58T68 96Z', colour),
    shape('M56 98Q56 76 76 76T94 98Z', darker(colour, 0.15)),
    line('M22 76q4-9 14-9', lighter(colour, 0.5), 5),
  ],
  boulder: (colour = '#9b96a8') => [
    soft('M4 97L12 62L36 44L68 48L90 70L96 97Z', colour, 3),
    soft('M62 64L68 50L90 70L96 97H54Z', darker(colour, 0.16)),
    soft('M16 62L37 47L62 50L54 60L32 66Z', lighter(colour, 0.28), 1),
  ],
  bush: (colour = '#46ad4b', berry) => [
    dots([18, 83, 17, 82, 83, 17], darker(colour, 0.14)),
    box(18, 80, 64, 20, darker(colour, 0.14)),
    dots([36, 72, 21, 62, 68, 23, 50, 82, 17], colour),
    line('M26 66q3-8 11-8M54 56q7-5 15 0M42 84q5-5 11-1', lighter(colour), 3),
    berry ? dots([18, 82, 3.5, 38, 73, 3.5, 60, 66, 3.5, 66, 85, 3.5, 84, 80, 3.5, 34, 91, 3.5], berry) : '',
  ],
  tree: (colour = '#55b748', fruit) => [
    shape('M41 100Q47 84 45 56H55Q53 84 60 100Z', WOOD),
    line('M50 74L36 58M51 70L64 56', WOOD, 4),
    dots([24, 46, 17, 76, 46, 17, 50, 48, 17], darker(colour, 0.15)),
    dots([30, 30, 18, 68, 29, 19, 49, 20, 19, 48, 38, 18], colour),
    times(22, (i) =>
      moved(
        49 + Math.cos(i * 2.4) * 8 * Math.sqrt(i),
        38 + Math.sin(i * 2.4) * 5.2 * Math.sqrt(i),
        1,
        i * 67,
        leaf(6.5, 4, lighter(colour, 0.28)),
      ),
    ),
    fruit
      ? dots([20, 46, 3.6, 33, 31, 3.6, 51, 21, 3.6, 49, 48, 3.6, 68, 24, 3.6, 80, 46, 3.6, 59, 36, 3.6], fruit)
      : '',
  ],
  pine: (colour = '#2c9164', snow) => [
    box(45, 84, 10, 16, WOOD),
    [
      [40, 88, 33],
      [20, 64, 26],
      [2, 38, 18],
    ].map(([top, foot, half], i) => [
      shape(`M50 ${top}L${50 + half} ${foot}Q50 ${foot + 7} ${50 - half} ${foot}Z`, lighter(colour, i * 0.07)),
      shape(`M50 ${top}L${50 + half} ${foot}Q${50 + half / 2} ${foot + 3} 50 ${foot + 3.5}Z`, darker(colour, 0.14)),
      snow
        ? line(
            `M${52 - half} ${foot - 1}q${half / 4} 5 ${half / 2} 0q${half / 2} 7 ${half - 4} 0q${half / 4} 5 ${half / 2} 0`,
            snow,
            4,
          )
        : '',
    ]),
    snow ? shape('M50 1l9 18q-5 3-9-1q-4 4-9 1Z', snow) : '',
  ],
  fern: (colour = '#3fae52') =>
    fan([-62, 62, -32, 32, 0], (i) =>
      frond(i < 2 ? 62 : 76 + i * 3, i < 2 ? darker(colour, 0.14) : lighter(colour, (i - 2) * 0.07)),
    ),
  'tree-fern': (colour = '#3fae52') => [
    shape('M44 100Q49 66 47 34H54Q54 66 57 100Z', '#8a5a3a'),
    times(7, (i) => line(`M47.5 ${44 + i * 8}l3.5 3l3.5-3`, '#c08a55', 1.2)),
    [-112, 112, -76, 76, -38, 38, 0].map((angle, i) =>
      moved(50, 36, 1, angle, frond(i < 4 ? 42 : 38, i < 2 ? darker(colour) : lighter(colour, i * 0.03))),
    ),
  ],
  leaves: (colour = '#2fa35a') =>
    fan([-56, 54, -26, 26, 0], (i) => [
      leaf(68 + i * 6, 34, i < 2 ? darker(colour, 0.15) : lighter(colour, (i - 2) * 0.08)),
      line(`M0 0V${-58 - i * 6}M-9-38L0-28L9-38M-8-52L0-43L8-52`, lighter(colour, 0.4), 1.2),
    ]),
  bamboo: (colour = '#7cc544') =>
    [
      [42, -3, 1],
      [56, 4, 0.86],
    ].map(([x, angle, scale]) =>
      moved(
        x,
        100,
        scale,
        angle,
        times(6, (i) => [
          box(-2.6, -17 - i * 17, 5.2, 17, colour, 1),
          line(`M-3 ${-17 - i * 17}h6`, darker(colour, 0.25), 1.1),
          i > 1
            ? [50, 85].map((turn) => moved(0, -i * 17, 1, i % 2 ? turn : -turn, leaf(18, 5, darker(colour, 0.12))))
            : '',
        ]),
      ),
    ),
  acacia: (colour = '#6faa3a') => [
    line('M50 99Q53 74 48 62L28 42M49 66L70 40M48 60L50 34', '#7d4e32', 4),
    oval(26, 40, 25, 8, darker(colour, 0.15)),
    oval(74, 38, 25, 8, darker(colour, 0.15)),
    oval(50, 30, 36, 11, colour),
    line('M30 27q8-4 16-3M58 30q8-3 14 0M12 39q6-3 12-2', lighter(colour), 2),
  ],
  agave: (colour = '#4fb59a') =>
    fan([-68, 68, -44, 44, -20, 20, 0], (i) => leaf(50 + i * 4, 15, lighter(colour, i * 0.04))),
  'prickly-pear': (colour = '#5cb356', bloom = '#ff5d9e') => [
    [
      [26, 52, 0.7, -32],
      [72, 46, 0.76, 26],
      [50, 76, 1, 0],
    ].map(([x, y, scale, angle], i) =>
      moved(
        x,
        y,
        scale,
        angle,
        i < 2 ? dots([-7, -27, 7, 7, -27, 7, 0, -33, 7], bloom) : '',
        oval(0, 0, 21, 25, lighter(colour, i < 2 ? 0.15 : 0)),
        dots([-9, -8, 1.8, 6, -13, 1.8, 0, 2, 1.8, 11, 5, 1.8, -8, 12, 1.8], '#f3ffd1'),
      ),
    ),
  ],
  pumpkin: (colour = '#ff9125') => [
    line('M50 46q0-12 9-14', '#4c8f36', 6),
    oval(50, 72, 43, 27, darker(colour, 0.12)),
    oval(50, 72, 30, 28, colour),
    oval(50, 72, 13, 28, lighter(colour, 0.2)),
    moved(48, 46, 1, -68, leaf(28, 16, '#5cb343')),
  ],
  'smoky-hill': (colour = '#a8786c', lava = '#ff8a3c') => [
    dots([50, 30, 7, 58, 21, 9, 46, 17, 7, 68, 11, 9, 56, 9, 8], '#fff6f0'),
    shape('M0 100Q30 80 39 42H61Q70 80 100 100Z', colour),
    shape('M54 42h7Q70 80 100 100H68Q58 76 54 42', darker(colour, 0.16)),
    line('M38 72L30 92M50 74V94M64 72l9 20', darker(colour, 0.25), 1.4),
    shape('M39 42H61L65 56q-3 5-6-1q-1 14-6 2q-4-6-6 6q-3 5-5-6q-4 5-7 0Z', lava),
    oval(50, 42, 11, 3, '#ffd45e'),
  ],
  crystal: (colour = '#6fe3f0') =>
    fan([-30, 28, 0], (i) =>
      moved(
        0,
        -4,
        i < 2 ? 0.65 : 1,
        0,
        shape('M-8 2L-14-62L0-84L14-62L8 2Z', colour),
        shape('M0 2V-84L14-62L8 2Z', darker(colour)),
      ),
    ),
};
