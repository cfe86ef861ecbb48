import {
  INK,
  WOOD,
  box,
  darker,
  dot,
  dots,
  eye,
  leaf,
  lighter,
  line,
  mirrored,
  moved,
  oval,
  shape,
  soft,
  starPath,
  times,
} from '../shapes.mjs';

const bubble = (x, y, radius) => [
  dot(x, y, radius, '#fff', 0.22),
  line(`M${x - radius} ${y}a${radius} ${radius} 0 1 0 0-.01`, '#fff', 3.5, 0.8),
  dot(x - radius * 0.35, y - radius * 0.35, radius * 0.24, '#fff'),
];

const minnow = (colour = '#ffc93c') => [
  soft('M68 50L95 30Q88 50 95 70ZM34 30Q50 14 62 36Z', darker(colour, 0.15)),
  shape('M4 52Q34 8 76 50Q38 90 4 52', colour),
  shape('M10 58Q40 68 70 56Q38 86 10 58', lighter(colour, 0.45)),
  shape('M38 50q18-6 16 10Z', darker(colour, 0.15)),
  eye(22, 47, 4.5),
];

export const SWIMMERS = {
  bubble: () => [bubble(42, 70, 24), bubble(72, 30, 14), bubble(38, 12, 8)],
  minnow,
  shoal: (colour) =>
    [
      [0, 26],
      [40, 4],
      [52, 36],
      [26, 58],
    ].map(([x, y]) => moved(x, y, 0.44, 0, minnow(colour))),
  clownfish: (colour = '#ff7f2a') => [
    shape(
      'M74 50Q100 22 99 50Q100 78 74 52M30 30Q44 8 56 26Q70 18 72 40ZM38 70Q48 92 58 70Q70 78 70 60Z',
      darker(colour, 0.15),
    ),
    shape('M2 52C8 18 58 16 82 50C58 84 10 80 2 52', colour),
    ['M29 30q9 21 0 42', 'M53 32q-7 19 0 37', 'M73 44v13'].map((d) => line(d, INK, 9.5) + line(d, '#fff', 7)),
    shape('M36 54q15-5 12 11Z', darker(colour, 0.2)),
    eye(17, 46, 4),
    line('M7 58q5 4 10 1', INK, 1.5),
  ],
  seahorse: (colour = '#ffb52e') => [
    soft('M64 44L80 38Q84 52 76 62L62 58ZM44 8l3-7l5 6l8-3v8l8 1l-4 8Z', '#ff7a59', 1),
    line('M56 64Q62 84 50 93Q38 98 36 87Q37 79 45 83', colour, 7),
    shape('M52 26Q30 42 36 58Q42 70 54 76Q72 58 64 36Q70 8 50 7Q38 7 35 19L21 23V31L40 30Z', colour),
    shape('M45 34Q32 46 37 58Q42 68 51 73Q44 54 50 36Z', lighter(colour, 0.55)),
    line('M39 46l7 1M38 54h8M42 62l5-1', darker(colour, 0.15), 1.4),
    eye(46, 18, 3),
    dots([58, 42, 1.8, 60, 51, 1.8, 57, 60, 1.8], '#ff7a59'),
  ],
  submarine: (colour = '#ffcc2e', trim = '#ff6b57') => [
    line('M44 30V14H34', '#7d8aa5', 4),
    box(29, 10, 6, 8, trim, 2),
    box(36, 26, 26, 16, darker(colour, 0.1), 5),
    box(34, 25, 30, 4, trim, 2),
    soft('M72 50L86 38V82L72 70Z', trim),
    line('M86 60h9', '#7d8aa5', 3),
    oval(96, 53, 3, 7, '#b9c4da'),
    oval(96, 67, 3, 7, '#b9c4da'),
    shape('M2 60C2 30 70 30 90 60C70 90 2 90 2 60', colour),
    shape('M5 69Q44 80 85 66C62 88 14 86 5 69', darker(colour, 0.14)),
    [20, 41, 62].map((x) => [
      dot(x, 58, 8.5, trim),
      dot(x, 58, 6.2, '#bff0ff'),
      line(`M${x - 3} 58l3-3.5`, '#fff', 1.6),
    ]),
    line('M16 45q14-6 30-4', '#fff', 2, 0.6),
  ],
};

export const SEABED_PROPS = {
  kelp: (colour = '#35b56a') =>
    [
      [50, 1, 0],
      [44, 0.7, -17],
      [56, 0.8, 15],
    ].map(([x, scale, angle], i) =>
      moved(
        x,
        100,
        scale,
        angle,
        shape('M-3 0C-16-20 4-32-8-52S2-80-1-100C14-82 0-72 7-52S-2-22 4 0Z', i ? darker(colour, 0.08 * i) : colour),
        line('M0-2C-8-22 5-32-1-52S5-76 2-88', lighter(colour, 0.35), 1.2),
      ),
    ),
  'sea-fan': (colour = '#ff6fae') => [
    line(
      'M50 98V60M50 84Q26 80 22 56M26 70Q10 66 9 50M22 56V34M50 62Q36 54 38 24M50 66Q64 56 62 14M62 42Q76 38 77 24M50 88Q80 82 80 48M76 72Q92 68 93 56',
      colour,
      9,
    ),
    dots(
      [
        9, 50, 2.5, 22, 35, 2.5, 38, 25, 2.5, 62, 15, 2.5, 77, 25, 2.5, 80, 49, 2.5, 93, 57, 2.5, 50, 72, 2, 28, 71, 2,
        62, 44, 2, 70, 79, 2, 40, 46, 2,
      ],
      lighter(colour, 0.6),
    ),
  ],
  tubes: (colour = '#a06bf0') =>
    [
      [36, 58, -20],
      [64, 66, 18],
      [49, 86, -3],
      [55, 40, 6],
    ].map(([x, height, angle], i) =>
      moved(
        x,
        98,
        1,
        angle,
        shape(`M-7 0L-12 ${-height}H12L7 0Z`, i < 2 ? darker(colour, 0.12) : lighter(colour, (i - 2) * 0.18)),
        oval(0, -height, 12, 5.5, lighter(colour, 0.45)),
        oval(0, -height, 8, 3, darker(colour, 0.45)),
      ),
    ),
  anemone: (colour = '#ff8fc7') => [
    times(11, (i) =>
      moved(
        50,
        92,
        1,
        i * 15 - 75,
        line('M0 0Q-7-24 1-46', i % 2 ? colour : darker(colour, 0.12), 8),
        dot(1, -46, 4.5, lighter(colour, 0.6)),
      ),
    ),
    shape('M32 100Q32 80 50 80T68 100Z', darker(colour, 0.28)),
  ],
  starfish: (colour = '#ff7a59') =>
    moved(
      50,
      58,
      1,
      14,
      soft(starPath(5, 38, 16), colour, 6),
      times(5, (i) => moved(0, 0, 1, i * 72, dots([0, -17, 3, 0, -29, 2.4], lighter(colour, 0.6)))),
    ),
  scallop: (colour = '#ffb3c7') => [
    box(36, 84, 28, 14, darker(colour, 0.15), 4),
    times(5, (i) =>
      moved(
        50,
        94,
        1,
        [-44, 44, -22, 22, 0][i],
        shape('M0 0L-13-52a13 13 0 0 1 26 0Z', i === 2 || i === 3 ? lighter(colour, 0.4) : colour),
      ),
    ),
  ],
  pearl: (colour = '#c49bf5') => [
    moved(0, -8, 1, 0, SEABED_PROPS.scallop(colour)),
    oval(50, 82, 42, 10, '#ffd6e6'),
    dot(50, 70, 22, '#fff', 0.3),
    dot(50, 70, 14, '#fffaf0'),
    shape('M62 63a14 14 0 0 1-19 19a19 19 0 0 0 19-19', '#e3d5ee'),
    shape('M6 81Q50 96 94 81Q86 100 50 100T6 81', darker(colour, 0.12)),
  ],
  wreck: (colour = '#a96a3c') =>
    moved(
      0,
      8,
      1,
      -7,
      line('M48 70V12M30 22H68', darker(colour, 0.3), 2.6),
      shape('M32 23H66Q72 38 65 52l-7-4l-6 6l-8-5l-10 3Q39 38 32 23', '#fff3d9'),
      shape('M42 23h12q5 14 1 28l-3 3l-8-5q3-12-2-26', '#ff8a7a'),
      shape('M49 11l15 3l-15 5', '#ffc93c'),
      shape('M2 58L26 67H70V55H96Q96 88 80 96H26Q10 84 2 58', colour),
      line('M10 76H93M18 87H88', darker(colour), 1),
      line('M2 58L26 67H70V55H96', '#e0a45e', 3),
      [34, 50, 66, 83].map((x) => [dot(x, x > 80 ? 66 : 77, 4.6, '#ffd45e'), dot(x, x > 80 ? 66 : 77, 3, '#27537d')]),
    ),
  sandcastle: (colour = '#eab765') => [
    line('M50 26V4', WOOD, 1.8),
    shape('M51 4l17 6l-17 6', '#ff5d6c'),
    shape('M34 70V26h7v6h5v-6h8v6h5v-6h7v44Z', darker(colour, 0.08)),
    box(20, 64, 60, 36, colour),
    mirrored(
      shape('M4 100L8 48h6v6h5v-6h6v6h4v-6h3l2 52Z', lighter(colour, 0.2)),
      box(16, 64, 7, 11, darker(colour, 0.35), 3.5),
    ),
    shape('M41 100V84a9 9 0 0 1 18 0v16Z', darker(colour, 0.35)),
    box(46, 42, 8, 12, darker(colour, 0.35), 4),
  ],
  lilypad: (colour = '#4dbb55') => [
    shape('M50 84L78 96A46 16 0 1 1 92 90Z', colour),
    line('M50 84L20 78M50 84L52 72M50 84L26 93M50 84L80 77', lighter(colour), 1.8),
  ],
  reeds: (colour = '#58ab45') => [
    [-26, -10, 12, 28].map((angle) => moved(50, 100, 1, angle, leaf(68, 9, colour))),
    [
      [-9, 1],
      [7, 0.85],
    ].map(([angle, scale]) =>
      moved(50, 100, scale, angle, line('M0 0V-98', darker(colour), 2), line('M0-68V-88', '#8a5230', 8)),
    ),
  ],
};
