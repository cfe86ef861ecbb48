// The common kinds of job. `source` is the file to blame, relative to assets/.
import { SETS, renderPng } from './render.mjs';
import { readBytes } from './sources.mjs';

/** One drawing, `width` x `height` points, as ipad/<path> and iphone/<path>. `body` is SVG without its root element. */
export function imageJob({ source, path, width, height, body }) {
  return {
    source,
    outputs: SETS.map((set) => `${set.folder}/${path}`),
    inputs: [width, height, body],
    make: () => SETS.map((set) => renderPng({ width, height, body }, set.scale)),
  };
}

/** A file whose content, a string or a buffer, is known already. */
export function fileJob({ source, path, content }) {
  return { source, outputs: [path], inputs: [content], make: () => [content] };
}

export const jsonJob = ({ source, path, data }) => fileJob({ source, path, content: `${JSON.stringify(data, null, 2)}\n` });

export const copyJob = ({ source, path }) => fileJob({ source, path, content: readBytes(source) });
