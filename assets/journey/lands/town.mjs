import { TONES, WHITE, downward } from '../../chrome/kit/paint.mjs';
import { cloud } from '../../chrome/kit/scenery.mjs';
import { at, line, times, turned } from '../../chrome/kit/shapes.mjs';
import { road, skyline, streetLamp, townHouse } from '../kit/buildings.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, sprite, standing } from '../kit/figures.mjs';
import { daisy, hills, strewn, tuft } from '../kit/nature.mjs';
import { backdrop, captainAt, flying, foundPiece, moonPiece, surprise, tally } from '../kit/storyProps.mjs';

const { blue, gold, orange, pink, purple, red, teal } = TONES;

const street = [
  backdrop('#9a8ff0', '#ffb8c0', '#ffe6b0', '#ffe6b0'),
  cloud(120, 104, 76, '#ffd9e0'),
  skyline(10, 240, 1.6, [50, 70, 44, 62, 78, 48, 66, 54, 74, 46, 64, 80, 52, 68, 58], '#c4a4dc'),
  hills(0, 568, [236, 236], downward('#a6dc78', '#6cc05a')),
  [[40, teal, 2], [112, orange, 2], [184, blue, 2], [516, purple, 2]].map(([x, tone, floors]) => townHouse(x, 246, 1.3, tone, floors)),
  standing('deciduous-tree', 276, 248, 76),
  townHouse(424, 246, 1.36, pink, 3),
  streetLamp(344, 252, 70),
  road('M-20 290H590', 62),
];

const ladder = (x, y, length, degrees) =>
  at(x, y, turned(degrees, line(`M-8 0v${-length}M8 0v${-length}`, WHITE, 3), times(Math.floor(length / 11), (rung) => line(`M-8 ${-6 - rung * 11}h16`, WHITE, 2.4))));

export default {
  sky: '#f5a8c4',
  ground: ['#b4e486', '#94d874', '#6cc06a'],
  border: '#d4f0a0',
  river: { bank: '#efe0d4', water: '#62b8f5' },
  stops: [[28, 198], [92, 245], [162, 204], [212, 152], [280, 103], [350, 150], [400, 198], [468, 245], [534, 202]],
  horizon: [skyline(44, 70, 0.8, [22, 36, 28, 46, 32, 40, 24, 50, 34, 42, 28, 38, 52, 30, 44, 26, 40, 48, 30, 42, 34, 46, 28, 36, 22], '#b898d8')],
  texture: strewn([24, 80, 568, 290], 12, 6, (x, y, pick) => (pick % 3 ? tuft(x, y, '#56a850') : daisy(x, y, '#ffd9ec'))),
  scenery: [
    [[52, orange, 2], [92, teal, 3], [132, pink, 2], [172, gold, 2]].map(([x, tone, floors]) => townHouse(x, 112, 0.76, tone, floors)),
    standing('fountain', 96, 186, 54),
    streetLamp(54, 156, 32),
    streetLamp(140, 158, 32),
    standing('deciduous-tree', 214, 96, 36),
    standing('deciduous-tree', 372, 98, 40),
    standing('ferris-wheel', 446, 128, 96),
    standing('circus-tent', 506, 152, 58),
    standing('carousel-horse', 460, 190, 42),
    standing('school', 280, 262, 84),
    townHouse(214, 276, 0.62, blue),
    townHouse(346, 276, 0.62, red),
    standing('deciduous-tree', 176, 284, 36),
    standing('deciduous-tree', 386, 284, 38),
    road('M44 336Q50 300 100 300H480Q520 300 526 336', 24),
    standing('vertical-traffic-light', 420, 286, 22),
    standing('automobile', 130, 310, 36, FACING_RIGHT),
  ],
  decorations: [
    drifting(sprite('bus', 46), 300, 288, -70, 4.5),
    drifting(sprite('fire-engine', 42), 460, 290, -50, 3),
    bobbing(sprite('balloon', 28), 396, 114, 10, 1.9),
    drifting(sprite('helicopter', 34), 320, 48, -44, 4),
  ],
  story: [
    {
      scene: [street, captainAt(210, 300, 104), figure('leaf-fluttering-in-wind', 300, 124, 36), line('M200 116q50-22 90-14t60 0q20-10 8-16M226 136q60 10 130-14', WHITE, 2.6, { opacity: 0.8 }), standing('cat', 350, 300, 62)],
      surprise: foundPiece(424, 104, 42),
    },
    {
      scene: [street, moonPiece(424, 104, 42), ladder(290, 240, 150, 46), standing('fire-engine', 280, 312, 136, FACING_RIGHT), captainAt(150, 300, 88)],
      surprise: surprise(340, 158, 80, figure('cat', 0, 0, 60, { flip: true, rotate: -30 })),
    },
    {
      scene: [street, standing('cat', 424, 276, 62), standing('dog', 130, 278, 60, FACING_RIGHT), flying(270, 184, 136), tally(7)],
      surprise: foundPiece(412, 170, 50),
    },
  ],
};
