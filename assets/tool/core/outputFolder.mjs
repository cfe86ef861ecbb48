import fs from 'node:fs';
import path from 'node:path';
import { digest } from './sources.mjs';

const STAMP = 'stamp.txt';
const STAMP_LENGTH = 16;

/** The built assets, with a ledger beside the folder that says which job made each file. */
export class OutputFolder {
  #root;
  #ledgerFile;
  #ledger;

  constructor(root) {
    this.#root = root;
    this.#ledgerFile = `${root}.ledger.json`;
    try {
      this.#ledger = new Map(Object.entries(JSON.parse(fs.readFileSync(this.#ledgerFile, 'utf8'))));
    } catch {
      this.#ledger = new Map();
    }
  }

  isCurrent(job) {
    return job.outputs.every((output) => {
      const entry = this.#ledger.get(output);
      return entry?.key === job.key && entry.written === this.#writtenAt(output);
    });
  }

  store(job, contents) {
    job.outputs.forEach((output, index) => {
      replaceFile(path.join(this.#root, output), contents[index]);
      this.#ledger.set(output, { key: job.key, digest: digest([contents[index]]), written: this.#writtenAt(output) });
    });
  }

  /** Removes only files that an earlier build wrote, so a mistyped --out destroys nothing. */
  removeAllBut(outputs) {
    const wanted = new Set(outputs);
    for (const output of [...this.#ledger.keys()].filter((known) => !wanted.has(known))) {
      fs.rmSync(path.join(this.#root, output), { force: true });
      this.#ledger.delete(output);
      this.#removeEmptyFolders(path.dirname(output));
    }
  }

  /** Writes the ledger, and the stamp by which the game notices that its assets have changed. */
  close() {
    const outputs = [...this.#ledger.keys()].sort();
    const stamp = `${digest(outputs.flatMap((output) => [output, this.#ledger.get(output).digest])).slice(0, STAMP_LENGTH)}\n`;
    const stampFile = path.join(this.#root, STAMP);
    if (!fs.existsSync(stampFile) || fs.readFileSync(stampFile, 'utf8') !== stamp) replaceFile(stampFile, stamp);
    replaceFile(this.#ledgerFile, JSON.stringify(Object.fromEntries(this.#ledger)));
  }

  #writtenAt(output) {
    return fs.statSync(path.join(this.#root, output), { throwIfNoEntry: false })?.mtimeMs;
  }

  #removeEmptyFolders(folder) {
    for (; folder !== '.'; folder = path.dirname(folder)) {
      const full = path.join(this.#root, folder);
      if (!fs.existsSync(full) || fs.readdirSync(full).length > 0) return;
      fs.rmdirSync(full);
    }
  }
}

/** A running game or an interrupted build never sees half a file. */
function replaceFile(file, content) {
  const partial = `${file}.${process.pid}.part`;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(partial, content);
  fs.renameSync(partial, file);
}
