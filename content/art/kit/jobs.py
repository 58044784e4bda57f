"""Rebakes the art and sound whose sources changed.

Each source folder lists its jobs in a bake.yaml:

    UISheet:
      run: bake_kit.py                     # a Python script and its arguments, run in this folder
      inputs: ["*.py", "pieces/*.svg"]     # patterns, from this folder
      outputs: [textures/ui/UISheet.*]     # patterns, from content/baked

A job with `each: [ogre, wolf]` stands for one job an item, with the item in place of every $each. Beside the list,
bake.lock records the hash of the inputs that each job was last baked from.
"""

import argparse
import fnmatch
import glob
import hashlib
import os
import shlex
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import yaml
from sheet import BAKED

CONTENT = BAKED.parent
LOCK_FILES = threading.Lock()


@dataclass
class Job:
    name: str
    folder: Path
    run: str
    inputs: list
    outputs: list

    def input_hash(self):
        digest = hashlib.sha256(self.run.encode())
        for pattern in self.inputs:
            names = sorted(glob.glob(pattern, root_dir=self.folder, recursive=True))
            if not names:
                sys.exit(f"{self.name}: no input matches {pattern}")
            for name in names:
                digest.update(name.encode() + (self.folder / name).read_bytes())
        return digest.hexdigest()[:16]

    def missing_outputs(self):
        return [pattern for pattern in self.outputs if not any(BAKED.glob(pattern))]

    def is_stale(self):
        return bool(self.missing_outputs()) or self._read_lock().get(self.name) != self.input_hash()

    def reads_from(self, other):
        """Whether one of this job's inputs is baked by the other."""
        inputs = [os.path.normpath(self.folder / pattern) for pattern in self.inputs]
        return any(fnmatch.filter(inputs, str(BAKED / pattern)) for pattern in other.outputs)

    def bake(self):
        print(f"Baking {self.name}", flush=True)
        # Taken first, so that a source edited during a long bake leaves the job stale.
        baked_from = self.input_hash()
        environment = os.environ | {"PYTHONPATH": str(CONTENT / "art")}
        if subprocess.run([sys.executable, *shlex.split(self.run)], cwd=self.folder, env=environment).returncode:
            sys.exit(f"{self.name} failed")
        if missing := self.missing_outputs():
            sys.exit(f"{self.name} did not write {', '.join(missing)}")
        with LOCK_FILES:
            (self.folder / "bake.lock").write_text(yaml.safe_dump(self._read_lock() | {self.name: baked_from}))

    def _read_lock(self):
        lock = self.folder / "bake.lock"
        return yaml.safe_load(lock.read_text()) if lock.exists() else {}


def find_jobs():
    for listing in sorted(CONTENT.glob("**/bake.yaml")):
        for name, job in yaml.safe_load(listing.read_text()).items():
            for item in job.get("each", [""]):
                def filled(text):
                    return text.replace("$each", item)

                yield Job(filled(name), listing.parent, filled(job["run"]),
                          [*map(filled, job["inputs"])], [*map(filled, job["outputs"])])


def in_waves(jobs):
    """Groups of jobs that can run together, each after the groups whose outputs it reads."""
    while jobs:
        wave = [job for job in jobs if not any(job.reads_from(other) for other in jobs if other is not job)]
        if not wave:
            sys.exit(f"These jobs wait for one another: {', '.join(job.name for job in jobs)}")
        yield wave
        jobs = [job for job in jobs if job not in wave]


def main():
    parser = argparse.ArgumentParser("content/bake", description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("names", nargs="*", metavar="NAME", help="bake these jobs, changed or not")
    parser.add_argument("-l", "--list", action="store_true", help="show the jobs and which are stale; bake nothing")
    parser.add_argument("-j", "--jobs", type=int, default=2, help="how many to run at once")
    options = parser.parse_args()

    jobs = {job.name: job for job in find_jobs()}
    if unknown := set(options.names) - set(jobs):
        parser.error(f"no job is named {', '.join(sorted(unknown))}")
    chosen = [jobs[name] for name in options.names or jobs]
    if options.list:
        for job in chosen:
            print(f"{job.name:24}{'stale' if job.is_stale() else 'baked'}")
        return
    with ThreadPoolExecutor(options.jobs) as pool:
        for wave in in_waves(chosen):
            list(pool.map(Job.bake, [job for job in wave if options.names or job.is_stale()]))


if __name__ == "__main__":
    main()
