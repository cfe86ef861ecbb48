// The leaderboard flyout, and the picture of a player who has none.
import { TONES, WHITE, lit } from './kit/paint.mjs';
import { at, box, clipped, disc, edged, image, inFolder } from './kit/shapes.mjs';
import { captain } from './kit/ship.mjs';
import { pill, well } from './kit/surfaces.mjs';
import { embossed, symbol } from './kit/symbols.mjs';

const { blue, cream, gold, green, steel, wood } = TONES;

const frame = (side, tone) => image(side, side, box(side - 1, side - 1, 3, lit(tone), edged(tone.edge, 1)));
const badge = (size, tone) => image(size, size, disc(0, 0, size / 2 - 0.6, lit(tone), edged(tone.edge, 1)));

const portrait = (side) =>
  image(side, side, clipped(box(side, side, 2), box(side, side, 0, lit({ ...blue, light: '#dff7ff', base: '#a8e8ff', dark: blue.light })), at(0, side * 0.08, captain(side * 1.04))));

/** The switch between all players, on the left, and friends. */
function viewSwitch(showsFriends) {
  const half = (x, sign, chosen) => at(x, 0, chosen ? [pill(50, 31, green), embossed(sign, 19, green)] : symbol(sign, 18, steel.dark));
  return image(106, 36, well(106, 36), half(-24, 'globe', !showsFriends), half(24, 'friends', showsFriends));
}

export default {
  'fb-default.png': image(40, 40, box(40, 40, 0, lit(blue)), at(0, 4, symbol('person', 35, WHITE))),
  ...inFolder('StoryApps/Tessivo/jigsaw_leaderboard', {
    'leaderboard_button_1.png': viewSwitch(true),
    'leaderboard_button_2.png': viewSwitch(false),
    'frame_top3_users.png': frame(40, gold),
    'leaderboard_image_border.png': frame(26, wood),
    'user_profile_icon_top3.png': portrait(37),
    'user_profile_icon_others.png': portrait(22),
    'leaderboard_top3_gold.png': badge(15, gold),
    'leaderboard_rank_circle.png': badge(12, cream),
  }),
};
