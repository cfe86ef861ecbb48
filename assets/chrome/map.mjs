// What stands on the level map and over it: level buttons, the ship, the header and the level card.
import { illustration, text } from '../tool/core/svg.mjs';
import { TONES, WHITE, blur, downward, lit, outward } from './kit/paint.mjs';
import { SAND, photoMat, shallows } from './kit/scenery.mjs';
import { at, bothSides, box, disc, edged, image, inFolder, line, oval, rays, shape, sparkle, times } from './kit/shapes.mjs';
import { shipAfloat } from './kit/ship.mjs';
import { bunting, buttonImage, medal, panel, timber, well } from './kit/surfaces.mjs';
import { bulb, coin, diamond, emptyStar, heart, star, starImages } from './kit/treasures.mjs';

const { blue, cream, gold, green, navy, oak, orange, pink, purple, red, slate, steel } = TONES;

const LEVELS_PER_LAND = 8;
const LAST_LEVEL = 64;
const NODE = 44;

const DIGIT_PAINTS = {
  active: { fill: downward(WHITE, gold.light, gold.base), outline: navy.base },
  inactive: { fill: '#b9dcf5', outline: '#2470b4' },
};

// The map centres a number on the top edge of its button. The empty room above each digit brings it down onto the face.
const digits = Object.entries(DIGIT_PAINTS).flatMap(([state, paint]) =>
  times(10, (digit) => [`${state}_number_${digit}.png`, image(digit === 1 ? 10.5 : 13.4, 66, text(digit, { y: NODE / 2 + 6.6, size: 19, outlineWidth: 2.6, ...paint }))]),
);

const crown = (tone) => [
  shape('M-11 6L-14-6L-6-1L0-9L6-1L14-6L11 6Z', lit(tone), edged(tone.edge, 1.2)),
  [[-14, -6], [0, -9], [14, -6]].map(([x, y]) => disc(x, y, 2, tone.light, edged(tone.edge, 0.9))),
];

const milestone = (level, tone, metal = gold) =>
  image(52, 60, at(0, -18, crown(metal)), at(0, 4, medal(48, tone, metal), text(level, { y: 7, size: 21, outline: tone.edge, outlineWidth: 3 })));

const milestones = times(LAST_LEVEL / LEVELS_PER_LAND - 1, (land) => (land + 1) * LEVELS_PER_LAND).map((level) => [`${level}.png`, milestone(level, purple)]);

const book = [
  shape('M-14-6H14V10H-14Z', red.edge, edged(red.edge, 2)),
  bothSides(shape('M0-6Q6-11 12.5-8V7Q6 5 0 9Z', WHITE, edged(red.edge, 1)), line('M3-3.5Q6-5.6 9.6-4.8M3 0Q6-2 9.6-1.2M3 3.5Q6 1.6 9.6 2.4', steel.dark, 0.9)),
];

// A gold rim and a coin on each side. The map sets this image a sixth of the button below its centre.
const wonRim = image(60, 60, at(0, -NODE / 6, [
  disc(0, 0, 18.3, 'none', edged(gold.edge, 5.6)),
  disc(0, 0, 18.3, 'none', edged(lit(gold), 3.8)),
  bothSides(at(20, 7, coin(12))),
  sparkle(-13, -14, 4.5),
]));

const stall = [
  oval(0, 23, 31, 6.5, SAND, edged('#e0b468', 0.8)),
  bothSides(line('M19 20V-12', oak.base, 3)),
  at(-12, 2, diamond(13)),
  at(0, 2, heart(12)),
  at(12, 1, bulb(14)),
  at(0, 14, timber(44, 13, { radius: 2.5, boards: 2 })),
  times(6, (stripe) => {
    const [top, bottom] = [-18 + 6 * stripe, -25.5 + 8.5 * stripe];
    return shape(`M${top}-25h6L${bottom + 8.5}-11a4.25 4.25 0 0 1-8.5 0Z`, stripe % 2 ? WHITE : red.base, edged(red.edge, 0.9));
  }),
  illustration('hibiscus', { x: 24, y: 19, size: 13 }),
];

// The mats lie where the card's layout puts the thumbnail.
const levelCard = image(236, 264, [
  at(0, 8, panel(220, 232, { scenery: [at(0, -94, bunting(200, 11, 11)), shallows(220, 104)] })),
  at(0, -10, photoMat(152, 95)),
]);
const lockedCard = image(236, 200, [
  at(0, -3, panel(228, 190, { fill: downward('#eef4fa', '#c9d7e4'), scenery: shallows(228, 84) })),
  at(0, -5, photoMat(170, 106)),
]);

export default {
  ...inFolder('StoryApps/Tessivo/chrome/level_buttons', {
    'level_button_base.png': image(NODE, NODE, medal(NODE, { ...blue, light: '#55c2fa' })),
    'complete_level_coins.png': wonRim,
    'story.png': image(NODE, NODE, medal(NODE, orange), at(0, -1, book)),
    ...Object.fromEntries([...digits, ...milestones]),
    [`${LAST_LEVEL}_active.png`]: milestone(LAST_LEVEL, red),
    [`${LAST_LEVEL}_inactive.png`]: milestone(LAST_LEVEL, steel, steel),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/decorative', {
    // Drawn low, so that its flag stays under the stars of the level that it has come down from.
    'corvane_ship.png': image(54, 56, at(0, 5, shipAfloat(45))),
    'milestone_glow.png': image(84, 84, rays(12, 42, outward(WHITE, '#fff59a', '#fff59a00')), disc(0, 0, 36, outward('#fff59a', '#fff59aaa', '#fff59a00'))),
    'level_node_decorative_ring.png': image(80, 56, [
      oval(0, 0, 31, 19, '#fff59a88', { ...edged(gold.base, 7), filter: blur(2) }),
      oval(0, 0, 31, 19, 'none', edged(WHITE, 3)),
    ]),
    // At 20 points a row of three stars is centred under its button.
    'star_1.png': image(20, 20, emptyStar(20)),
    'star_2.png': image(20, 20, star(20)),
  }),
  ...inFolder('StoryApps/Tessivo/chrome/buttons', {
    'left_button.png': buttonImage(48, orange, 'left'),
    'right_button.png': buttonImage(48, green, 'right'),
    'setting_button.png': buttonImage(48, purple, 'gear'),
    'map_page_cart_button.png': buttonImage(46, pink, 'cart'),
    'map_page_shop_button.png': image(66, 62, stall),
  }),
  ...inFolder('StoryApps/Tessivo/backgrounds/map', {
    // Four of these and the cart button fit across a 4:3 screen.
    'map_page_box_up_right.png': image(78, 30, box(75, 24, 12, navy.dark, edged(cream.light, 1.6))),
    'map_page_coin.png': image(24, 24, coin(22)),
    'map_page_diamond.png': image(24, 24, diamond(23)),
    'map_page_life.png': image(24, 24, heart(22)),
    'map_page_hint.png': image(24, 24, bulb(23)),
  }),
  ...inFolder('StoryApps/Tessivo/backgrounds/flyouts', {
    'map_page_scoreboard_background.png': levelCard,
    'map_page_scoreboard_locked_background.png': lockedCard,
  }),
  ...inFolder('StoryApps/Tessivo/scoreboard', {
    'map_page_scoreboard_score_button.png': image(144, 38, well(130, 35), at(-55, 0, coin(31))),
    'map_page_scoreboard_play_button.png': buttonImage(58, green, 'play'),
    'map_page_scoreboard_lock_button.png': buttonImage(54, slate, 'lock'),
    ...starImages('map_page_scoreboard_star', 40, 44),
  }),
};
