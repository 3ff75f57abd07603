#!/usr/bin/env python3
"""Crowds tarvik-service and counts how often clients are still answered.

    bench/service_crowd.py build/bin/tarvik-service --hold half-head --seconds 40
    bench/service_crowd.py build/bin/tarvik-service --hold half-head --uploader --seconds 90
    bench/service_crowd.py build/bin/tarvik-service --hold split-head --seconds 40
    bench/service_crowd.py build/bin/tarvik-service --hold spread-head --addresses 520 --per-address 1
    bench/service_crowd.py build/bin/tarvik-service --hold burst-upload --uploader --seconds 40
    bench/service_crowd.py build/bin/tarvik-service --hold fresh-head --rate 400 --seconds 20
    bench/service_crowd.py build/bin/tarvik-service --hold half-head --slow-heads 12 --seconds 20
    bench/service_crowd.py build/bin/tarvik-service --hold spread-head --behind-one-address 50

`--hold half-head` and `--hold trickle-body` are hostile crowds: ten loopback addresses
(127.1.0.1 …) each keep 60 connections open, each one closed opened again at once; half-head
sends part of a request head and stalls, trickle-body a whole upload head and a few bytes of its
body, then a byte now and then. `--hold split-head` is an honest crowd: 600 addresses with one
connection each ask for rates again and again, each head sent in two parts 0.2 s apart
(`--split-pause`), the next request as soon as one ends. `--hold spread-head` is a hostile crowd
spread thin: 256 addresses with two connections each (or as many as `--addresses` and
`--per-address` say), each sending the start of a signed version request and nothing more, opened
again when it is closed. `--hold burst-upload` is 64 crash-log uploads from eight addresses, each
declaring a 1 MiB log, sending all of it but its last byte at once and then nothing; each is opened
once, and how long it held its place is counted. `--hold fresh-head` opens half-open heads at
`--rate` a second, each from the next of 6,000 addresses (or `--addresses`), so none is used again
within 15 s at 400 a second. Crowd addresses share /24 networks 250 to a network (127.1.0.x,
127.1.1.x …); `--one-per-network` puts each on a network of its own. `--uploader` adds four
crash-log uploads from one address (127.0.3.1), each sending 36,000 bytes of log steadily at 1,200
bytes a second (`--upload-bytes`, `--upload-rate`), a new one as each ends; `--upload-pause`
makes each stop that many seconds half-way. `--slow-heads N` adds N honest clients on a slow link
(127.0.5.x), spread over the run, each sending one rates request over 2.5 to 5 s, a few bytes every
0.3 s. `--behind-one-address N` adds N honest clients behind one address (127.0.4.1), each asking
for rates every quarter second. A prober on 127.0.2.1 asks for rates with a fresh connection every
quarter second. Every request's outcome is counted: its status, and whether the connection was then reset.
The service runs with its defaults (512 places, 64 per address, 10 s deadlines). Not a test: it
takes as long as it is told to.
"""

import argparse
import collections
import errno
import hashlib
import hmac
import multiprocessing
import os
import random
import resource
import selectors
import socket
import subprocess
import sys
import tempfile
import time

APP_KEY = b"crowd-bench-key"
PROBER_ADDRESS = "127.0.2.1"
UPLOADER_ADDRESS = "127.0.3.1"
BEHIND_ONE_ADDRESS = "127.0.4.1"
SLOW_HEAD_NETWORK = "127.0.5.%d"


def signature(now=None):
    now = int(time.time() if now is None else now)
    hour_start = now - now % 3600
    return hmac.new(str(hour_start).encode(), APP_KEY, hashlib.sha256).hexdigest()


def rates_request():
    return ("GET /rates/?currency=3&appkey=%s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % signature()).encode()


def version_request_start():
    return ("GET /get_version/?app_key=%s" % signature()).encode()


def crash_log_opening(log_bytes):
    """An upload's head and the signed start of its body; `log_bytes` of log are to follow."""
    prefix = ("app_key=" + signature() + "&description=").encode()
    head = ("POST /write_bug_report/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: %d\r\n\r\n"
            % (len(prefix) + log_bytes)).encode()
    return head, prefix


def outcome_of(answer, ending, phase):
    """What a client saw: the status it read (if any), and how the connection ended."""
    if not answer:
        return "%s at %s" % (ending, phase) if ending else "closed without answer"
    status = "status " + answer.split(b" ", 2)[1].decode()
    return status + (", then " + ending if ending else "")


def ending_of(error):
    if isinstance(error, ConnectionResetError):
        return "reset"
    if isinstance(error, socket.timeout):
        return "timeout"
    return error.strerror or str(error)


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


class Client:
    """One request at a time on its own connection from `address`; opened again when one ends.
    Subclasses say what is sent when (`started`, `tick`) and when the request is whole."""

    def __init__(self, address, port, tally, start_at=0.0, pause=0.0):
        self.address, self.port, self.tally = address, port, tally
        self.sock, self.was_opened = None, False
        self.open_at, self.pause = start_at, pause  # seconds into the run; between requests

    def open(self, selector):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.bind((self.address, 0))
        s.setblocking(False)
        error = s.connect_ex(("127.0.0.1", self.port))
        if error not in (0, errno.EINPROGRESS):
            self.tally["connect failed"] += 1
            s.close()
            return False
        self.sock, self.selector = s, selector
        self.answer, self.out, self.phase = b"", b"", "connect"
        selector.register(s, selectors.EVENT_WRITE, self)
        return True

    def on_event(self, now):
        if self.phase != "connect":
            return self.receive()
        error = self.sock.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR)
        if error:
            return self.end("connect error " + os.strerror(error))
        self.phase = "send"
        self.selector.modify(self.sock, selectors.EVENT_READ, self)
        self.started(now)

    def receive(self):
        try:
            data = self.sock.recv(4096)
        except OSError as e:
            return self.end(ending_of(e))
        if not data:
            return self.end("")
        self.answer += data

    def write(self, data, last=False):
        self.out += data
        if last:
            self.phase = "receive"
        self.flush()

    def flush(self):
        if not self.sock or not self.out:
            return
        try:
            sent = self.sock.send(self.out)
        except BlockingIOError:
            sent = 0
        except OSError as e:
            return self.end(ending_of(e))
        self.out = self.out[sent:]

    def end(self, ending):
        self.tally[self.described(outcome_of(self.answer, ending, self.phase))] += 1
        self.selector.unregister(self.sock)
        self.sock.close()
        self.sock = None
        self.open_at = self.elapsed() + self.pause

    def elapsed(self):
        return time.monotonic() - self.run_began

    def started(self, now):
        pass

    def tick(self, now):
        self.flush()

    def described(self, outcome):
        return outcome

    def reopens(self):
        return True

    def still_open(self, now):
        pass


class Holder(Client):
    """Keeps a place: part of a head (`half-head`, `spread-head`), or an upload trickling
    (`trickle-body`)."""

    def __init__(self, address, port, tally, hold):
        super().__init__(address, port, tally)
        self.hold = hold

    def started(self, now):
        self.trickled_at = now
        if self.hold == "half-head":
            self.write(b"GET /rates/?currency=3 HTTP/1.1\r\nHost: 127.0.0.1\r\n")
        elif self.hold == "spread-head":
            self.write(version_request_start())
        else:
            head, prefix = crash_log_opening(100000 - 85)
            self.write(head + prefix[:4])

    def tick(self, now):
        super().tick(now)
        if self.hold == "trickle-body" and self.sock and self.phase == "send" and now - self.trickled_at > 2.0:
            self.trickled_at = now
            self.write(b"x")


class SplitHead(Client):
    """An honest client whose head comes in two parts, `pause` seconds apart."""

    def __init__(self, address, port, tally, pause):
        super().__init__(address, port, tally)
        self.pause = pause

    def started(self, now):
        request = rates_request()
        cut = request.index(b"\r\n") + 2
        self.write(request[:cut])
        self.rest, self.rest_at = request[cut:], now + self.pause

    def tick(self, now):
        super().tick(now)
        if self.sock and self.phase == "send" and now >= self.rest_at:
            self.write(self.rest, last=True)

class Asker(Client):
    """An honest client that sends its whole rates request at once."""

    def started(self, now):
        self.write(rates_request(), last=True)


class SlowHead(Client):
    """An honest client on a slow link: one rates request, its head sent over 2.5 to 5 s, a piece
    every 0.3 s."""

    PIECE_PAUSE = 0.3

    def started(self, now):
        request = rates_request()
        pieces = int(random.uniform(2.5, 5.0) / self.PIECE_PAUSE) + 1
        size = -(-len(request) // pieces)
        self.pieces = [request[at:at + size] for at in range(0, len(request), size)]
        self.next_at = now
        self.tick(now)

    def tick(self, now):
        super().tick(now)
        if self.sock and self.phase == "send" and now >= self.next_at and self.pieces:
            self.write(self.pieces.pop(0), last=not self.pieces)
            self.next_at += self.PIECE_PAUSE

    def reopens(self):
        return False

    def still_open(self, now):
        self.tally["still open at the end"] += 1


class BurstUpload(Client):
    """A crash-log upload that sends all of its log but the last byte at once, then nothing; opened
    once. Counts how long it held its place."""

    LOG_BYTES = 1024 * 1024

    def started(self, now):
        head, prefix = crash_log_opening(self.LOG_BYTES)
        self.opened_at = now
        self.write(head + prefix + b"x" * (self.LOG_BYTES - 1))

    def described(self, outcome):
        return "%s after about %d s" % (outcome, round(time.monotonic() - self.opened_at))

    def reopens(self):
        return False

    def still_open(self, now):
        self.tally["still open at the end, after %d s" % round(now - self.opened_at)] += 1


class Uploader(Client):
    """An honest crash-log upload whose body comes steadily at `rate` bytes a second."""

    def __init__(self, address, port, tally, rate, log_bytes, pause):
        super().__init__(address, port, tally)
        self.rate, self.log_bytes, self.pause_half_way = rate, log_bytes, pause

    def started(self, now):
        head, prefix = crash_log_opening(self.log_bytes)
        self.write(head + prefix)
        self.left, self.next_at, self.paused = self.log_bytes, now, False

    def tick(self, now):
        super().tick(now)
        if self.sock and self.phase == "send" and now >= self.next_at:
            piece = min(self.rate, self.left)
            self.left -= piece
            self.next_at += 1.0
            if not self.paused and self.left <= self.log_bytes // 2:
                self.paused, self.next_at = True, self.next_at + self.pause_half_way
            self.write(b"x" * piece, last=self.left == 0)


class FreshHeads:
    """Opens half-open heads at `rate` a second, each from the next of `addresses`, none again."""

    def __init__(self, addresses, port, tally, rate):
        self.addresses, self.port, self.tally, self.rate = addresses, port, tally, rate
        self.opened = 0

    def due(self, elapsed):
        """The clients to open now, `elapsed` seconds into the run."""
        due = int(elapsed * self.rate) - self.opened
        clients = []
        for _ in range(max(due, 0)):
            address = self.addresses[self.opened % len(self.addresses)]
            clients.append(OnceHolder(address, self.port, self.tally, "half-head"))
            self.opened += 1
        return clients


class OnceHolder(Holder):
    def reopens(self):
        return False


def run_clients(groups, spawners, seconds, results):
    """Drives every group's clients, and those its spawners open, for `seconds`; each group's
    outcomes go to results[name]."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    selector = selectors.DefaultSelector()
    clients = [client for _, members in groups for client in members]
    began = time.monotonic()
    for client in clients:
        client.run_began = began
    while time.monotonic() < began + seconds:
        elapsed = time.monotonic() - began
        for spawner in spawners:
            for client in spawner.due(elapsed):
                client.run_began = began
                clients.append(client)
        for client in clients:
            if client.sock is not None or (client.was_opened and not client.reopens()):
                continue
            if elapsed < client.open_at:
                continue
            if not client.open(selector):
                break
            client.was_opened = True
        for key, _ in selector.select(timeout=0.05):
            key.data.on_event(time.monotonic())
        now = time.monotonic()
        clients = [c for c in clients if c.sock or c.reopens() or not c.was_opened]
        for client in clients:
            if client.sock:
                client.tick(now)
    for client in clients:
        if client.sock:
            client.still_open(time.monotonic())
    for name, tally in groups_tallies(groups, spawners):
        results[name] = dict(tally)


def groups_tallies(groups, spawners):
    tallies = [(name, members[0].tally) for name, members in groups if members]
    return tallies + [("crowd", spawner.tally) for spawner in spawners]


def crowd_address(index, per_network=250):
    """Crowd addresses fill a /24 network `per_network` at a time: 127.1.0.1 …, 127.1.1.1 …"""
    network, host = divmod(index, per_network)
    return "127.%d.%d.%d" % (1 + network // 256, network % 256, host + 1)


def make_groups(args, port):
    """The groups of clients kept open, and the spawners that open new ones as the run goes."""
    groups, spawners = [], []
    per_network = 1 if args.one_per_network else 250
    addresses = [crowd_address(a, per_network) for a in range(args.addresses)]
    if args.hold == "fresh-head":
        spawners.append(FreshHeads(addresses, port, collections.Counter(), args.rate))
    elif args.hold != "none":
        tally = collections.Counter()
        crowd = []
        for address in addresses:
            for _ in range(args.per_address):
                if args.hold == "split-head":
                    crowd.append(SplitHead(address, port, tally, args.split_pause))
                elif args.hold == "burst-upload":
                    crowd.append(BurstUpload(address, port, tally))
                else:
                    crowd.append(Holder(address, port, tally, args.hold))
        groups.append(("crowd", crowd))
    if args.uploader:
        tally = collections.Counter()
        groups.append(("uploader", [Uploader(UPLOADER_ADDRESS, port, tally, args.upload_rate, args.upload_bytes,
                                             args.upload_pause) for _ in range(args.uploads)]))
    if args.behind_one_address:
        tally = collections.Counter()
        groups.append(("behind one address", [Asker(BEHIND_ONE_ADDRESS, port, tally, start_at=2.0, pause=0.25)
                                              for _ in range(args.behind_one_address)]))
    if args.slow_heads:
        tally = collections.Counter()
        spread = max(args.seconds - 5.0, 0.0) / args.slow_heads  # each ends before the run does
        groups.append(("slow heads", [SlowHead(SLOW_HEAD_NETWORK % (i + 1), port, tally, start_at=2.0 + i * spread)
                                      for i in range(args.slow_heads)]))
    return groups, spawners


def probe_once(port):
    """One signed rates request on a fresh connection, read until the service closes it."""
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.settimeout(10)
    phase = "connect"
    answer = b""
    ending = ""
    try:
        s.bind((PROBER_ADDRESS, 0))
        s.connect(("127.0.0.1", port))
        phase = "send"
        s.sendall(rates_request())
        phase = "receive"
        while True:
            piece = s.recv(4096)
            if not piece:
                break
            answer += piece
    except OSError as e:
        ending = ending_of(e)
    finally:
        s.close()
    return outcome_of(answer, ending, phase)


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


def print_outcomes(name, outcomes):
    total = sum(count for outcome, count in outcomes.items() if outcome != "connect failed")
    answered = outcomes.get("status 200", 0)
    print("%s: %d of %d answered 200 (%.1f%%)" % (name, answered, total, 100.0 * answered / max(total, 1)))
    for outcome, count in sorted(outcomes.items()):
        print("  %-40s %d" % (outcome, count))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("service", help="the tarvik-service binary")
    parser.add_argument("--hold", choices=["half-head", "trickle-body", "split-head", "spread-head", "burst-upload",
                                           "fresh-head", "none"], default="half-head")
    parser.add_argument("--seconds", type=float, default=40)
    parser.add_argument("--addresses", type=int,
                        help="crowd addresses (10; 600 for split-head, 256 for spread-head, 8 for burst-upload, "
                             "6000 for fresh-head)")
    parser.add_argument("--per-address", type=int,
                        help="connections per crowd address (60; 1 for split-head, 2 for spread-head, 8 for burst-upload)")
    parser.add_argument("--one-per-network", action="store_true", help="each crowd address on a /24 of its own")
    parser.add_argument("--rate", type=float, default=400, help="fresh-head connections opened a second")
    parser.add_argument("--split-pause", type=float, default=0.2)
    parser.add_argument("--uploader", action="store_true")
    parser.add_argument("--uploads", type=int, default=4)
    parser.add_argument("--upload-rate", type=int, default=1200)
    parser.add_argument("--upload-bytes", type=int, default=36000)
    parser.add_argument("--upload-pause", type=float, default=0, help="seconds each upload stops half-way")
    parser.add_argument("--slow-heads", type=int, default=0)
    parser.add_argument("--behind-one-address", type=int, default=0)
    args = parser.parse_args()
    addresses, per_address = {"split-head": (600, 1), "spread-head": (256, 2), "burst-upload": (8, 8),
                              "fresh-head": (6000, 1)}.get(args.hold, (10, 60))
    args.addresses = args.addresses or addresses
    args.per_address = args.per_address or per_address

    with tempfile.TemporaryDirectory() as folder:
        service, port = start_service(args.service, folder)
        try:
            results = multiprocessing.Manager().dict()
            groups, spawners = make_groups(args, port)
            clients = None
            if groups or spawners:
                clients = multiprocessing.Process(target=run_clients,
                                                  args=(groups, spawners, args.seconds + 2, results))
                clients.start()
                time.sleep(2)  # the crowd takes its places first
            outcomes, waits = run_prober(port, args.seconds)
            if clients:
                clients.join()
        finally:
            service.terminate()
            service.wait()
    crowd = "%d a second over %d addresses" % (args.rate, args.addresses) if args.hold == "fresh-head" else \
        "%d x %d" % (args.addresses, args.per_address)
    print("hold=%s (%s%s)%s" % (args.hold, crowd, ", one per network" if args.one_per_network else "",
                                " with uploader" if args.uploader else ""))
    print_outcomes("prober", outcomes)
    if waits:
        print("  answer time: median %.3f s, 95th percentile %.3f s, longest %.3f s"
              % (waits[len(waits) // 2], waits[int(len(waits) * 0.95)], waits[-1]))
    for name, _ in groups_tallies(groups, spawners):
        print_outcomes(name, results.get(name, {}))


if __name__ == "__main__":
    main()
