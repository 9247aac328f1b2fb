#!/usr/bin/env python3
"""The update tests' HTTPS server on 127.0.0.1:443 (and 8443, and plain 80, only to
notice a connection that should never have been made).

Usage: https_server.py DIR. It makes a test certificate authority and a "localhost"
certificate in DIR (ca.pem is what the client trusts), prints "ready" once it
listens, and then serves what DIR/routes.json says for each path, re-read on every
request:

  {"/nuralin/latest.json": {"status": 200, "body_file": "latest.json",
                            "headers": {"Location": "..."}, "declare_length": true,
                            "declared_length": 524289, "chunked": false,
                            "stall_after": 10, "stall_seconds": 3, "chunk_size": 65536,
                            "gzip": false}}

Every accepted connection is logged to DIR/log as "connect PORT", every request as
"get PORT PATH", "agent USER-AGENT" and "headers" with the JSON list of its
[name, value] pairs in the order received. While DIR/stall-handshake exists, each
connection waits 4 s before its TLS handshake. The server stops when its standard
input closes.
"""
import gzip
import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

DIR = sys.argv[1]
LOG_LOCK = threading.Lock()


def log(line):
    with LOG_LOCK:
        with open(os.path.join(DIR, "log"), "a") as f:
            f.write(line + "\n")


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, cwd=DIR,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates():
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
            "-keyout", "ca.key", "-out", "ca.pem", "-subj", "/CN=Nuralin update test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "server.key",
            "-out", "server.csr", "-subj", "/CN=localhost")
    with open(os.path.join(DIR, "server.ext"), "w") as f:
        f.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n"
                "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-out", "server.pem", "-extfile", "server.ext")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        # A handshake that never finishes in time, while DIR/stall-handshake exists.
        if os.path.exists(os.path.join(DIR, "stall-handshake")):
            time.sleep(4)
        super().setup()

    def do_GET(self):
        port = self.server.server_address[1]
        log("get %d %s" % (port, self.path))
        log("agent %s" % self.headers.get("User-Agent"))
        log("headers %s" % json.dumps([[name, value] for name, value in self.headers.items()]))
        try:
            with open(os.path.join(DIR, "routes.json")) as f:
                routes = json.load(f)
        except FileNotFoundError:
            routes = {}
        route = routes.get(self.path, {"status": 404})
        body = b""
        if "body_file" in route:
            with open(os.path.join(DIR, route["body_file"]), "rb") as f:
                body = f.read()
        chunked = route.get("chunked", False)
        if route.get("gzip", False):
            body = gzip.compress(body)
        self.send_response(route.get("status", 200))
        if route.get("gzip", False):
            self.send_header("Content-Encoding", "gzip")
        for name, value in route.get("headers", {}).items():
            self.send_header(name, value)
        if chunked:
            self.send_header("Transfer-Encoding", "chunked")
        elif route.get("declare_length", True):
            self.send_header("Content-Length", str(route.get("declared_length", len(body))))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.flush()

        stall_after = route.get("stall_after", -1)
        chunk_size = route.get("chunk_size", 65536)
        head, tail = (body, b"") if stall_after < 0 else (body[:stall_after], body[stall_after:])
        try:
            for i in range(0, len(head), chunk_size):
                self.write_piece(head[i:i + chunk_size], chunked)
            if stall_after >= 0:
                time.sleep(route.get("stall_seconds", 0))
            for i in range(0, len(tail), chunk_size):
                self.write_piece(tail[i:i + chunk_size], chunked)
            if chunked:
                self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True

    def write_piece(self, piece, chunked):
        if chunked:
            self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
        else:
            self.wfile.write(piece)
        self.wfile.flush()


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, tls):
        self.tls = tls
        super().__init__(("127.0.0.1", port), Handler)

    def get_request(self):
        connection, address = self.socket.accept()
        log("connect %d" % self.server_address[1])
        if self.tls:
            # The handshake happens in the handler's thread, so one slow client
            # cannot hold up the others.
            connection = self.tls.wrap_socket(connection, server_side=True,
                                              do_handshake_on_connect=False)
        return connection, address

    def handle_error(self, request, client_address):
        pass


def main():
    make_certificates()
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(os.path.join(DIR, "server.pem"), os.path.join(DIR, "server.key"))
    servers = [Server(443, tls), Server(8443, tls), Server(80, None)]
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ready", flush=True)
    sys.stdin.read()  # until the test closes the pipe or ends
    for server in servers:
        server.shutdown()


if __name__ == "__main__":
    main()
