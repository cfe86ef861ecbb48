// Runs jobs on one worker thread per core.
import os from 'node:os';
import { Worker } from 'node:worker_threads';

function runOn(worker, job) {
  return new Promise((resolve, reject) => {
    worker.once('error', reject);
    worker.once('message', ({ contents, problem }) => {
      worker.off('error', reject);
      if (problem) reject(new Error(problem));
      else resolve(contents);
    });
    worker.postMessage(job);
  });
}

/** Calls `onMade(job, contents)` for each job; after a failure it starts no more and throws. */
export async function runJobs(jobs, onMade) {
  const queue = [...jobs.filter((job) => job.slow), ...jobs.filter((job) => !job.slow)];
  const failures = [];
  const drain = async () => {
    const worker = new Worker(new URL('./worker.mjs', import.meta.url));
    try {
      while (queue.length > 0 && failures.length === 0) {
        const job = queue.shift();
        onMade(job, await runOn(worker, job));
      }
    } catch (error) {
      failures.push(error);
    }
    await worker.terminate();
  };
  const cores = Math.max(1, os.availableParallelism?.() ?? os.cpus().length);
  await Promise.all(Array.from({ length: Math.min(cores, queue.length) }, drain));
  if (failures.length > 0) throw failures[0];
}
