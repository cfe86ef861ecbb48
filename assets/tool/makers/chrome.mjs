// Buttons, panels, icons and page backdrops. Each module of assets/chrome/ lists the images of one screen, by path.
import common from '../../chrome/common.mjs';
import gameFlyouts from '../../chrome/gameFlyouts.mjs';
import gamePage from '../../chrome/gamePage.mjs';
import home from '../../chrome/home.mjs';
import leaderboard from '../../chrome/leaderboard.mjs';
import map from '../../chrome/map.mjs';
import settings from '../../chrome/settings.mjs';
import store from '../../chrome/store.mjs';
import { imageJob } from '../core/jobs.mjs';

const SCREENS = { common, gameFlyouts, gamePage, home, leaderboard, map, settings, store };

export default function* chrome() {
  for (const [screen, images] of Object.entries(SCREENS)) {
    for (const [path, drawing] of Object.entries(images)) yield imageJob({ source: `chrome/${screen}.mjs`, path, ...drawing });
  }
}
