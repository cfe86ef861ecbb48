// The files under static/ ship as they are, under the same paths.
import { copyJob } from '../core/jobs.mjs';
import { listSourcesDeep, readJson } from '../core/sources.mjs';

const FOLDER = 'static';

export default function* staticFiles() {
  for (const source of listSourcesDeep(FOLDER)) {
    // A file that does not parse is better found now than by the game.
    if (source.endsWith('.json')) readJson(source);
    yield copyJob({ source, path: source.slice(FOLDER.length + 1) });
  }
}
