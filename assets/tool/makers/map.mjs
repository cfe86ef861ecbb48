// The level map: its tiles, its list of levels and stories, and its moving decorations.
import { LANDS } from '../../journey/lands.mjs';
import { TILE, stopsOf, tile } from '../../journey/panorama.mjs';
import { imageJob, jsonJob } from '../core/jobs.mjs';
import { SourceError } from '../core/sources.mjs';
import { LEVELS_PER_LAND } from '../puzzles/board.mjs';

const IMAGES = 'StoryApps/Tessivo/backgrounds/map';
const TABLES = 'json/storyApps/Tessivo';

// Between these the buttons are clear of the header, the shop and the corner buttons.
const STOP_TOP = 95;
const STOP_BOTTOM = 245;
// Any further left, and the pan after the first win would uncover the edge of the map.
const SECOND_STOP_LEFT = 215;

/** The game measures y upwards. */
const inGame = ([x, y]) => ({ x, y: TILE.height - y });

function checkStops({ source, index, stops }) {
  if (stops.length !== LEVELS_PER_LAND + 1) throw new SourceError(source, `a land needs ${LEVELS_PER_LAND} stops for levels and one for its story`);
  if (stops.some(([, y]) => y < STOP_TOP || y > STOP_BOTTOM)) throw new SourceError(source, `every stop must lie between y = ${STOP_TOP} and ${STOP_BOTTOM}`);
  if (index === 0 && stops[1][0] < SECOND_STOP_LEFT) throw new SourceError(source, `the second stop must lie at x = ${SECOND_STOP_LEFT} or beyond`);
}

function levelsOf(land) {
  checkStops(land);
  return stopsOf(land).map((stop, level) => {
    const isStoryType = level === LEVELS_PER_LAND;
    return {
      levelId: isStoryType ? land.storyId : `level${level}`,
      levelIndex: isStoryType ? '' : String(land.index * LEVELS_PER_LAND + level + 1),
      mLevelId: `mlevel${land.index}`,
      isStoryType,
      isMilestoneType: level === LEVELS_PER_LAND - 1,
      ...inGame(stop),
    };
  });
}

export default function* map() {
  const decorativeList = [];
  for (const land of LANDS) {
    const { source, index, name } = land;
    yield { ...imageJob({ source, path: `${IMAGES}/background_${index}.png`, ...tile(index) }), slow: true };
    for (const [number, { drawing, x, y, motion }] of land.decorations.entries()) {
      const id = `${name}_${number}`;
      const imgUri = `${IMAGES}/decorations/${id}.png`;
      decorativeList.push({ id, mLevelId: index, imgUri, ...inGame([index * TILE.width + x, y]), hasAnimation: true, isRepetitive: true, ...motion });
      yield imageJob({ source, path: imgUri, ...drawing });
    }
  }
  const levels = LANDS.flatMap(levelsOf);
  yield jsonJob({ path: `${TABLES}/level/LevelMetaInfo.json`, data: { id: 'Tessivo', majorversion: 1, minorversion: 1, levels } });
  yield jsonJob({ path: `${TABLES}/DecorativeMeta/MapDecorativeMeta.json`, data: { id: 'Tessivo', decorativeList } });
}
