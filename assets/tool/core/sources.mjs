// Reading the files under assets/. Every path here is relative to that folder.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));

/** A fault in a source file; it stops the build with one line that names the file. */
export class SourceError extends Error {
  constructor(source, problem) {
    super(`assets/${source}: ${problem}`);
  }
}

/** Runs `work`, and puts the name of `source` on whatever it throws. */
export function blame(source, work) {
  try {
    return work();
  } catch (error) {
    throw attributed(source, error);
  }
}

export function attributed(source, error) {
  if (error instanceof SourceError) return error;
  // A slip in the tool's own code is of no use without its stack.
  const isSlip = error instanceof TypeError || error instanceof ReferenceError;
  return new SourceError(source, isSlip ? error.stack : error.message);
}

export const sourcePath = (source) => path.join(ROOT, source);
export const readBytes = (source) => blame(source, () => fs.readFileSync(sourcePath(source)));
export const readText = (source) => readBytes(source).toString('utf8');
export const readJson = (source) => blame(source, () => JSON.parse(readText(source)));

/** The files directly in `folder` whose names end in `extension`, sorted. */
export function listSources(folder, extension = '') {
  return blame(folder, () => fs.readdirSync(sourcePath(folder), { withFileTypes: true }))
    .filter((entry) => entry.isFile() && entry.name.endsWith(extension))
    .map((entry) => `${folder}/${entry.name}`)
    .sort();
}

/** Every file under `folder`, at any depth, sorted. */
export function listSourcesDeep(folder) {
  const entries = blame(folder, () => fs.readdirSync(sourcePath(folder), { withFileTypes: true }));
  return entries.flatMap((entry) => (entry.isDirectory() ? listSourcesDeep(`${folder}/${entry.name}`) : `${folder}/${entry.name}`)).sort();
}

/** A file's name without folder and extension. */
export const stem = (source) => path.parse(source).name;

/** A digest of strings, buffers and plain data. */
export function digest(parts) {
  const hash = createHash('sha256');
  for (const part of parts) {
    hash.update(typeof part === 'string' || part instanceof Uint8Array ? part : JSON.stringify(part ?? null));
    hash.update('\0');
  }
  return hash.digest('hex');
}
