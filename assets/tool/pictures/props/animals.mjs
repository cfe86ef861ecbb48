// Whole animals where the illustrations have only a head, or nothing. Like the illustrations, they face left.
import { illustration } from '../../core/svg.mjs';
import { INK, box, darker, dot, dots, eye, lighter, line, mirrored, moved, oval, shape, soft } from '../shapes.mjs';

const BLUSH = '#ff8f9e';
const IVORY = '#fff6dc';

const drawnHead = (name) => illustration(name, { x: 50, y: 30, size: 62 });

const POLAR_HEAD = [
  mirrored(dot(30, 13, 8.5, '#f6fbff'), dot(30, 13, 4.5, '#ffc4d4')),
  oval(50, 32, 27, 23, '#f6fbff'),
  oval(50, 40, 12, 9.5, '#dcebf5'),
  mirrored(eye(39, 29, 3), dot(32, 38, 4, BLUSH, 0.6), line('M50 38v3q-3 4-6.5 1', INK, 1.2)),
  oval(50, 36, 4, 2.8, INK),
];

const sitting =
  (head, fur, belly, paws = fur, tail = '') =>
  () => [
    tail,
    oval(50, 72, 24, 26, fur),
    oval(50, 77, 14, 17, belly),
    mirrored(
      line('M32 58Q24 68 34 76', darker(paws, 0.08), 11),
      oval(29, 91, 11, 8.5, darker(paws, 0.08)),
      oval(28, 92, 5, 4, belly),
    ),
    head,
  ];

const legs = (places, top, colour) =>
  places.map((x) => [box(x, top, 11, 99 - top, colour, 4.5), dots([x + 2.5, 97.3, 1.5, x + 6, 97.6, 1.5], IVORY)]);
const face = (x, y) => [
  eye(x, y, 2.4),
  dot(x + 3, y + 5.5, 2.4, BLUSH, 0.8),
  line(`M${x - 9} ${y + 6}q4 3 8 1`, INK, 1),
];
const longNeck = (colour) => [line('M40 66Q24 52 24 16', colour, 13), oval(18, 13, 14, 9.5, colour), face(18, 10)];

export const ANIMAL_PROPS = {
  'panda-cub': sitting(drawnHead('panda'), '#f4f4f6', '#fff', '#3a3a40'),
  'bear-cub': sitting(drawnHead('bear'), '#8a5e52', '#e8b58a'),
  'polar-cub': sitting(POLAR_HEAD, '#dcebf5', '#fff'),
  'koala-cub': sitting(drawnHead('koala'), '#b5b2b2', '#eeeaea'),
  'lion-cub': sitting(
    drawnHead('lion'),
    '#fdb827',
    '#ffe6a8',
    undefined,
    line('M68 88Q92 90 88 66', '#fdb827', 4) + oval(88, 63, 5, 7, '#8a5a44'),
  ),
  'fox-cub': sitting(
    drawnHead('fox'),
    '#f56a1e',
    '#fff3e6',
    undefined,
    shape('M62 96Q104 96 94 50Q70 58 62 96', '#e85d14') +
      shape('M94 50Q98 64 95 74L88 68L78 66Q84 55 94 50', '#fff3e6'),
  ),
  froggy: () => [
    mirrored(moved(22, 80, 1, -30, oval(0, 0, 11, 17, '#8fb51a')), line('M28 96H10', '#8fb51a', 6)),
    oval(50, 74, 25, 23, '#b2cf22'),
    oval(50, 79, 15, 16, '#eef7b0'),
    mirrored(line('M34 70L39 95h-6', '#9fc01d', 6)),
    illustration('frog', { x: 50, y: 38, size: 66 }),
  ],
  toucan: () => [
    soft('M58 74L78 98L86 90L70 66Z', '#2e2a45'),
    line('M52 82V97h-6M61 82V97h-5', '#4f9be8', 3),
    oval(58, 56, 20, 30, '#3a3555'),
    dot(52, 27, 17, '#3a3555'),
    oval(47, 37, 12, 20, '#fff3c4'),
    oval(66, 58, 10, 20, '#2e2a45'),
    shape('M41 16Q8 10 2 38Q20 30 41 33Z', '#ffa52e'),
    shape('M41 27Q18 26 2 38Q22 38 41 35Z', '#f5703c'),
    shape('M10 22Q4 28 2 38L12 33Z', '#e8404f'),
    dot(48, 25, 5, '#5cc8f5'),
    eye(48, 25, 3),
  ],
  meerkat: (colour = '#d9a066') => [
    line('M58 92Q78 96 82 76', darker(colour), 4),
    shape('M36 98Q32 60 41 30H59Q68 60 64 98Z', colour),
    oval(50, 70, 9, 22, lighter(colour, 0.55)),
    mirrored(
      dot(35, 17, 4.5, '#6b4a35'),
      line('M39 42q-2 12 7 14', darker(colour), 5),
      oval(40, 97, 8, 3, darker(colour)),
    ),
    oval(50, 20, 15, 14, colour),
    oval(50, 27, 7, 5.5, lighter(colour, 0.6)),
    mirrored(oval(43.5, 18, 4.2, 4.8, '#8a6040'), eye(44, 18, 2.4)),
    oval(50, 24.5, 2.5, 1.8, INK),
    line('M47 28.500q3 2 6 0', INK, 0.9),
  ],
  martian: (colour = '#7be06b') => [
    mirrored(line('M42 24L33 8', colour, 3), dot(32, 7, 5, '#ffe066'), line('M42 80V95H34', darker(colour, 0.12), 8)),
    line('M36 64L22 74M64 64L82 52', colour, 7),
    box(34, 54, 32, 31, '#b784f5', 11),
    dot(50, 71, 5, '#ffe066'),
    oval(50, 39, 27, 21, colour),
    mirrored(dot(39, 36, 8, '#fff'), eye(40, 37, 4.2), dot(30, 47, 3.5, BLUSH)),
    line('M42 49q8 7 16 0', INK, 1.8),
  ],
  longneck: (colour = '#8f8ff0') => [
    legs([41, 69], 76, darker(colour)),
    shape('M72 56Q88 76 100 62Q98 86 72 82Z', colour),
    oval(56, 68, 27, 19, colour),
    longNeck(colour),
    legs([32, 60], 72, colour),
    line('M46 82q6 2 11 1', lighter(colour, 0.45), 4),
    dots([50, 57, 3.5, 61, 56, 2.6, 69, 62, 3.4, 58, 65, 2.4, 28, 36, 2, 31, 46, 2.4], lighter(colour, 0.45)),
  ],
  stegosaurus: (colour = '#4fc3a1', plates = '#ff9442') => [
    [
      [28, 64, 0.7, -42],
      [38, 55, 0.95, -24],
      [52, 51, 1.1, 0],
      [66, 55, 0.95, 24],
      [77, 65, 0.75, 38],
      [87, 71, 0.5, 20],
    ].map(([x, y, scale, angle]) => moved(x, y, scale, angle, soft('M-5 3L-7-8L0-17L7-8L5 3Z', plates, 1.2))),
    legs([39, 66], 80, darker(colour)),
    shape('M16 70Q26 68 32 58Q52 40 72 58Q84 76 100 68Q94 86 72 87Q50 93 32 86L16 84Z', colour),
    oval(14, 76, 13, 10, colour),
    legs([30, 57], 78, colour),
    dots([42, 64, 3, 53, 60, 3.5, 63, 66, 3, 52, 71, 2.3, 76, 75, 2], lighter(colour, 0.45)),
    face(13, 73),
  ],
  triceratops: (colour = '#ffa54a', frill = '#f0605d') => [
    legs([43, 72], 80, darker(colour)),
    shape('M78 62Q88 78 100 76Q94 88 76 86Z', colour),
    oval(60, 71, 27, 19, colour),
    legs([35, 63], 78, colour),
    dots([60, 59, 3, 70, 62, 2.5, 77, 70, 2.8, 65, 69, 2], darker(colour, 0.15)),
    dots([24, 39, 3.2, 34, 37, 3.2, 43, 42, 3.2, 49, 51, 3.2, 49, 62, 3.2, 44, 71, 3.2], IVORY),
    oval(31, 56, 18, 19, frill),
    soft('M17 55L7 40L23 51Z', darker(IVORY, 0.1), 0.8),
    shape('M2 72Q4 60 16 54Q36 48 38 66Q36 82 16 81Q4 80 2 72', colour),
    soft('M24 54L17 37L30 53ZM6 64L4 54L12 60Z', IVORY, 0.8),
    face(20, 65),
  ],
  rex: (colour = '#6fcf5a', spikes = '#ffc93c') => [
    [
      [50, 14, 50],
      [56, 30, 75],
      [62, 46, 55],
      [72, 60, 45],
      [84, 68, 20],
    ].map(([x, y, angle]) => moved(x, y, 1, angle, soft('M-4 3L0-7L4 3Z', spikes, 1))),
    line('M42 80V96H33', darker(colour), 8),
    shape('M32 34Q24 70 42 85Q84 96 100 62Q80 76 66 56Q56 44 54 24Z', colour),
    shape('M32 42Q25 70 42 85L52 86Q38 68 41 42Z', lighter(colour, 0.55)),
    box(8, 8, 46, 32, colour, 15),
    oval(58, 75, 11, 13, darker(colour, 0.08)),
    line('M60 82V96H50', darker(colour, 0.08), 8),
    line('M44 54l-10 6l-5-3', darker(colour, 0.12), 5),
    dots([54, 50, 2.4, 60, 58, 2.8, 74, 76, 2.6, 83, 78, 2, 57, 72, 2.2, 61, 78, 1.8], lighter(colour, 0.45)),
    eye(35, 19, 3.4),
    dot(15, 18, 1.2, darker(colour, 0.5)),
    dot(42, 28, 3.5, BLUSH, 0.8),
    line('M13 30q12 6 22-1', INK, 1.4),
  ],
  hatchling: (colour = '#6fcf5a', shell = IVORY) => [
    line('M54 70V40', colour, 20),
    soft('M52 18l7-8l3 11l9 0l-5 10Z', '#ffc93c', 1),
    oval(46, 32, 22, 17, colour),
    moved(46, 28, 1.5, 0, face(0, 0)),
    shape('M22 58l10 9l9-10l10 11l10-11l9 9l9-8Q84 100 50 100T22 58', shell),
    dots([36, 80, 5, 58, 86, 4, 68, 75, 3.5], lighter(colour, 0.3)),
  ],
  'spotted-egg': (colour = '#8fd6f0') => [
    shape('M50 14C78 14 98 100 50 100S22 14 50 14', IVORY),
    dots([44, 38, 6, 62, 56, 8, 36, 68, 7, 56, 85, 6], colour),
  ],
};

export const FLOATING_ANIMAL_PROPS = {
  pterosaur: (colour = '#ff8a7a') => [
    shape('M46 54Q34 30 14 18Q44 14 58 50Z', darker(colour)),
    line('M64 62l14 8M66 58l15 4', darker(colour), 2.5),
    shape('M48 54Q58 20 100 18Q84 34 84 46Q72 46 66 60Z', lighter(colour, 0.35)),
    line('M49 53Q58 20 99 18', colour, 3),
    oval(53, 59, 16, 8, colour),
    line('M42 57L30 51', colour, 7),
    soft('M28 43L44 36L34 50Z', '#ffc93c', 1),
    soft('M22 46L2 57L26 55Z', '#ffc93c', 1),
    dot(27, 49, 8, colour),
    eye(25, 47.5, 2),
  ],
  plesiosaur: (colour = '#5aa9f0') => [
    shape('M30 96Q34 62 60 66Q78 68 84 86Q92 84 98 72Q100 92 88 96Z', colour),
    line('M38 90L40 66', colour, 13),
    longNeck(colour),
    dots([54, 76, 3.5, 66, 77, 2.8, 60, 86, 2.5, 74, 86, 3, 28, 38, 2], lighter(colour, 0.5)),
    line('M22 96q6 4 12 0t12 0t12 0t12 0t12 0t12 0', '#fff', 3),
  ],
};
