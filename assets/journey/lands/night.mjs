import { WHITE } from '../../chrome/kit/paint.mjs';
import { cloud } from '../../chrome/kit/scenery.mjs';
import { around, at, disc, line, sparkle, times, turned } from '../../chrome/kit/shapes.mjs';
import { luckyStar } from '../../chrome/kit/treasures.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, glow, sprite, standing, turning } from '../kit/figures.mjs';
import { strewn } from '../kit/nature.mjs';
import { backdrop, brokenMoon, flying, foundPiece, fullMoon, surprise, tally } from '../kit/storyProps.mjs';

const DUSK = '#b9a8f0';

const twinkle = (x, y, pick) => (pick % 4 ? disc(x, y, 0.7 + (pick % 3) * 0.4, WHITE, { opacity: 0.85 }) : sparkle(x, y, 3 + (pick % 3), '#fff59a'));

const constellation = (points) => [line(`M${points.join('L')}`, WHITE, 0.8, { opacity: 0.45 }), points.map(([x, y]) => sparkle(x, y, 4.6))];

const cloudBank = (y, width) => times(7, (index) => cloud(20 + index * 92, y + (index % 2) * 8, width, DUSK));

const heavens = [
  backdrop('#1c1f5c', '#35358a', '#6a4cb4'),
  glow(120, 200, 150, '#7a4cc0'),
  strewn([0, 0, 568, 300], 16, 8, twinkle),
  figure('ringed-planet', 524, 110, 52),
  cloudBank(316, 130),
];

export default {
  sky: '#35358a',
  ground: ['#1c1f5c', '#35358a', '#5a44a8'],
  aloft: true,
  river: { bank: '#b9a8f055', water: '#8f86ea' },
  stops: [[32, 153], [90, 103], [154, 150], [194, 198], [256, 245], [322, 204], [360, 128], [422, 176], [470, 238]],
  horizon: [],
  texture: [glow(250, 110, 130, '#7a4cc0'), glow(430, 270, 110, '#3a6fd0'), strewn([20, 0, 568, 320], 18, 11, twinkle)],
  scenery: [
    [[2, 96, 64], [-8, 124, 50], [6, 218, 70], [-6, 250, 84], [16, 284, 96]].map(([x, y, width]) => cloud(x, y, width, DUSK)),
    constellation([[120, 58], [146, 46], [172, 54], [192, 70], [224, 66], [228, 88], [198, 92], [192, 70]]),
    fullMoon(482, 92, 100),
    figure('ringed-planet', 268, 136, 78),
    figure('comet', 368, 72, 46),
    figure('globe-showing-americas', 390, 262, 46),
    cloudBank(322, 104),
    standing('telescope', 176, 306, 40),
    figure('owl', 306, 290, 30),
  ],
  decorations: [
    bobbing(sprite('rocket', 60), 104, 222, 10, 1.8),
    drifting(sprite('flying-saucer', 38), 282, 60, 34, 3.2),
    turning(sprite('glowing-star', 28), 540, 170, 30, 1.6),
    turning(sprite('satellite', 28), 62, 56, 24, 3),
  ],
  story: [
    {
      scene: [heavens, flying(170, 200, 136), glow(420, 190, 84), at(420, 190, turned(10, luckyStar(110))), tally(8)],
      surprise: foundPiece(340, 160, 56),
    },
    {
      scene: [heavens, flying(134, 206, 112), brokenMoon(370, 182, 180)],
      surprise: surprise(370, 182, 340, fullMoon(0, 0, 182), around(8, sparkle(38, -94, 9))),
    },
    {
      scene: [
        heavens,
        fullMoon(284, 146, 124),
        flying(120, 150, 76),
        [['octopus', 146], ['monkey', 194], ['cow', 243]].map(([friend, x]) => figure(friend, x, 270, 56, FACING_RIGHT)),
        [['camel', 295], ['penguin', 337], ['t-rex', 381], ['cat', 426]].map(([friend, x]) => figure(friend, x, 270, 56)),
      ],
      surprise: surprise(420, 150, 110, glow(0, 0, 52), turned(12, luckyStar(56)), figure('red-heart', 34, -32, 20, { rotate: 18 })),
    },
  ],
};
