#!/usr/bin/env python3
"""Zip archives for the package tests, written and read by python's zipfile module (a reader and
writer independent of the program's).

  make_zip.py write ARCHIVE ENTRIES_JSON [--bad-crc INDEX] [--state-size INDEX SIZE]
      ENTRIES_JSON: a list of entries in archive order, each {"name": ..., "data": text} (a file),
      {"name": ..., "zeros": count} (a file of that many zero bytes, written in blocks),
      {"name": ..., "dir": true} (a directory entry) or {"name": ..., "link": target} (a symbolic
      link, Unix mode 0120777). Names are written as given (duplicates too). With --bad-crc the
      checksum of that entry (counted from 0) is made wrong in its local header and in the
      central directory; with --state-size the uncompressed size of that entry is given as SIZE
      there (an archive that lies about its sizes).
  make_zip.py list ARCHIVE
      prints a JSON list of [name, utf8 flag set, unix mode] per entry, in archive order.
"""
import json
import struct
import sys
import warnings
import zipfile


def write(archive, entries, bad_crc, stated_size):
    warnings.simplefilter("ignore")  # duplicate names are wanted here
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
        for e in entries:
            info = zipfile.ZipInfo(e["name"], date_time=(2024, 5, 6, 9, 0, 0))
            info.create_system = 3
            if e.get("dir"):
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b"")
            elif "zeros" in e:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                block = bytes(1 << 20)
                left = e["zeros"]
                with z.open(info, "w") as out:
                    while left > 0:
                        n = min(left, len(block))
                        out.write(block[:n])
                        left -= n
            elif "link" in e:
                info.external_attr = 0o120777 << 16
                z.writestr(info, e["link"].encode("utf-8"))
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                z.writestr(info, e["data"].encode("utf-8"))
    if bad_crc is not None:
        spoil_crc(archive, bad_crc)
    if stated_size is not None:
        state_size(archive, stated_size[0], stated_size[1])


def central_headers(data, count):
    """Offsets of the central directory headers."""
    end = data.rfind(b"PK\x05\x06")
    pos = struct.unpack_from("<I", data, end + 16)[0]
    offsets = []
    for _ in range(count):
        assert data[pos:pos + 4] == b"PK\x01\x02"
        offsets.append(pos)
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        pos += 46 + name_len + extra_len + comment_len
    return offsets


def state_size(archive, index, size):
    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
    data = bytearray(open(archive, "rb").read())
    local = infos[index].header_offset
    assert data[local:local + 4] == b"PK\x03\x04"
    struct.pack_into("<I", data, local + 22, size)
    struct.pack_into("<I", data, central_headers(data, len(infos))[index] + 24, size)
    open(archive, "wb").write(data)


def spoil_crc(archive, index):
    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
    data = bytearray(open(archive, "rb").read())
    wrong = infos[index].CRC ^ 0xFFFFFFFF
    local = infos[index].header_offset
    assert data[local:local + 4] == b"PK\x03\x04"
    struct.pack_into("<I", data, local + 14, wrong)
    end = data.rfind(b"PK\x05\x06")
    pos = struct.unpack_from("<I", data, end + 16)[0]
    for i in range(len(infos)):
        assert data[pos:pos + 4] == b"PK\x01\x02"
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        if i == index:
            struct.pack_into("<I", data, pos + 16, wrong)
        pos += 46 + name_len + extra_len + comment_len
    open(archive, "wb").write(data)


def list_entries(archive):
    with zipfile.ZipFile(archive) as z:
        print(json.dumps([[i.filename, bool(i.flag_bits & 0x800), i.external_attr >> 16]
                          for i in z.infolist()], ensure_ascii=False))


def main(argv):
    if len(argv) >= 3 and argv[1] == "list":
        list_entries(argv[2])
        return 0
    if len(argv) >= 4 and argv[1] == "write":
        bad = None
        stated = None
        rest = argv[4:]
        while rest:
            if rest[0] == "--bad-crc" and len(rest) >= 2:
                bad = int(rest[1])
                rest = rest[2:]
            elif rest[0] == "--state-size" and len(rest) >= 3:
                stated = (int(rest[1]), int(rest[2]))
                rest = rest[3:]
            else:
                sys.stderr.write(__doc__)
                return 2
        write(argv[2], json.loads(argv[3]), bad, stated)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
