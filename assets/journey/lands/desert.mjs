import { downward } from '../../chrome/kit/paint.mjs';
import { cloud, palm } from '../../chrome/kit/scenery.mjs';
import { at, edged, image, line, oval, shape, turned } from '../../chrome/kit/shapes.mjs';
import { ship } from '../../chrome/kit/ship.mjs';
import { rope } from '../../chrome/kit/surfaces.mjs';
import { pyramid } from '../kit/buildings.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, glow, placed, shadow, sprite, standing, turning } from '../kit/figures.mjs';
import { hills, leafyPlant, mesa, pebbles, pond, strewn } from '../kit/nature.mjs';
import { backdrop, captainAt, foundPiece, smilingSun, surprise, tally } from '../kit/storyProps.mjs';

const CAMEL = { outline: '#a3601e' };

const windRipple = (x, y, scale = 1) => placed(x, y, scale, line('M-12 0q8-5 16-1t14-2M-4 5q6-3 12 0', '#e0a550', 1.3, { opacity: 0.7 }));

const dunes = [
  backdrop('#5cc4f7', '#c4efff', '#fff4cc', '#fff4cc', '#fff4cc'),
  glow(486, 116, 74),
  smilingSun(486, 116, 72),
  mesa(400, 190, 110, '#eeaa78'),
  hills(0, 568, [190, 176, 192, 180, 190], '#ffdf94'),
  pyramid(78, 196, 140),
  pyramid(176, 194, 84),
  hills(0, 568, [226, 206, 228, 208, 222], downward('#fbcf74', '#f2b558')),
  strewn([0, 236, 568, 320], 7, 3, (x, y) => windRipple(x, y, 1.4)),
  standing('cactus', 536, 250, 86),
  standing('cactus', 26, 256, 56),
];

export default {
  sky: '#9fdcf0',
  ground: ['#ffe39c', '#fcd27a', '#f4b95c'],
  border: '#e6e68c',
  river: { bank: '#a6d86a', water: '#3fcfe0' },
  stops: [[32, 155], [94, 103], [160, 150], [204, 198], [276, 245], [350, 206], [400, 154], [466, 103], [530, 150]],
  horizon: [hills(0, 580, [72, 52, 62, 48, 60, 50, 72], '#f7c678'), mesa(90, 68, 84), mesa(440, 68, 70, '#eba070'), mesa(510, 68, 96)],
  texture: strewn([24, 80, 568, 320], 10, 7, (x, y, pick) => (pick % 4 ? windRipple(x, y) : pebbles(x, y, '#dd9c50'))),
  scenery: [
    pyramid(330, 100, 84),
    pyramid(256, 116, 128),
    standing('cactus', 178, 102, 40),
    standing('cactus', 386, 96, 30),
    standing('amphora', 332, 140, 24),
    standing('tent', 92, 226, 62),
    standing('amphora', 132, 232, 22),
    standing('cactus', 48, 296, 62),
    standing('two-hump-camel', 136, 306, 58, { ...FACING_RIGHT, ...CAMEL }),
    standing('rock', 204, 308, 26),
    standing('cactus', 232, 320, 38),
    figure('lizard', 300, 300, 30, { rotate: 70 }),
    oval(468, 262, 78, 34, '#b9de74'),
    at(436, 246, palm(52, -6, 0.46)),
    at(496, 244, palm(62, 6, 0.52)),
    pond(468, 264, 104, '#8fcc5a'),
    leafyPlant(412, 282, 24),
    leafyPlant(522, 284, 26),
    standing('cactus', 366, 312, 46),
  ],
  decorations: [
    drifting(sprite('camel', 58, CAMEL), 284, 160, -18, 3.4),
    turning(image(46, 46, smilingSun(0, 0, 44)), 170, 42, 20, 2.5),
    drifting(sprite('eagle', 28), 400, 48, -34, 4),
    bobbing(sprite('flamingo', 36), 466, 250, 3, 1.4),
  ],
  story: [
    {
      scene: [dunes, at(280, 206, turned(12, ship(180))), shape('M150 304Q200 250 280 266T420 304Z', downward('#ffedb4', '#fbcf74', '#f5bc60')), figure('lizard', 430, 262, 48, { rotate: -60 })],
      surprise: surprise(202, 140, 56, figure('sweat-droplets', 0, 0, 40, FACING_RIGHT)),
    },
    {
      scene: [dunes, shadow(180, 280, 150), at(180, 190, turned(-10, ship(166))), standing('camel', 412, 290, 144, { ...FACING_RIGHT, ...CAMEL }), rope('M256 196Q350 232 446 212', 3.4), rope('M440 202Q446 220 466 220', 3.4)],
      surprise: surprise(150, 276, 170, cloud(-36, 2, 70, '#ffe39c'), cloud(40, 6, 56, '#ffe39c')),
    },
    {
      scene: [dunes, standing('camel', 420, 282, 138, CAMEL), oval(276, 256, 58, 15, '#d6953f', edged('#ffe39c', 5)), captainAt(156, 276, 108), tally(4)],
      surprise: foundPiece(276, 212, 68),
    },
  ],
};
