import { TONES, WHITE, downward, lit } from '../../chrome/kit/paint.mjs';
import { SAND, cloud, island, palm, starfish } from '../../chrome/kit/scenery.mjs';
import { at, box, disc, edged, line, shape, sparkle, turned } from '../../chrome/kit/shapes.mjs';
import { captain } from '../../chrome/kit/ship.mjs';
import { bubble } from '../../chrome/kit/surfaces.mjs';
import { lighthouse } from '../kit/buildings.mjs';
import { FACING_RIGHT, bobbing, drifting, figure, glow, sprite, standing, turning, wake } from '../kit/figures.mjs';
import { hills, islet, kelp, ripple, strewn } from '../kit/nature.mjs';
import { backdrop, bottle, brokenMoon, foundPiece, sailing, smilingSun, surprise, tally } from '../kit/storyProps.mjs';

const sea = [
  backdrop('#4fbcf7', '#d9f5ff', '#d9f5ff'),
  smilingSun(506, 110, 62),
  cloud(90, 112, 90),
  cloud(330, 100, 64),
  island(410, 152, 110),
  hills(0, 568, [150, 150], downward('#1f9fe8', '#35cfe6', '#7df0dc')),
  strewn([0, 158, 568, 320], 9, 4, (x, y) => ripple(x, y, WHITE, y / 190)),
];

const seabed = [
  backdrop('#6fe0f5', '#2aa8e8', '#1878d2'),
  [60, 190, 330, 470].map((x) => shape(`M${x} 0h46l-70 320h-80Z`, '#ffffff1c')),
  hills(0, 568, [236, 256, 226, 250, 232], '#2a7fd0'),
  [[130, 74], [440, 92], [20, 110], [552, 120]].map(([x, height]) => kelp(x, 284, height)),
  hills(0, 568, [270, 262, 278, 264, 272], SAND),
  strewn([0, 80, 568, 240], 8, 2, (x, y, pick) => bubble(x, y, 3 + (pick % 4))),
];

export default {
  sky: '#55c2fa',
  ground: ['#1f9fe8', '#2cc3e6', '#4fe0d6'],
  border: WHITE,
  river: { bank: '#a8f7ee66', water: '#8feff0' },
  stops: [[160, 170], [216, 245], [280, 198], [294, 138], [350, 100], [410, 150], [424, 198], [474, 245], [534, 204]],
  horizon: [island(250, 68, 96), island(318, 68, 50, '#8fdcae'), island(470, 68, 70)],
  texture: strewn([0, 74, 568, 320], 11, 7, (x, y) => ripple(x, y, WHITE, 0.4 + y / 400)),
  scenery: [
    islet(32, 126, 60),
    lighthouse(32, 126, 66),
    islet(146, 94, 150),
    at(146, 88, palm(34, 3, 0.34)),
    islet(492, 140, 84),
    at(506, 138, palm(52, 8, 0.5)),
    standing('treasure-chest', 478, 146, 34),
    wake(226, 158, 56),
    islet(352, 288, 136),
    at(392, 284, palm(40, 6, 0.4)),
    standing('umbrella-on-ground', 338, 290, 50),
    standing('crab', 368, 300, 27),
    starfish(308, 294, 15),
    kelp(196, 322, 34),
    figure('coral', 160, 296, 56),
    figure('coral', 226, 308, 34, FACING_RIGHT),
    kelp(122, 324, 40),
    figure('turtle', 52, 236, 42, FACING_RIGHT),
    wake(332, 218, 44),
    figure('octopus', 332, 203, 40),
    kelp(446, 324, 28),
    figure('coral', 480, 304, 42),
  ],
  decorations: [
    bobbing(sprite('spouting-whale', 54, { outline: WHITE }), 228, 134, 6, 1.8),
    turning(sprite('dolphin', 48, { ...FACING_RIGHT, outline: WHITE }), 112, 236, 22, 1.5),
    drifting(sprite('tropical-fish', 28), 264, 284, -22, 3),
    drifting(sprite('sailboat', 30), 372, 58, 40, 7),
  ],
  story: [
    {
      scene: [sea, sailing(190, 200, 170), wake(470, 226, 92), figure('turtle', 470, 194, 76), wake(350, 264, 100)],
      surprise: surprise(350, 230, 140, glow(0, 0, 66), turned(32, bottle)),
    },
    {
      scene: [sea, sailing(150, 204, 160), at(376, 188, turned(4, box(196, 190, 10, lit(TONES.cream), edged(TONES.cream.edge, 2)), box(176, 170, 8, '#35358a')))],
      surprise: surprise(376, 188, 170, brokenMoon(0, 0, 156), sparkle(-70, -68, 7), sparkle(72, 66, 8), sparkle(74, -62, 5)),
    },
    {
      scene: [
        seabed,
        figure('coral', 70, 240, 100),
        figure('coral', 490, 250, 76, FACING_RIGHT),
        figure('tropical-fish', 474, 118, 54),
        figure('jellyfish', 64, 122, 54),
        figure('octopus', 376, 200, 156),
        standing('crab', 136, 290, 44),
        at(178, 178, disc(0, 0, 68, '#ffffff50', edged(WHITE, 2)), captain(100), line('M-52-22Q-44-44-22-52', WHITE, 4)),
        tally(1),
      ],
      surprise: foundPiece(304, 122, 58),
    },
  ],
};
