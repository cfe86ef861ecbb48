// The level files, and the mask of every grid that they name.
import { imageJob, jsonJob } from '../core/jobs.mjs';
import { readJson } from '../core/sources.mjs';
import { HEIGHT, LANDS, WIDTH } from '../puzzles/board.mjs';
import { checkLevels } from '../puzzles/levelRules.mjs';
import { drawMask, parseGridId } from '../puzzles/mask.mjs';

export default function* levels() {
  const lands = Array.from({ length: LANDS }, (_, land) => `levels/mlevel${land}.json`).map((source) => ({
    source,
    data: readJson(source),
  }));
  checkLevels(lands);

  const grids = new Map();
  for (const { source, data } of lands) {
    // The game ignores "pieceCount"; tests compare it with what the cutter finds.
    const levels = data.levels.map((level) => ({
      ...level,
      jigsawType: 'classic',
      pieceCount: parseGridId(level.gridId).pieces,
    }));
    yield jsonJob({
      source,
      path: `json/storyApps/Tessivo/level/Tessivo_${data.mLevelId}.json`,
      data: { ...data, levels },
    });
    for (const { gridId } of levels) grids.set(gridId, source);
  }
  for (const [gridId, source] of grids) {
    yield imageJob({
      source,
      path: `StoryApps/Tessivo/jigsaw_grids/${gridId}.png`,
      width: WIDTH,
      height: HEIGHT,
      body: drawMask(gridId),
    });
  }
}
