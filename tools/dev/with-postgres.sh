#!/usr/bin/env bash
# Runs a command beside a throw-away PostgreSQL server, which is made for it and ends with it. The command finds the
# server through PGHOST, PGPORT, PGUSER, PGPASSWORD and PGDATABASE, and FF_TEST_POSTGRES, which tells the tests and
# the benchmarks to use it, holds its URL.
# usage: with-postgres.sh COMMAND...
set -euo pipefail

# The server goes on a port that nothing listens on, picked at random so that runs side by side don't race for the
# first free one, and below the ports that the system hands out to connections, which the tests make by the hundred.
lowest_ephemeral=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
for _ in $(seq 50); do
    port=$((20000 + RANDOM % (lowest_ephemeral - 20000)))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        break
    fi
done

# -t keeps the server's files in a folder of their own even for root. Each test's foil-server may open a connection
# for each of its workers, up to 16, and the tests run one a core side by side: the default 100 is soon taken.
PGPORT=$port exec pg_virtualenv -t -o max_connections=1000 sh -c 'FF_TEST_POSTGRES="postgresql://$PGHOST:$PGPORT/$PGDATABASE" exec "$@"' sh "$@"
