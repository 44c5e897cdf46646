#!/usr/bin/env python3
"""A loopback HTTP server that accepts every connection and never answers.

Prints its port as the first line of standard output, then holds each connection open. When
standard input closes, it takes in whatever is still queued, writes the first line of every
request it received to the file named by its argument, and exits.
"""
import select
import socket
import sys


def main():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    received = {}  # client socket -> bytes read so far
    live = set()

    def serve(readable):
        for sock in readable:
            if sock is listener:
                client, _ = listener.accept()
                received[client] = b""
                live.add(client)
            elif sock in live:
                data = sock.recv(65536)
                if data:
                    received[sock] += data
                else:
                    live.discard(sock)  # the client gave up

    while True:
        readable, _, _ = select.select([listener, sys.stdin, *live], [], [])
        if sys.stdin in readable and not sys.stdin.buffer.read1(4096):
            break
        serve([s for s in readable if s is not sys.stdin])
    # Connections the kernel completed before the end, and bytes already sent, are still here.
    while True:
        readable, _, _ = select.select([listener, *live], [], [], 0)
        if not readable:
            break
        serve(readable)
    with open(sys.argv[1], "w") as log:
        for data in received.values():
            log.write(data.split(b"\r\n", 1)[0].decode("latin-1") + "\n")


if __name__ == "__main__":
    main()
