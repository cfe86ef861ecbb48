// The puzzle pictures and their thumbnails, from one scene file a land.
import { SETS, renderPixels, renderPng } from '../core/render.mjs';
import { SourceError, blame, listSources, readText } from '../core/sources.mjs';
import { bareCells } from '../pictures/detail.mjs';
import { drawScene } from '../pictures/scene.mjs';
import { parseScenes } from '../pictures/sceneFile.mjs';
import { HEIGHT, LANDS, LEVELS_PER_LAND, WIDTH } from '../puzzles/board.mjs';

const SIZES = [
  { folder: 'jigsaw_images', share: 1 },
  { folder: 'jigsaw_image_thumbnails', share: 0.5 },
];
const VERSIONS = SIZES.flatMap(({ folder, share }) =>
  SETS.map((set) => ({ folder: `${set.folder}/StoryApps/Tessivo/${folder}`, scale: set.scale * share })),
);

function renderVersions(scene) {
  const drawing = { width: WIDTH, height: HEIGHT, body: drawScene(scene) };
  const bare = bareCells(renderPixels(drawing, 1)).map(({ column, row }) => `column ${column}, row ${row}`);
  if (bare.length > 0) throw new Error(`"${scene.title}" would have a bare piece at ${bare.join('; ')}`);
  return VERSIONS.map(({ scale }) => renderPng(drawing, scale));
}

export default function* pictures() {
  const sources = listSources('pictures', '.scenes');
  if (sources.length !== LANDS) throw new SourceError('pictures', `needs ${LANDS} scene files, not ${sources.length}`);
  for (const [land, source] of sources.entries()) {
    const scenes = blame(source, () => parseScenes(readText(source)));
    if (scenes.length !== LEVELS_PER_LAND)
      throw new SourceError(source, `needs ${LEVELS_PER_LAND} scenes, not ${scenes.length}`);
    for (const [level, scene] of scenes.entries()) {
      yield {
        source,
        outputs: VERSIONS.map(
          ({ folder }) => `${folder}/mlevel${land}/jigsaw_mlevel${land}_level${level}_background.png`,
        ),
        inputs: [scene.title, scene.layers.map(({ text, items }) => [text, items])],
        make: () => renderVersions(scene),
      };
    }
  }
}
