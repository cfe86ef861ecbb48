import { downward } from '../../chrome/kit/paint.mjs';
import { palm } from '../../chrome/kit/scenery.mjs';
import { at, line, oval, times, turned } from '../../chrome/kit/shapes.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, sprite, standing, swaying } from '../kit/figures.mjs';
import { bush, daisy, hills, leafyPlant, peak, pond, strewn, tuft } from '../kit/nature.mjs';
import { backdrop, captainAt, foundPiece, moonPiece, surprise, tally } from '../kit/storyProps.mjs';

const DEEP_GREENS = ['#2fa860', '#146c46'];

const vine = (x, length) => [
  line(`M${x} 0q12 ${length / 2} 0 ${length}`, '#2b8a3e', 3),
  times(Math.floor(length / 22), (leaf) => at(x + 4, 20 + leaf * 22, turned(leaf % 2 ? 30 : 150, oval(8, 0, 9, 4, '#57c95a')))),
];

const clearing = [
  backdrop('#8fe6d8', '#eafcc8', '#eafcc8'),
  times(7, (index) => bush(index * 96, 226 + (index % 2) * 10, 190, ['#8fdc9a', '#5cc084'])),
  at(60, 240, palm(130, 16, 0.9)),
  times(6, (index) => bush(30 + index * 104, 250, 120, DEEP_GREENS)),
  hills(0, 568, [244, 236, 246, 238], downward('#7fd658', '#3aa84a')),
  strewn([0, 256, 568, 320], 9, 2, (x, y) => tuft(x, y, '#2b8a3e', 1.5)),
  vine(16, 150),
  vine(548, 190),
  at(430, 272, palm(150, -14, 1.25)),
  leafyPlant(14, 322, 84),
  leafyPlant(556, 322, 90),
  figure('hibiscus', 528, 246, 36),
];

export default {
  sky: '#7fdce8',
  ground: ['#4fbf5a', '#58c450', '#2f9f4a'],
  border: '#ffe6a6',
  river: { bank: '#f2dc96', water: '#45d0e0' },
  stops: [[32, 155], [92, 103], [158, 150], [206, 198], [274, 245], [346, 204], [398, 152], [464, 103], [530, 150]],
  horizon: [
    peak(190, 70, 130, 56, '#6fcf9f', null),
    peak(390, 70, 150, 48, '#82d6ae', null),
    times(11, (index) => bush(46 + index * 48, 72, 58 + (index % 3) * 10, index % 2 ? DEEP_GREENS : ['#4cc070', '#23924a'])),
  ],
  texture: strewn([24, 78, 568, 320], 13, 7, (x, y, pick) => (pick % 6 ? tuft(x, y, '#238a42') : daisy(x, y, '#ff8fc0'))),
  scenery: [
    at(186, 104, palm(56, -8, 0.52)),
    bush(214, 104, 56, DEEP_GREENS),
    at(356, 110, palm(62, 8, 0.56)),
    standing('hut', 306, 112, 60),
    leafyPlant(342, 120, 28),
    leafyPlant(246, 116, 26),
    standing('elephant', 272, 192, 74),
    standing('pineapple', 322, 156, 26),
    standing('orangutan', 222, 142, 40),
    at(534, 100, palm(48, -6, 0.44)),
    leafyPlant(96, 194, 30, DEEP_GREENS),
    at(52, 280, palm(70, 10, 0.62)),
    standing('tiger', 124, 258, 62, FACING_RIGHT),
    pond(470, 250, 124, '#f2dc96'),
    figure('lotus', 504, 246, 22),
    figure('crocodile', 448, 244, 46),
    standing('flamingo', 484, 232, 56),
    standing('snake', 394, 284, 38),
    [[40, 74], [150, 84], [330, 62], [440, 70], [540, 84]].map(([x, width]) => bush(x, 326, width, DEEP_GREENS)),
    [[96, 50], [212, 44], [274, 32], [378, 36], [492, 44]].map(([x, height]) => leafyPlant(x, 324, height)),
    [[150, 300], [326, 308], [444, 304]].map(([x, y]) => figure('hibiscus', x, y, 22)),
    standing('mushroom', 184, 282, 22),
  ],
  decorations: [
    bobbing(sprite('monkey', 42, FACING_RIGHT), 86, 268, 7, 0.8),
    swaying(sprite('parrot', 34), 366, 62, -14, 1.3),
    drifting(sprite('butterfly', 20), 420, 196, 26, 2.6),
  ],
  story: [
    {
      scene: [clearing, standing('tiger', 320, 290, 84), captainAt(190, 290, 110), figure('parrot', 92, 104, 56, FACING_RIGHT)],
      surprise: foundPiece(416, 112, 48),
    },
    {
      scene: [clearing, moonPiece(416, 112, 48), standing('elephant', 336, 304, 144, FACING_RIGHT), captainAt(160, 292, 100)],
      surprise: surprise(356, 138, 96, figure('monkey', 0, 0, 88, FACING_RIGHT)),
    },
    {
      scene: [clearing, standing('elephant', 432, 286, 130), standing('monkey', 316, 276, 92), captainAt(170, 276, 108), figure('parrot', 92, 104, 56, FACING_RIGHT), tally(2)],
      surprise: foundPiece(250, 156, 62),
    },
  ],
};
