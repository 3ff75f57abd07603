#!/usr/bin/env python3
"""Crowds tarvik-service with connections that hold their places, and counts how often a client
on another address is still answered.

    bench/service_crowd.py build/bin/tarvik-service --hold half-head --seconds 40

Ten loopback addresses (127.0.1.1 …) each keep 60 connections open; each one closed is opened
again at once. `--hold half-head` sends part of a request head and stalls; `--hold trickle-body`
sends a whole upload head and a few bytes of its body, then a byte now and then. A prober on
127.0.2.1 asks for rates with a fresh connection every quarter second and counts its outcomes.
The service runs with its defaults (512 places, 64 per address, 10 s deadlines). Not a test: it
takes as long as it is told to.
"""

import argparse
import collections
import hashlib
import hmac
import multiprocessing
import os
import selectors
import socket
import subprocess
import sys
import tempfile
import time

APP_KEY = b"crowd-bench-key"


def signature(now=None):
    now = int(time.time() if now is None else now)
    hour_start = now - now % 3600
    return hmac.new(str(hour_start).encode(), APP_KEY, hashlib.sha256).hexdigest()


def start_service(binary, folder):
    key_file = os.path.join(folder, "key")
    with open(key_file, "wb") as f:
        f.write(APP_KEY)
    rates = os.path.join(folder, "rates.json")
    with open(rates, "w") as f:
        f.write('{"2": 1, "3": 1.25}')
    process = subprocess.Popen(
        [binary, "--port", "0", "--address", "0.0.0.0", "--rates", rates, "--key-file", key_file,
         "--crash-folder", os.path.join(folder, "crash-logs")],
        stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    if "listening on" not in line:
        process.kill()
        sys.exit("the service did not start: " + line)
    return process, int(line.rsplit(":", 1)[1])


class Holder:
    """One place kept by an address: opened again whenever the service closes it."""

    def __init__(self, address, port, hold):
        self.address, self.port, self.hold = address, port, hold
        self.sock = None
        self.sent = False  # its opening bytes, once connected
        self.sent_trickle = 0.0

    def opening(self):
        sig = signature()
        if self.hold == "half-head":
            return b"GET /rates/?currency=3 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        prefix = ("app_key=" + sig + "&description=").encode()
        return (b"POST /write_bug_report/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n"
                + prefix[:4])


def run_holders(port, hold, addresses, per_address, seconds, counts):
    selector = selectors.DefaultSelector()
    holders = [Holder("127.0.1.%d" % (a + 1), port, hold)
               for a in range(addresses) for _ in range(per_address)]
    tally = collections.Counter()

    def open_(holder):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.bind((holder.address, 0))
        s.setblocking(False)
        try:
            s.connect((("127.0.0.1"), holder.port))
        except BlockingIOError:
            pass
        except OSError:
            tally["connect failed"] += 1
            s.close()
            return False
        holder.sock = s
        holder.sent = False
        selector.register(s, selectors.EVENT_WRITE, holder)
        tally["opened"] += 1
        return True

    def close(holder):
        selector.unregister(holder.sock)
        holder.sock.close()
        holder.sock = None

    pending = list(holders)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while pending:
            if not open_(pending[-1]):
                break
            pending.pop()
        now = time.monotonic()
        for key, events in selector.select(timeout=0.1):
            holder = key.data
            s = holder.sock
            if not holder.sent:
                err = s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR)
                if err:
                    tally["connect error %s" % os.strerror(err)] += 1
                    close(holder)
                    pending.append(holder)
                    continue
                try:
                    s.send(holder.opening())
                except OSError as e:
                    tally["send error %s" % e.strerror] += 1
                    close(holder)
                    pending.append(holder)
                    continue
                holder.sent = True
                holder.sent_trickle = now
                selector.modify(s, selectors.EVENT_READ, holder)
                continue
            try:
                data = s.recv(4096)
            except OSError as e:
                tally["reset" if isinstance(e, ConnectionResetError) else e.strerror] += 1
                data = None
            if data:
                tally["answered " + data.split(b" ", 2)[1].decode()] += 1
                continue
            if data == b"":
                tally["closed"] += 1
            close(holder)
            pending.append(holder)
        if hold == "trickle-body":
            for holder in holders:
                if holder.sock and holder.sent and now - holder.sent_trickle > 2.0:
                    holder.sent_trickle = now
                    try:
                        holder.sock.send(b"x")
                    except OSError:
                        pass
    counts.update(tally)


def probe_once(port):
    """One signed rates request on a fresh connection, read until the service closes it."""
    request = ("GET /rates/?currency=3&appkey=%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % signature()).encode()
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.settimeout(10)
    phase = "connect"
    answer = b""
    try:
        s.bind(("127.0.2.1", 0))
        s.connect(("127.0.0.1", port))
        phase = "send"
        s.sendall(request)
        phase = "receive"
        while True:
            piece = s.recv(4096)
            if not piece:
                break
            answer += piece
        ending = ""
    except socket.timeout:
        ending = "timeout"
    except ConnectionResetError:
        ending = "reset"
    except OSError as e:
        ending = e.strerror or str(e)
    finally:
        s.close()
    if not answer:
        return "%s at %s" % (ending, phase) if ending else "closed without answer"
    status = "status " + answer.split(b" ", 2)[1].decode()
    return status + (", then " + ending if ending else "")


def run_prober(port, seconds):
    outcomes = collections.Counter()
    waits = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        began = time.monotonic()
        outcome = probe_once(port)
        outcomes[outcome] += 1
        if outcome == "status 200":  # an answer followed by a reset counts as lost
            waits.append(time.monotonic() - began)
        time.sleep(0.25)
    return outcomes, sorted(waits)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("service", help="the tarvik-service binary")
    parser.add_argument("--hold", choices=["half-head", "trickle-body", "none"], default="half-head")
    parser.add_argument("--seconds", type=float, default=40)
    parser.add_argument("--addresses", type=int, default=10)
    parser.add_argument("--per-address", type=int, default=60)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        service, port = start_service(args.service, folder)
        try:
            manager = multiprocessing.Manager()
            holder_counts = manager.dict()
            holders = None
            if args.hold != "none":
                shared = collections.Counter()

                def holder_main(result):
                    run_holders(port, args.hold, args.addresses, args.per_address, args.seconds + 2, shared)
                    result.update(shared)

                holders = multiprocessing.Process(target=holder_main, args=(holder_counts,))
                holders.start()
                time.sleep(2)  # the crowd takes its places first
            outcomes, waits = run_prober(port, args.seconds)
            if holders:
                holders.join()
        finally:
            service.terminate()
            service.wait()
    total = sum(outcomes.values())
    answered = outcomes["status 200"]
    print("hold=%s  prober: %d of %d answered 200 (%.1f%%)" % (args.hold, answered, total, 100.0 * answered / total))
    if waits:
        print("  answer time: median %.3f s, 95th percentile %.3f s, longest %.3f s"
              % (waits[len(waits) // 2], waits[int(len(waits) * 0.95)], waits[-1]))
    for outcome, count in sorted(outcomes.items()):
        print("  %-28s %d" % (outcome, count))
    if args.hold != "none":
        print("holders:")
        for outcome, count in sorted(dict(holder_counts).items()):
            print("  %-28s %d" % (outcome, count))


if __name__ == "__main__":
    main()
