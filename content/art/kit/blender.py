"""Runs a script inside Blender, on one thread: blender.py SCRIPT [ARGUMENT...]"""

import os
import sys


def arguments():
    """The arguments meant for the running script, without Blender's own."""
    return sys.argv[sys.argv.index("--") + 1 :]


if __name__ == "__main__":
    script, *rest = sys.argv[1:]
    # Blender narrates every frame on standard output; faults go to standard error.
    os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
    # Without an exit code of its own, Blender reports success even when the script raises.
    options = ["--background", "--threads", "1", "--python-use-system-env", "--python-exit-code", "1"]
    os.execvp("blender", ["blender", *options, "--python", os.path.abspath(script), "--", *rest])
