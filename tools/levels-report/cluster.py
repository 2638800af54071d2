"""Playing many attempts at once on a Dask cluster: a local one of the machine's cores, or one running
elsewhere (LEVELS_SCHEDULER=tcp://host:8786) whose workers see the player at the same path."""

import contextlib
import os
import warnings

import attempts as attemptlib


@contextlib.contextmanager
def client(scheduler, workers):
    """A Dask client on the scheduler's cluster, or on a local cluster of `workers` workers."""
    # Imported here: reading and checking a report needs no Dask.
    from distributed import Client, LocalCluster

    # Debian's tornado warns of its own event loop calls on every cluster start: noise beside the bar.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="tornado")
    if scheduler:
        with Client(scheduler) as remote:
            # The workers of another cluster may not have the module that plays an attempt.
            remote.upload_file(attemptlib.__file__)
            yield remote
        return
    # Each attempt waits on a player process: threads in this process are enough, one per worker,
    # and no dashboard takes a port on a shared machine.
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=False, dashboard_address=None) as local:
        with Client(local) as own:
            yield own


def play_all(fizzlecrate, jobs, scheduler="", workers=os.cpu_count() or 1, step=None):
    """Plays every (level, noise, think, seed) of jobs; ({job: attempt}, [jobs that failed]).

    step(job) is called as each attempt comes back, in the order they finish."""
    from distributed import as_completed

    played = {}
    failed = []
    with client(scheduler, workers) as dask:
        futures = {}
        for job in jobs:
            # Never taken from a result Dask may hold for the same arguments: every attempt plays.
            future = dask.submit(attemptlib.play, fizzlecrate, *job, pure=False)
            futures[future] = job
        for future in as_completed(futures):
            job = futures[future]
            attempt = future.result()
            if attempt is None:
                failed.append(job)
            else:
                played[job] = attempt
            if step:
                step(job)
    return played, failed
