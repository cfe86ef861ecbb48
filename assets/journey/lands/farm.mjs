import { TONES, WHITE, downward, lit } from '../../chrome/kit/paint.mjs';
import { cloud } from '../../chrome/kit/scenery.mjs';
import { at, edged, image, line, oval, shape } from '../../chrome/kit/shapes.mjs';
import { barn, fence, field, haystack, mill, sails } from '../kit/buildings.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, placed, shadow, sprite, standing, turning } from '../kit/figures.mjs';
import { daisy, hills, pond, strewn, tuft } from '../kit/nature.mjs';
import { backdrop, captainAt, foundPiece, moonPiece, surprise, tally } from '../kit/storyProps.mjs';

const carrotTop = (x, y) => [oval(x, y, 3.4, 2.6, '#ff8a26'), tuft(x, y - 1, '#6fdc4a', 1.2)];
const wheat = (x, y) => figure('sheaf-of-rice', x, y - 7, 19);

const yard = [
  backdrop('#62c6fa', '#e4f8ff', '#e4f8ff'),
  cloud(250, 108, 84),
  cloud(520, 100, 64),
  hills(0, 568, [176, 150, 182, 160, 172], '#b4e57a'),
  mill(440, 176, 70),
  at(440, 122, sails(76)),
  standing('deciduous-tree', 520, 190, 66),
  hills(0, 568, [204, 212, 198, 208], downward('#9ade58', '#5cbf42')),
  barn(84, 216, 130),
  fence(166, 218, 19, 2),
  strewn([0, 232, 568, 320], 10, 3, (x, y, pick) => (pick % 3 ? tuft(x, y, '#46a436', 1.5) : daisy(x, y, WHITE, 1.4))),
  standing('sunflower', 20, 270, 64),
  standing('sunflower', 548, 266, 60),
];

const hen = (x, y) => [
  placed(x, y, 1, shape('M-30-26Q-10-44 26-34Q40-44 48-62Q60-54 56-42Q66-38 58-26Q56 14 8 16Q-36 14-30-26Z', downward(WHITE, '#dfe6ee'), edged('#c3cedb', 1.2))),
  figure('chicken', x - 16, y - 46, 66),
  line(`M${x + 4} ${y - 14}q16 18 34-6`, '#c3cedb', 2.4),
];

const straw = (x, y, width) =>
  placed(x, y, width / 100, [
    shadow(0, 12, 110),
    shape('M-50-6Q0 4 50-6Q48 16 0 16T-50-6Z', lit(TONES.gold)),
    line('M-54-9l16 9M-34-6l14 10M-14 8l16-10M8 10l16-8M30 6l24-15M-30 10l12 2M14-3l14 1', '#d98a10', 1.3),
  ]);

export default {
  sky: '#62c6fa',
  ground: ['#b4e863', '#96da52', '#6cc646'],
  border: '#c8f07e',
  river: { bank: '#e8d394', water: '#55c8f5' },
  stops: [[28, 198], [92, 245], [162, 204], [212, 152], [280, 103], [350, 150], [400, 198], [468, 245], [534, 204]],
  horizon: [hills(0, 580, [72, 44, 58, 40, 56, 46, 72], '#8fd884'), [230, 256, 330].map((x) => figure('deciduous-tree', x, 50, 26))],
  texture: strewn([24, 78, 568, 320], 13, 7, (x, y, pick) => (pick % 3 ? tuft(x, y, '#58ac38') : daisy(x, y))),
  scenery: [
    standing('deciduous-tree', 40, 104, 54),
    barn(104, 120, 84),
    haystack(164, 116, 32),
    fence(150, 92, 5),
    standing('cow', 84, 186, 56, FACING_RIGHT),
    standing('rooster', 138, 164, 32),
    mill(438, 124, 76),
    standing('house-with-garden', 510, 104, 56),
    field(506, 132, 4, 2, wheat),
    standing('ewe', 462, 192, 40),
    standing('horse', 384, 108, 42),
    fence(246, 196, 7),
    standing('pig', 262, 232, 42, FACING_RIGHT),
    standing('dog', 314, 232, 36),
    field(232, 280, 5, 3, carrotTop),
    pond(396, 290, 76, '#e8d394'),
    [[40, 44], [68, 36], [96, 42], [500, 36], [526, 42]].map(([x, size]) => standing('sunflower', x, 322, size)),
    standing('rabbit', 160, 296, 30, FACING_RIGHT),
    [456, 472].map((x) => standing('tulip', x, 314, 22)),
  ],
  decorations: [
    turning(image(84, 84, sails(78)), 438, 66, 120, 6),
    drifting(sprite('tractor', 50), 326, 272, -16, 3),
    drifting(sprite('duck', 26), 408, 280, -22, 3.4),
    bobbing(sprite('honeybee', 18), 122, 292, 8, 0.9),
  ],
  story: [
    {
      scene: [yard, captainAt(180, 296, 108), hen(392, 256), figure('egg', 346, 256, 34), figure('egg', 428, 260, 30), straw(360, 272, 190)],
      surprise: foundPiece(302, 246, 48),
    },
    {
      scene: [yard, standing('cow', 428, 296, 150), captainAt(136, 292, 92), hen(252, 262), straw(262, 278, 130)],
      surprise: foundPiece(308, 140, 60),
    },
    {
      scene: [yard, captainAt(150, 276, 104), moonPiece(222, 166, 56), hen(446, 250), straw(390, 262, 200), figure('baby-chick', 250, 254, 44, FACING_RIGHT), tally(3)],
      surprise: surprise(346, 236, 116, figure('hatching-chick', -28, 0, 54), figure('front-facing-baby-chick', 28, 0, 52)),
    },
  ],
};
