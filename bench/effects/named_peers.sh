#!/usr/bin/env bash
# The named filters, a fixed kernel and the quarter turn against convert:
# peers.sh with PEERS_SET=named (see there).
PEERS_SET=named exec "$(dirname "${BASH_SOURCE[0]}")/peers.sh" "$@"
