// A job's `make` is a closure and cannot cross threads, so each worker asks the maker for its jobs again.
import { parentPort } from 'node:worker_threads';
import { jobsOf } from './plan.mjs';
import { attributed } from './sources.mjs';

const jobsByMaker = new Map();

parentPort.on('message', async ({ maker, index, source, outputs }) => {
  try {
    if (!jobsByMaker.has(maker)) jobsByMaker.set(maker, await jobsOf(maker));
    const contents = await jobsByMaker.get(maker)[index].make();
    if (!Array.isArray(contents) || contents.length !== outputs.length) {
      throw new Error(`make() must return an array with the contents of ${outputs.join(', ')}`);
    }
    parentPort.postMessage({ contents });
  } catch (error) {
    parentPort.postMessage({ problem: attributed(source, error).message });
  }
});
