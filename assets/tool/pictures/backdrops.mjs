// Layers that span the picture. Each takes the stage, its numbers, its colours and its options.
import { round } from '../core/svg.mjs';
import { HEIGHT, WIDTH } from '../puzzles/board.mjs';
import { BRIGHTS, WOOD, box, darker, dot, leaf, lighter, line, moved, oval, shape, soft, times } from './shapes.mjs';

const STEP = 5;

/** A path along `yAt` across the whole picture. */
const across = (yAt) => `M${times(WIDTH / STEP + 3, (i) => `${(i - 1) * STEP} ${round(yAt((i - 1) * STEP))} `)}`;
const below = (yAt) => `${across(yAt)}V${HEIGHT}H${-STEP}Z`;

/** Calls `draw` with an x about every `gap` points. */
const along = (stage, gap, draw) =>
  times(WIDTH / gap + 1, (i) => draw(round((i + stage.between(-0.25, 0.25)) * gap), i));

function rolling(stage, y, rise, tilt = 0) {
  const [first, second, length] = [stage.between(0, 7), stage.between(0, 7), stage.between(42, 62)];
  return (x) =>
    y + rise * (0.75 * Math.sin(x / length + first) + 0.25 * Math.sin(x / 27 + second)) + tilt * (x / WIDTH - 0.5);
}

function ripples(stage, left, right, top, bottom, opacity) {
  return times(((right - left) * (bottom - top)) / 520, () =>
    line(
      `M${round(stage.between(left, right - 14))} ${round(stage.between(top, bottom))}q3.5 3 7 0q3.5 3 7 0`,
      '#fff',
      1.1,
      opacity,
    ),
  );
}

/** A point of a string that hangs from (x1, y1) to (x2, y2). */
const hanging = ([x1, y1, x2, y2], sag, share) => [
  x1 + (x2 - x1) * share,
  y1 + (y2 - y1) * share + 4 * sag * share * (1 - share),
];
const string = ([x1, y1, x2, y2], sag) => `M${x1} ${y1}Q${(x1 + x2) / 2} ${(y1 + y2) / 2 + 2 * sag} ${x2} ${y2}`;

const BACKDROPS = {
  sky: [0, (stage, _, colours) => box(0, 0, WIDTH, HEIGHT, stage.gradient(colours))],

  glow: [3, (stage, [x, y, radius], [colour = '#ffffff']) => dot(x, y, radius, stage.glow(colour, 0.6))],

  rays: [
    2,
    (stage, [x, y], [colour = '#ffffff']) =>
      times(20, (i) => moved(x, y, 1, i * 18 + stage.between(-2, 2), shape('M0 0L-32 520H32Z', colour, 0.11))),
  ],

  stardust: [
    1,
    (stage, [bottom]) =>
      times(bottom * 0.9, () =>
        dot(stage.between(0, WIDTH), stage.between(0, bottom), stage.between(0.3, 1), '#fff', stage.between(0.4, 1)),
      ),
  ],

  arc: [
    3,
    (stage, [x, y, radius]) =>
      ['#ff6b6b', '#ffa94d', '#ffe066', '#7bd96b', '#5cc3f5', '#a98bf0'].map((colour, i) => {
        const r = radius - i * 6;
        for (let angle = 0; angle < Math.PI; angle += 0.1)
          stage.claimOval(x + r * Math.cos(angle), y - r * Math.sin(angle), 2, 2);
        return line(`M${x - r} ${y}a${r} ${r} 0 0 1 ${2 * r} 0`, colour, 6.3);
      }),
  ],

  aurora: [
    1,
    (stage, [y], [colour = '#5cf5b8']) => {
      const yAt = rolling(stage, y, 20);
      const light = stage.glow(colour, 0.42);
      return times(WIDTH / 4, (i) => {
        const height = 22 + 7 * Math.sin(i / 4) + stage.between(0, 8);
        return oval(i * 4, yAt(i * 4) - height * 0.7, 7, height, light);
      });
    },
  ],

  hills: [
    1,
    (stage, [y], [top, bottom = darker(top, 0.12)], { rise = 8, tilt }) => {
      const yAt = (stage.groundAt = rolling(stage, y, rise, tilt));
      const grain = times((HEIGHT - y) * 0.7, () => {
        const x = stage.between(0, WIDTH);
        return oval(x, stage.between(yAt(x) + 6, HEIGHT + 6), stage.between(1.5, 5), 0.8, darker(bottom, 0.3), 0.2);
      });
      return [
        shape(below(yAt), stage.gradient([top, bottom])),
        line(
          across((x) => yAt(x) + 1),
          lighter(top, 0.35),
          2.2,
        ),
        grain,
      ];
    },
  ],

  peaks: [
    2,
    (stage, [y, tallest], [colour, cap]) => {
      stage.claimBand(y - tallest * 0.5, y);
      return along(stage, tallest * 1.05, (x) => {
        const size = tallest * stage.between(0.68, 1);
        return moved(
          x,
          y - size,
          size / 100,
          0,
          soft('M0 0L190 200H-190Z', colour),
          shape('M0-2L192 200H40L8 90L20 56L2 30Z', darker(colour, 0.16)),
          cap
            ? [
                soft('M0 0L32 34L18 30L8 42L-5 30L-18 40L-22 30L-32 34Z', cap),
                shape('M0-2L35 36L18 32L8 44L2 28Z', darker(cap, 0.1)),
              ]
            : '',
        );
      });
    },
  ],

  mesas: [
    2,
    (stage, [y, tallest], [colour]) => {
      stage.claimBand(y - tallest * 0.5, y);
      return along(stage, 92, (x) => {
        const [half, height] = [round(stage.between(12, 28)), round(tallest * stage.between(0.6, 1))];
        return moved(
          x,
          y - height,
          1,
          0,
          soft(`M${-half} 0H${half}l5 ${height * 0.55}l44 ${height}H${-half - 49}l44 ${-height}Z`, colour),
          soft(`M${half * 0.5} 0H${half}l5 ${height * 0.55}l44 ${height}H${half}Z`, darker(colour, 0.14)),
          [0.15, 0.32, 0.52].map((share) =>
            line(`M${-half - share * 6} ${height * share}H${half + share * 6}`, lighter(colour), 2, 0.7),
          ),
        );
      });
    },
  ],

  woods: [
    2,
    (stage, [y, tallest], [colour]) => {
      stage.claimBand(y - tallest * 0.7, y);
      const crowns = along(stage, tallest * 0.5, (x, i) => {
        const radius = tallest * stage.between(0.3, 0.42);
        const top = y - tallest * stage.between(0.35, 0.62);
        return [
          dot(x, top, radius, i % 2 ? colour : darker(colour, 0.09)),
          moved(x, top, radius / 10, 0, line('M-6-3q2-4 6-4M1 2q2-2 5-1', lighter(colour, 0.25), 1)),
        ];
      });
      return [box(0, y - tallest * 0.4, WIDTH, HEIGHT, darker(colour, 0.09)), crowns];
    },
  ],

  trunks: [
    0,
    (stage, _, [colour]) =>
      along(stage, 44, (x) =>
        moved(
          x,
          0,
          1,
          stage.between(-3, 3),
          line('M0-10V250', colour, stage.between(6, 13)),
          moved(0, stage.between(50, 110), 1, 0, line('M0 20Q16 8 20-60M0 44Q-14 30-18-20', colour, 3.5)),
        ),
      ),
  ],

  canopy: [
    1,
    (stage, [depth], [colour]) => {
      stage.claimBand(0, depth * 0.8);
      return [
        [1, darker(colour, 0.22)],
        [0.7, colour],
        [0.4, lighter(colour, 0.18)],
      ].map(([share, tone]) =>
        along(stage, 11, (x) =>
          moved(x, -5, 1, stage.between(140, 220), leaf(5 + depth * share * stage.between(0.8, 1.3), 17, tone)),
        ),
      );
    },
  ],

  skyline: [
    2,
    (stage, [y, tallest], [colour, glass = lighter(colour, 0.55)]) => {
      stage.claimBand(y - tallest * 0.65, y);
      return along(stage, 27, (x, i) => {
        const height = tallest * stage.between(0.55, 1);
        const tone = darker(colour, (i % 3) * 0.07);
        return moved(
          x - 15,
          y - height,
          1,
          0,
          box(0, 0, 30, HEIGHT, tone, 1.5),
          i % 3 ? box(8, -5, 12, 6, tone) : shape('M0 1L15-11L30 1Z', tone),
          times(Math.floor(height / 10) * 3, (n) =>
            box(
              4 + (n % 3) * 7.5,
              6 + Math.floor(n / 3) * 10,
              4,
              5.5,
              glass,
              0.6,
              stage.between(0, 1) < 0.75 ? 1 : 0.25,
            ),
          ),
        );
      });
    },
  ],

  water: [
    1,
    (stage, [y], colours, { rise = 1.5 }) => {
      const phase = stage.between(0, 7);
      const yAt = (x) => y + rise * Math.sin(x / (6 + rise * 1.6) + phase);
      stage.groundAt = () => Infinity;
      return [
        shape(below(yAt), stage.gradient(colours)),
        line(across(yAt), '#fff', 1.2 + rise * 0.3, 0.8),
        ripples(stage, 0, WIDTH, y + rise + 4, HEIGHT, 0.5),
      ];
    },
  ],

  pool: [
    4,
    (stage, [x, y, rx, ry], [colour = '#55c8f0', bank = '#e8d59a']) => {
      stage.claimOval(x, y, rx, ry);
      return [
        oval(x, y + 1, rx + 5, ry + 4, bank),
        oval(x, y, rx, ry, stage.gradient([darker(colour, 0.12), lighter(colour, 0.2)])),
        ripples(stage, x - rx * 0.75, x + rx * 0.75, y - ry * 0.6, y + ry * 0.6, 0.7),
      ];
    },
  ],

  falls: [
    4,
    (stage, [x, top, bottom, width], [rock = '#8d8aa3']) => {
      stage.claimOval(x, (top + bottom) / 2, width * 1.5, (bottom - top) * 0.6);
      const height = bottom - top;
      const cliff = times(height / 24, (row) =>
        [-1, 1].map((side) =>
          times(2 + Math.floor(row / 3), (n) => {
            const tone = darker(rock, stage.between(0, 0.22));
            return moved(
              x + side * (width / 2 + 6 + n * 19 + stage.between(-3, 3)),
              top + 12 + row * 23 + stage.between(-3, 3) + n * 3,
              1,
              stage.between(-20, 20),
              soft('M-13-8L-2-13L11-9L14 10L0 18L-14 12Z', tone, 4),
              line('M-11-7L-2-11L7-8', lighter(tone), 2.2),
            );
          }),
        ),
      );
      return [
        cliff,
        box(x - width / 2, top - 3, width, height + 3, stage.gradient(['#5cc8f2', '#c4f1ff']), 7),
        times(width / 2.5, () =>
          line(
            `M${round(x + width * stage.between(-0.43, 0.43))} ${round(top + stage.between(0, height - 24))}v22`,
            '#fff',
            1.4,
            0.8,
          ),
        ),
        times(9, (i) =>
          dot(x + ((i - 4) * width) / 7, bottom + stage.between(-3, 2), stage.between(5, 9), '#fff', 0.92),
        ),
      ];
    },
  ],

  field: [
    2,
    (stage, [top, bottom], [colour, crop]) =>
      times((bottom - top) / 9, (row) => [
        box(0, top + row * 9, WIDTH, 9.5, row % 2 ? colour : darker(colour, 0.1)),
        along(stage, 11, (x) =>
          [-35, 0, 35].map((angle) => moved(x, top + row * 9 + 6, 1, angle, leaf(7 + row * 0.6, 3.5, crop))),
        ),
      ]),
  ],

  trail: [
    3,
    (stage, [x, y, toX], [colour = '#f0d9a0']) => {
      const third = (HEIGHT - y) / 3;
      stage.claimOval(toX + 8, HEIGHT - third / 2, 30, third);
      return shape(
        `M${x - 6} ${y}C${x - 50} ${y + third} ${toX + 10} ${y + 1.6 * third} ${toX - 44} ${HEIGHT}h88C${toX + 60} ${y + 1.4 * third} ${x - 22} ${y + third} ${x + 6} ${y}Z`,
        colour,
      );
    },
  ],

  road: [
    2,
    (stage, [y, height], [colour = '#6a6f8c', pavement = '#e3dcd6']) => {
      stage.claimBand(y - 8, y + height - 4);
      return [
        box(0, y - 10, WIDTH, height + 15, pavement),
        times(WIDTH / 16, (i) => line(`M${i * 16} ${y - 9.5}l-3 9`, darker(pavement), 0.6)),
        box(0, y, WIDTH, height, colour),
        box(0, y, WIDTH, 2, darker(colour)),
        times(WIDTH / 30, (i) => box(i * 30 + 4, y + height / 2, 17, 2.6, '#fff3c4', 1)),
      ];
    },
  ],

  rails: [
    1,
    (stage, [y]) => {
      stage.claimBand(y - 2, y + 8);
      return [
        box(0, y, WIDTH, 10, '#c9bdb3'),
        times(WIDTH / 12, (i) => box(i * 12, y + 1, 7, 7, WOOD, 1)),
        box(0, y - 1, WIDTH, 3, '#5c6282'),
      ];
    },
  ],

  fence: [
    4,
    (stage, [left, right, y, height], [colour = '#fffaf0']) => [
      [0.3, 0.7].map((share) => box(left, y - height * share - 1.2, right - left, height * 0.14, darker(colour, 0.12))),
      times((right - left) / (height * 0.6), (i) =>
        moved(left + i * height * 0.6 + 3, y, height / 20, 0, shape('M-2.4 0V-17L0-20L2.4-17V0Z', colour)),
      ),
    ],
  ],

  bough: [
    4,
    (stage, ends, [colour = '#4db04f']) => [
      times(9, (i) =>
        moved(
          ...hanging(ends, 3, (i + 1) / 9),
          1,
          (i % 2 ? 140 : 40) * Math.sign(ends[2] - ends[0]),
          leaf(19, 11, colour),
        ),
      ),
      line(string(ends, 3), '#8a5a3a', 7),
      line(string(ends, 2), '#a87348', 2),
    ],
  ],

  vine: [
    4,
    (stage, ends, [colour = '#3d9c46'], { sag = 20 }) => [
      line(string(ends, sag), darker(colour), 2),
      times(Math.hypot(ends[2] - ends[0], ends[3] - ends[1]) / 8, (i) => {
        const share = (i * 8) / Math.hypot(ends[2] - ends[0], ends[3] - ends[1]);
        return moved(...hanging(ends, sag, share), 1, i % 2 ? 125 : 235, leaf(12, 8, lighter(colour, (i % 3) * 0.12)));
      }),
    ],
  ],

  cable: [4, (stage, ends, [colour = '#4a5270']) => line(string(ends, 0), colour, 1.6)],

  bunting: [
    4,
    (stage, ends, _, { sag = 14 }) => {
      const count = Math.floor((ends[2] - ends[0]) / 15);
      return [
        line(string(ends, sag), '#fff', 1),
        times(count, (i) => {
          const [x, y] = hanging(ends, sag, (i + 0.5) / count);
          stage.claimOval(x, y + 4, 5, 5);
          return moved(x, y, 1, 0, shape('M-6 0H6L0 13Z', BRIGHTS[i % BRIGHTS.length]));
        }),
      ];
    },
  ],

  crater: [
    3,
    (stage, [x, y, radius], [colour = '#b7b0dc']) => {
      stage.claimOval(x, y, radius, radius * 0.3);
      return [
        oval(x, y, radius, radius * 0.34, lighter(colour, 0.4)),
        oval(x, y, radius * 0.8, radius * 0.24, darker(colour, 0.3)),
        oval(x, y + radius * 0.07, radius * 0.68, radius * 0.16, darker(colour, 0.14)),
      ];
    },
  ],

  orbit: [4, (stage, [x, y, rx, ry]) => line(`M${x - rx} ${y}a${rx} ${ry} 0 1 0 0-.01`, '#cfd6ff', 0.9, 0.55)],
};

export const isBackdrop = (name) => Object.hasOwn(BACKDROPS, name);

export function drawBackdrop({ name, numbers, colours, options }, stage) {
  const [numberCount, draw] = BACKDROPS[name];
  if (numbers.length !== numberCount) throw new Error(`"${name}" needs ${numberCount} numbers`);
  return [draw(stage, numbers, colours, options)].flat(Infinity).join('');
}
