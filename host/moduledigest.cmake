# Records the size and SHA-256 of the built application module for the host.
# Usage: cmake -DMODULE=<file> -DOUT=<header> -P moduledigest.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" digest)
set(text "#pragma once\n// Written by moduledigest.cmake after the module is linked.\nnamespace ModuleDigest {\ninline constexpr long long size = ${size};\ninline constexpr char sha256Hex[] = \"${digest}\";\n}\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
