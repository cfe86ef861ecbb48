import { WHITE, downward } from '../../chrome/kit/paint.mjs';
import { at, box, disc, edged, line, sparkle } from '../../chrome/kit/shapes.mjs';
import { igloo } from '../kit/buildings.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, placed, shadow, sprite, standing, turning } from '../kit/figures.mjs';
import { hills, peak, pond, snowyFir, strewn } from '../kit/nature.mjs';
import { backdrop, captainAt, foundPiece, moonPiece, surprise, tally } from '../kit/storyProps.mjs';

const ICE = ['#d4f6ff', '#8fdcf8'];

const snowDrift = (x, y, scale = 1) => placed(x, y, scale, line('M-12 0q8-7 16-2q6-2 10 2', '#b4d6f5', 1.5));

const snowfield = [
  backdrop('#6fa8f0', '#d9ecff', '#d9ecff'),
  peak(210, 210, 220, 116, '#b4c8f0'),
  peak(80, 210, 230, 130),
  peak(400, 210, 250, 126),
  peak(530, 210, 170, 96, '#b4c8f0'),
  hills(0, 568, [206, 194, 210, 196, 204], downward(WHITE, '#d5e9fc')),
  igloo(470, 222, 96),
  snowyFir(30, 240, 110),
  snowyFir(84, 222, 70),
  snowyFir(548, 246, 100),
  strewn([0, 236, 568, 320], 7, 2, (x, y) => snowDrift(x, y, 1.5)),
  strewn([0, 0, 568, 200], 14, 5, (x, y, pick) => disc(x, y, 1.4 + (pick % 3) * 0.6, WHITE)),
];

const iceBlock = (x, y, side) =>
  at(x, y - side / 2, box(side, side, side / 7, downward('#bfeeffe8', '#5cc8eee8'), edged('#6fc0ee', 2.4)), line(`M${-side * 0.38} ${-side * 0.1}v${-side * 0.2}q0-8 8-8h14`, WHITE, 4));

export default {
  sky: '#84b6f5',
  ground: [WHITE, '#edf6ff', '#cfe5fb'],
  border: '#dcefff',
  river: { bank: '#b9e2fa', water: '#62c4f5' },
  stops: [[28, 198], [92, 245], [164, 206], [212, 152], [282, 103], [352, 150], [400, 198], [468, 245], [534, 204]],
  horizon: [[[150, 120, 46], [300, 130, 42], [440, 120, 48]].map(([x, width, height]) => peak(x, 70, width, height, '#b4c8f0')), [[76, 130, 60], [222, 130, 58], [372, 140, 62], [508, 120, 54]].map(([x, width, height]) => peak(x, 70, width, height))],
  texture: strewn([24, 80, 568, 320], 10, 7, (x, y, pick) => (pick % 3 ? snowDrift(x, y) : sparkle(x, y, 3.4, '#9fcdf5'))),
  scenery: [
    snowyFir(38, 112, 54),
    snowyFir(176, 100, 48),
    snowyFir(150, 116, 58),
    igloo(92, 136, 84),
    standing('penguin', 78, 186, 36, FACING_RIGHT),
    standing('penguin', 108, 188, 26),
    [[398, 100, 44], [430, 112, 60], [540, 104, 52], [508, 118, 64]].map((fir) => snowyFir(...fir)),
    standing('deer', 464, 184, 62),
    standing('snowman-without-snow', 280, 238, 70),
    standing('sled', 328, 246, 34),
    pond(280, 284, 150, WHITE, ICE),
    figure('seal', 238, 272, 40, FACING_RIGHT),
    [[44, 326, 52], [150, 318, 56], [178, 326, 42], [392, 322, 62], [424, 328, 42], [530, 324, 56]].map((fir) => snowyFir(...fir)),
    standing('rabbit', 100, 314, 28, FACING_RIGHT),
    standing('ice', 480, 312, 24),
  ],
  decorations: [
    drifting(sprite('penguin', 36), 322, 272, -36, 2.2),
    turning(sprite('snowflake', 22), 208, 92, 120, 4),
    turning(sprite('snowflake', 18), 356, 86, -120, 3.4),
    bobbing(sprite('snowflake', 16), 214, 246, 12, 2.4),
  ],
  story: [
    {
      scene: [snowfield, shadow(330, 286, 140), iceBlock(330, 286, 116), moonPiece(330, 228, 66), captainAt(176, 292, 108)],
      surprise: surprise(430, 254, 84, standing('penguin', 0, 36, 72)),
    },
    {
      scene: [snowfield, pond(320, 288, 190, WHITE, ICE), iceBlock(320, 288, 84), moonPiece(320, 244, 54), standing('penguin', 252, 294, 104, { flip: true, rotate: 9 }), standing('penguin', 388, 294, 104, { rotate: -9 }), captainAt(148, 284, 88)],
      surprise: surprise(320, 150, 130, figure('red-heart', 0, -8, 42), figure('red-heart', -44, 14, 24, { rotate: -18 }), figure('red-heart', 44, 14, 24, { rotate: 18 })),
    },
    {
      scene: [snowfield, standing('penguin', 350, 272, 96), standing('penguin', 424, 278, 66), captainAt(160, 276, 108), standing('hot-beverage', 232, 276, 48), standing('hot-beverage', 288, 272, 48), tally(5)],
      surprise: foundPiece(260, 158, 64),
    },
  ],
};
