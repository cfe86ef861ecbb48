// The eight lands, in the order of the voyage.
import desert from './lands/desert.mjs';
import dinosaurs from './lands/dinosaurs.mjs';
import farm from './lands/farm.mjs';
import jungle from './lands/jungle.mjs';
import night from './lands/night.mjs';
import reef from './lands/reef.mjs';
import snow from './lands/snow.mjs';
import town from './lands/town.mjs';

export const LANDS = Object.entries({ reef, jungle, farm, desert, snow, dinosaurs, town, night }).map(([name, land], index) => ({
  ...land,
  name,
  index,
  source: `journey/lands/${name}.mjs`,
  storyId: `story${index}`,
}));
