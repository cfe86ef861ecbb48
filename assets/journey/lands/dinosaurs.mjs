import { WHITE, downward } from '../../chrome/kit/paint.mjs';
import { cloud, palm } from '../../chrome/kit/scenery.mjs';
import { at, disc, edged, image, line, oval, times, turned } from '../../chrome/kit/shapes.mjs';
import { FACING_RIGHT, bobbing, figure, shadow, sprite, standing, swaying } from '../kit/figures.mjs';
import { bush, hills, leafyPlant, peak, pebbles, strewn, tuft } from '../kit/nature.mjs';
import { backdrop, captainAt, foundPiece, surprise, tally } from '../kit/storyProps.mjs';

const BLUE_GREENS = ['#3fc9a4', '#14857a'];

const REX = { outline: '#48561a' };

const footprint = (x, y) => at(x, y, turned(70, oval(0, 0, 3, 3.6, '#7a9a30'), line('M0-2V-8M-1-2l-4-4M1-2l4-4', '#7a9a30', 2)));

const valley = [
  backdrop('#ffb48a', '#fff0b8', '#fff0b8'),
  peak(230, 216, 240, 90, '#dba8b8', null),
  peak(520, 216, 220, 104, '#dba8b8', null),
  figure('volcano', 96, 150, 140),
  hills(0, 568, [208, 214, 202, 216, 206], downward('#c4dc5c', '#84bc44')),
  strewn([0, 230, 568, 320], 9, 3, (x, y) => tuft(x, y, '#62982e', 1.5)),
  at(540, 240, palm(120, -12, 0.85)),
  leafyPlant(16, 270, 76, BLUE_GREENS),
  leafyPlant(556, 322, 84, BLUE_GREENS),
  leafyPlant(20, 326, 60),
];

export default {
  sky: '#ffc296',
  ground: ['#d0e268', '#b0d254', '#84bc44'],
  border: '#e6f0a8',
  river: { bank: '#d9b077', water: '#4fd4cc' },
  stops: [[32, 155], [92, 103], [158, 150], [206, 198], [274, 245], [346, 206], [398, 152], [464, 103], [530, 150]],
  horizon: [[[84, 140, 48], [176, 120, 36], [384, 140, 44], [490, 150, 54]].map(([x, width, height]) => peak(x, 70, width, height, '#cf98b0', null))],
  texture: strewn([24, 80, 568, 320], 12, 7, (x, y, pick) => (pick % 4 ? tuft(x, y, '#739f30') : pebbles(x, y, '#a79a78'))),
  scenery: [
    figure('volcano', 276, 70, 108),
    bush(228, 126, 44, BLUE_GREENS),
    bush(324, 126, 48, BLUE_GREENS),
    leafyPlant(276, 130, 22),
    at(184, 102, palm(50, -6, 0.46)),
    at(368, 104, palm(54, 6, 0.48)),
    leafyPlant(538, 98, 32, BLUE_GREENS),
    standing('nest-with-eggs', 276, 196, 46),
    standing('dodo', 236, 164, 30, FACING_RIGHT),
    standing('rock', 318, 160, 22),
    leafyPlant(92, 188, 26, BLUE_GREENS),
    times(6, (step) => footprint(190 + step * 30, 298 + (step % 2) * 9)),
    at(530, 286, palm(72, -6, 0.56)),
    figure('bone', 398, 262, 26),
    [[36, 54], [160, 40], [392, 42], [516, 46]].map(([x, height]) => leafyPlant(x, 324, height, BLUE_GREENS)),
    [[74, 30], [430, 28], [480, 26]].map(([x, height]) => leafyPlant(x, 324, height)),
    shadow(100, 284, 80),
    shadow(462, 276, 66),
  ],
  decorations: [
    swaying(sprite('sauropod', 96, FACING_RIGHT), 100, 288, 3, 1.8),
    bobbing(sprite('t-rex', 84, REX), 458, 236, 4, 0.7),
    bobbing(image(44, 26, cloud(0, 3, 36, '#e6d4dc')), 312, 32, 7, 2.4),
  ],
  story: [
    {
      scene: [valley, standing('t-rex', 392, 300, 210, REX), captainAt(168, 294, 96), figure('droplet', 352, 138, 16)],
      surprise: surprise(240, 124, 84, disc(0, 0, 34, '#7fd0f5', edged(WHITE, 3)), disc(34, 26, 6, WHITE), figure('tooth', 0, 2, 44), figure('high-voltage', 20, -16, 26)),
    },
    {
      scene: [valley, standing('t-rex', 400, 300, 210, REX), standing('rock', 234, 304, 124), captainAt(234, 204, 96)],
      surprise: foundPiece(312, 156, 30),
    },
    {
      scene: [valley, standing('t-rex', 410, 284, 190, REX), captainAt(160, 276, 108), figure('red-heart', 446, 104, 30, { rotate: 16 }), figure('red-heart', 478, 128, 20, { rotate: 20 }), tally(6)],
      surprise: foundPiece(254, 190, 64),
    },
  ],
};
