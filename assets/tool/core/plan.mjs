// Finds the makers and asks them for their jobs.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { SourceError, attributed, digest, listSources, readText, sourcePath, stem } from './sources.mjs';

const makerSource = (maker) => `tool/makers/${maker}.mjs`;

export async function jobsOf(maker) {
  try {
    const module = await import(pathToFileURL(sourcePath(makerSource(maker))));
    return [...(await module.default())];
  } catch (error) {
    throw attributed(makerSource(maker), error);
  }
}

/** The text of a module and of every module of ours that it imports, by path. */
function codeOf(source, found = new Map()) {
  if (found.has(source)) return found;
  found.set(source, readText(source));
  for (const [, target] of found.get(source).matchAll(/^(?:import|export|\})[^'"\n]*from ['"](\.[^'"]+)['"]/gm)) {
    codeOf(path.posix.join(path.posix.dirname(source), target), found);
  }
  return found;
}

/** Every job as plain data; its `key` changes whenever its outputs may. */
export async function planJobs() {
  const packages = readText('package-lock.json');
  const owners = new Map();
  const planned = [];
  for (const maker of listSources('tool/makers', '.mjs').map(stem)) {
    const jobs = await jobsOf(maker);
    const code = digest([packages, ...codeOf(makerSource(maker)).values()]);
    jobs.forEach(({ source = makerSource(maker), outputs, inputs = [], slow = false }, index) => {
      for (const output of outputs) {
        if (owners.has(output)) throw new SourceError(source, `${output} is also made from assets/${owners.get(output)}`);
        owners.set(output, source);
      }
      planned.push({ maker, index, source, outputs, slow, key: digest([code, outputs, ...inputs]) });
    });
  }
  return planned;
}
