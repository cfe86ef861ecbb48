// Builds the game's assets from their sources: node assets/tool/build.mjs --out DIR [--only PREFIX]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { OutputFolder } from './core/outputFolder.mjs';
import { planJobs } from './core/plan.mjs';
import { runJobs } from './core/pool.mjs';

const USAGE = 'usage: build.mjs --out DIR [--only PREFIX]';

function readOptions() {
  try {
    const { values } = parseArgs({ options: { out: { type: 'string' }, only: { type: 'string' } } });
    if (values.out) return values;
  } catch (error) {
    console.error(error.message);
  }
  console.error(USAGE);
  process.exit(2);
}

function isSelected(job, prefix) {
  const withoutSet = (output) => output.replace(/^(ipad|iphone)\//, '');
  return (
    job.maker === prefix || job.outputs.some((output) => output.startsWith(prefix) || withoutSet(output).startsWith(prefix))
  );
}

function showProgress(done, total) {
  const tenth = (count) => Math.floor((count * 10) / total);
  if (process.stdout.isTTY) process.stdout.write(`\rAssets: ${done} of ${total}${done === total ? '\n' : ''}`);
  else if (tenth(done) !== tenth(done - 1)) console.log(`Assets: ${done} of ${total}`);
}

async function build({ out, only }) {
  const jobs = await planJobs();
  const selected = only ? jobs.filter((job) => isSelected(job, only)) : jobs;
  if (only && selected.length === 0) throw new Error(`no maker or output starts with "${only}"`);

  const folder = new OutputFolder(path.resolve(out));
  folder.removeAllBut(jobs.flatMap((job) => job.outputs));
  const pending = selected.filter((job) => !folder.isCurrent(job));
  let done = 0;
  try {
    await runJobs(pending, (job, contents) => {
      folder.store(job, contents);
      showProgress(++done, pending.length);
    });
  } finally {
    folder.close();
  }
  if (pending.length === 0) console.log('Assets: up to date');
}

build(readOptions()).catch((error) => {
  console.error(`\nAssets: ${error.message}`);
  process.exitCode = 1;
});
