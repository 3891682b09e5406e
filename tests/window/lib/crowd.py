"""Holds up to COUNT connections open on a socket file, opening a new one for each that ends, until it is
stopped; then prints what it managed as one line of JSON. Usage: crowd.py SOCKET_FILE COUNT"""

import errno
import json
import resource
import select
import signal
import socket
import sys
import time

path, count = sys.argv[1], int(sys.argv[2])
_, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 256), hard))

held = []
summary = {"held_at_most": 0, "opened": 0, "refused": {}, "ended_by_server": 0, "rounds": 0}
stopping = False


def stop(*_):
    global stopping
    stopping = True


signal.signal(signal.SIGTERM, stop)
signal.signal(signal.SIGINT, stop)

while not stopping:
    summary["rounds"] += 1
    # Reopen what the server has ended; an idle connection that the server closes reads as ready.
    if held:
        poller = select.poll()
        for connection in held:
            poller.register(connection, select.POLLIN | select.POLLHUP)
        ended = {fd for fd, _ in poller.poll(0)}
        for connection in [c for c in held if c.fileno() in ended]:
            held.remove(connection)
            connection.close()
            summary["ended_by_server"] += 1
    while len(held) < count and not stopping:
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            connection.connect(path)
        except OSError as error:
            connection.close()
            name = errno.errorcode.get(error.errno, str(error.errno))
            summary["refused"][name] = summary["refused"].get(name, 0) + 1
            # Tried again at the next round: a refused connection costs the crowd nothing to repeat.
            if sum(summary["refused"].values()) % count == 0:
                break
            continue
        held.append(connection)
        summary["opened"] += 1
        summary["held_at_most"] = max(summary["held_at_most"], len(held))
    time.sleep(0.2)

print(json.dumps(summary), flush=True)
