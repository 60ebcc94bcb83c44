#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz harnesses (run once; the seeds are committed)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = [170, 470, 198, 90, 723, 949, 138, 102, 402]


def text(s, width):
    b = s.encode("utf-16-le")[: (width - 1) * 2]
    return b + b"\0" * (width * 2 - len(b))


def record(kind, rid, name):
    size = SIZES[kind]
    if kind in (7, 8):
        return text(name, size // 2)
    r = bytearray(size)
    struct.pack_into("<H", r, 0, rid)
    off = {3: 4, 4: 3}.get(kind, 2)
    r[off:off + 66] = text(name, 33)
    if kind == 1:
        struct.pack_into("<HHH", r, 68, 2, 1, 2)
    if kind == 6:
        struct.pack_into("<HHH", r, 76, 2, 1, 2)
    return bytes(r)


def book(kinds):
    out = b""
    for k, n in kinds:
        recs = b"".join(record(k, i + 1, "Entry %d" % (i + 1)) for i in range(n))
        out += struct.pack("<BHI", k, SIZES[k], n) + recs
    return out


def container(magic, payload):
    head = magic + struct.pack("<HHI", 1, 0, len(payload))
    return head + struct.pack("<I", zlib.crc32(head + payload) & 0xFFFFFFFF) + payload


def write(harness, name, data):
    d = os.path.join(HERE, "seeds", harness)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


printer = book([(0, 3), (1, 1), (2, 2), (3, 1), (4, 1), (7, 1), (8, 1)])
pcfax = book([(5, 2), (6, 1)])
write("fuzz_files", "pcfax.sad", container(b"ZPDN-SAD", pcfax))
write("fuzz_files", "empty.sad", container(b"ZPDN-SAD", b""))
write("fuzz_files", "backup.sbk", container(b"ZPDN-SBK", printer))

frame_head = b"ZPDN" + bytes([1, 5, 0, 0]) + struct.pack("<I", 4)
write("fuzz_frame", "header", b"\x00" + frame_head)
write("fuzz_frame", "hello", b"\x00" + struct.pack("<H", 1) + bytes(range(16)))
write("fuzz_frame", "read_rsp", b"\x01" + struct.pack("<I", 0) + printer)
diff = struct.pack("<BI", 0, 1) + record(0, 4, "New") + struct.pack("<IH", 1, 2)
write("fuzz_frame", "update_req", b"\x02" + b"\x01" + bytes(32) + b"\x00" + bytes(32)
      + struct.pack("<I", len(diff)) + diff)
write("fuzz_frame", "update_rsp", b"\x03" + struct.pack("<IB", 0x20000012, 0)
      + struct.pack("<I", len(diff)) + diff + bytes(32))
write("fuzz_frame", "write_req", b"\x04" + b"\x00" + bytes(32) + printer)
write("fuzz_frame", "diff", b"\x05" + diff)
write("fuzz_frame", "book", b"\x06" + pcfax)

bom = b"\xef\xbb\xbf"
write("fuzz_csv", "pcfax.csv", b"\x01" + bom + "Name,Fax Number,Company,Note,Communication Mode\r\n"
      "\"Smith, J\",+1 555,ACME,\"two\r\nlines\",1\r\nZo\u00eb,2,,,0\r\n".encode())
write("fuzz_csv", "fax.csv", b"\x07Name,Fax Number\nA,1\n\"B \"\"x\"\"\",2")
write("fuzz_csv", "email.csv", b"\x07Name,E-mail Address\r\nA,a@example.com\r\n")
write("fuzz_csv", "contacts.csv", b"\x07First Name,Last Name,Business Fax,E-mail Address\r\nAnn,Lee,7,a@b\r\n")


def ber(tag, value):
    n = len(value)
    if n < 0x80:
        head = bytes([tag, n])
    elif n < 0x100:
        head = bytes([tag, 0x81, n])
    else:
        head = bytes([tag, 0x82]) + struct.pack(">H", n)
    return head + value


def snmp(version, community, pdu_tag, oids):
    varbinds = b"".join(ber(0x30, ber(0x06, bytes(o)) + ber(0x05, b"")) for o in oids)
    pdu = ber(pdu_tag, ber(0x02, b"\x12\x34") + ber(0x02, b"\x00") + ber(0x02, b"\x00") + ber(0x30, varbinds))
    return ber(0x30, ber(0x02, bytes([version])) + ber(0x04, community) + pdu)


SYS_NAME = [0x2B, 6, 1, 2, 1, 1, 5, 0]
SYS_LOCATION = [0x2B, 6, 1, 2, 1, 1, 6, 0]
SYS_DESCR = [0x2B, 6, 1, 2, 1, 1, 1, 0]
write("fuzz_sim_snmp", "get_v1", snmp(0, b"public", 0xA0, [SYS_NAME, SYS_LOCATION]))
write("fuzz_sim_snmp", "get_v2c", snmp(1, b"public", 0xA0, [SYS_NAME]))
write("fuzz_sim_snmp", "get_unknown_oid", snmp(1, b"public", 0xA0, [SYS_DESCR, SYS_NAME]))
write("fuzz_sim_snmp", "other_community", snmp(1, b"private", 0xA0, [SYS_NAME]))
write("fuzz_sim_snmp", "getnext", snmp(1, b"public", 0xA1, [SYS_NAME]))
