"""Writes a help source as a Windows 3.1 help file (.HLP) that the platform's
help viewer opens.

The file is a small file system. All numbers are little-endian.

    file header (16 bytes)
      0  long   magic 0x00035F3F
      4  long   offset of the directory's file header
      8  long   first free block, -1 (none)
     12  long   size of the whole file
    internal files, each a file header and its bytes:
      0  long   reserved space, file header included
      4  long   used space, the file's bytes
      8  byte   flags, 4
    the directory: an internal file holding a B+ tree of name -> offset

A B+ tree (the directory, |CONTEXT, |TTLBTREE, |KWBTREE) is a 38-byte
header and pages of one size; leaf pages hold the sorted entries, and when
they need more than one page an index page above them holds the first key of
every leaf but the first:
      0  word   magic 0x293B
      2  word   flags: 0x0002, and 0x0400 for the directory
      4  word   page size
      6  char[16] structure of an entry ("z4": string and long, ...)
     22  short  0
     24  short  page splits
     26  short  root page
     28  short  -1
     30  short  number of pages
     32  short  levels
     34  long   number of entries
    leaf page:  word free bytes at its end, short entries, short previous
                leaf (-1), short next leaf (-1), entries
    index page: word free bytes, short entries, short first child page,
                entries of key and short page number

|SYSTEM: word 0x036C, word version 21 (3.1), word 1, long date, word flags
4 (topic blocks of 4 KB in the LZ77 form), then records of word type, word
size and data: 1 title, 2 copyright, 3 the topic the index opens, 6 a
window: word flags, type (10 bytes), name (9), caption (51), five shorts of
place, size and state, two colours.

|FONT: words: number of face names, number of fonts, offset of the names,
offset of the fonts; names of 20 bytes; fonts of 11 bytes: attributes (1
bold), half points, family (3 swiss), word name index, colour RGB, and a
background RGB that is not used.

|TOPIC: blocks of 4096 bytes: three longs (last link of the previous block,
first link of this block, last topic header before it) and 4084 bytes of
LZ77 data. Ours holds literals only (a zero flag byte before every eight
bytes), so a block carries at most 3630 bytes of links; a link never spans
two blocks. A position of a link is 12 + block * 16384 + its offset in the
block's data. Each link:
      0  long   size of link, data 1 and data 2
      4  long   size of data 2
      8  long   position of the previous link (-1)
     12  long   position of the next link (-1)
     16  long   21 + size of data 1
     20  byte   2 topic header, 0x20 text
A topic header's data 1 is the topic's size, the browse neighbours (-1),
its number, the non-scrolling region (-1), the first text link and the
next topic header (-1); its data 2 the title. A text link's data 1 is the
text's size and character count (compressed numbers), the paragraph's
format and one command after each string of data 2: 0x80 font, 0xE3 jump
to a topic (long hash of its context id), 0x89 end of the jump's text,
0x82 end of paragraph, 0xFF end.

A topic's offset, which |CONTEXT, |TTLBTREE and |KWDATA hold, is
block * 32768 + the characters of the text links before it in its block.
The context hash folds each character of the id (case ignored) into
hash * 43 + its code: '1'..'9' 1..9, '0' 10, '.' 12, '_' 13, 'A'..'Z' 17..42.
"""
import struct
import time

from helpsource import Segment

BTREE_MAGIC = 0x293B
DIRECTORY_PAGE = 1024
TREE_PAGE = 2048
FILE_MAGIC = 0x00035F3F
SYSTEM_MAGIC = 0x036C
VERSION_31 = 21
FLAGS_LZ77_4K = 4

TOPIC_BLOCK = 4096
BLOCK_HEADER = 12
BLOCK_DATA = TOPIC_BLOCK - BLOCK_HEADER
BLOCK_CAPACITY = 3630  # bytes whose literal-only LZ77 form fits into BLOCK_DATA
DECOMPRESSED_BLOCK = 16384
LINK_HEADER = 21
RECORD_TOPIC_HEADER = 2
RECORD_TEXT = 0x20
NONE = 0xFFFFFFFF

FONT_FACE_SIZE = 20
FONT_NORMAL, FONT_TITLE, FONT_HEADING = 0, 1, 2
# Face, half points, bold, colour.
FONTS = [("MS Sans Serif", 20, False, (0, 0, 0)),
         ("MS Sans Serif", 28, True, (0, 0, 128)),
         ("MS Sans Serif", 20, True, (0, 0, 0))]
FAMILY_SWISS = 3

BULLET = "\u2022 "  # the bullet, 0x95 in the Windows character set
ITEM_INDENT = 24  # left indent of a list item, in half points
# Space above a paragraph, in half points, by the paragraph's kind.
SPACE_ABOVE = {"title": 0, "text": 8, "heading": 16, "item": 2}

# The main window's caption: the record of a window named "main" whose
# caption alone is given (flag 0x0004 with the name's 0x0002).
WINDOW_FLAGS = 0x0002 | 0x0004
MAIN_WINDOW = "main"


def context_hash(context):
    """The viewer's hash of a context id, as a signed 32-bit number."""
    value = 0
    for char in context.upper():
        if "1" <= char <= "9":
            code = ord(char) - ord("0")
        elif char == "0":
            code = 10
        elif char == ".":
            code = 12
        elif char == "_":
            code = 13
        else:
            code = 17 + ord(char) - ord("A")
        value = (value * 43 + code) & 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def compressed_ushort(value):
    if value < 128:
        return bytes([value * 2])
    return bytes([(value % 128) * 2 + 1, value // 128])


def compressed_short(value):
    if -64 <= value < 64:
        return bytes([(value + 64) * 2])
    return compressed_ushort(value + 16384)


def compressed_long(value):
    if value < 32768:
        return struct.pack("<H", value * 2)
    return struct.pack("<HH", (value % 32768) * 2 + 1, value // 32768)


def encode(text):
    return text.encode("cp1252")


# ---------------------------------------------------------------- B+ trees

def btree(entries, structure, page_size, flags=0x0002):
    """A B+ tree over (key bytes, value bytes, sort key) entries, and the
    number of entries on each of its leaf pages."""
    entries = sorted(entries, key=lambda e: e[2])
    leaves = [[]]
    used = 8
    for key, value, _ in entries:
        size = len(key) + len(value)
        if used + size > page_size:
            leaves.append([])
            used = 8
        leaves[-1].append((key, value))
        used += size
    pages = []
    for number, leaf in enumerate(leaves):
        body = b"".join(k + v for k, v in leaf)
        previous = number - 1 if number > 0 else -1
        following = number + 1 if number + 1 < len(leaves) else -1
        header = struct.pack("<Hhhh", page_size - 8 - len(body), len(leaf), previous,
                             following)
        pages.append(header + body)
    levels = 1
    root = 0
    if len(leaves) > 1:
        body = b"".join(leaf[0][0] + struct.pack("<h", number)
                        for number, leaf in enumerate(leaves) if number > 0)
        if 6 + len(body) > page_size:
            raise ValueError("too many entries for a tree of two levels")
        pages.append(struct.pack("<Hhh", page_size - 6 - len(body), len(leaves) - 1, 0) + body)
        levels = 2
        root = len(pages) - 1
    header = struct.pack("<HHH16shhhhhhl", BTREE_MAGIC, flags, page_size,
                         structure.encode("ascii"), 0, 0, root, -1, len(pages), levels,
                         len(entries))
    return (header + b"".join(page.ljust(page_size, b"\0") for page in pages),
            [len(leaf) for leaf in leaves])


def string_key(text):
    return encode(text) + b"\0"


# ------------------------------------------------------------------ |TOPIC

def paragraph_link(paragraph_kind, segments, font):
    """Data 1 and data 2 of a text link holding one paragraph."""
    strings, commands = [], []

    def emit(text, command):
        strings.append(encode(text) + b"\0")
        commands.append(command)

    emit("", bytes([0x80]) + struct.pack("<h", font))
    plain = BULLET if paragraph_kind == "item" else ""
    for segment in segments:
        if segment.target is None:
            plain += segment.text
        else:
            emit(plain, bytes([0xE3]) + struct.pack("<l", context_hash(segment.target)))
            emit(segment.text, bytes([0x89]))
            plain = ""
    emit(plain, bytes([0x82]))
    emit("", bytes([0xFF]))
    data2 = b"".join(strings)

    bits = 0x0002
    format_fields = compressed_short(SPACE_ABOVE[paragraph_kind])
    if paragraph_kind == "item":
        bits |= 0x0010 | 0x0040
        format_fields += compressed_short(ITEM_INDENT) + compressed_short(-ITEM_INDENT // 2)
    data1 = (compressed_long(len(data2)) + compressed_ushort(len(data2)) +
             bytes([0x00, 0x80]) + struct.pack("<HH", 0, bits) + format_fields +
             b"".join(commands))
    return data1, data2


class TopicLayout:
    """Places links into topic blocks and remembers where each one went."""

    def __init__(self):
        self.links = []  # [record type, data1, data2, block, offset]
        self.block = 0
        self.used = 0
        self.characters = 0  # characters of text links so far in this block

    def add(self, record, data1, data2):
        """Places a link; returns (its position, the topic offset before it)."""
        size = LINK_HEADER + len(data1) + len(data2)
        if self.used + size > BLOCK_CAPACITY:
            self.block += 1
            self.used = 0
            self.characters = 0
        link = [record, data1, data2, self.block, self.used]
        self.links.append(link)
        offset = self.block * 32768 + self.characters
        self.used += size
        if record == RECORD_TEXT:
            self.characters += len(data2)
        return position(self.block, link[4]), offset


def position(block, offset):
    return BLOCK_HEADER + block * DECOMPRESSED_BLOCK + offset


def literal_lz77(data):
    """The data in the LZ77 form without back references."""
    out = bytearray()
    for start in range(0, len(data), 8):
        out.append(0)
        out += data[start:start + 8]
    return bytes(out)


def topic_file(source):
    """|TOPIC, and per topic its offset and the position of its header."""
    layout = TopicLayout()
    topics = []  # (topic, header link index, header position, offset, first text position)
    for topic in source.topics:
        header_index = len(layout.links)
        header_position, offset = layout.add(RECORD_TOPIC_HEADER, bytes(28),
                                             string_key(topic.title))
        first_text, _ = layout.add(RECORD_TEXT, *paragraph_link("title", [Segment(topic.title)],
                                                                FONT_TITLE))
        for paragraph in topic.paragraphs:
            font = FONT_HEADING if paragraph.kind == "heading" else FONT_NORMAL
            link = paragraph_link(paragraph.kind, paragraph.segments, font)
            if LINK_HEADER + len(link[0]) + len(link[1]) > BLOCK_CAPACITY:
                raise ValueError(f"{paragraph.line}: paragraph longer than a topic block")
            layout.add(RECORD_TEXT, *link)
        topics.append((topic, header_index, header_position, offset, first_text))

    positions = [position(link[3], link[4]) for link in layout.links]
    # Topic headers, now that every position is known.
    for number, (topic, index, header_pos, _, first_text) in enumerate(topics):
        end = topics[number + 1][1] if number + 1 < len(topics) else len(layout.links)
        size = sum(LINK_HEADER + len(l[1]) + len(l[2]) for l in layout.links[index:end])
        following = topics[number + 1][2] if number + 1 < len(topics) else NONE
        layout.links[index][1] = struct.pack("<LLLlLLL", size, NONE, NONE, number, NONE,
                                             first_text, following)

    blocks = [bytearray() for _ in range(layout.block + 1)]
    for number, (record, data1, data2, block, offset) in enumerate(layout.links):
        previous = positions[number - 1] if number > 0 else NONE
        following = positions[number + 1] if number + 1 < len(positions) else NONE
        blocks[block] += struct.pack("<lLLLlB", LINK_HEADER + len(data1) + len(data2),
                                     len(data2), previous, following,
                                     LINK_HEADER + len(data1), record)
        blocks[block] += data1 + data2

    out = bytearray()
    for number, data in enumerate(blocks):
        first = next(i for i, link in enumerate(layout.links) if link[3] == number)
        last_before = positions[first - 1] if first > 0 else NONE
        headers_before = [t[2] for t in topics if t[1] < first]
        header = struct.pack("<LLL", last_before, positions[first],
                             headers_before[-1] if headers_before else NONE)
        packed = literal_lz77(bytes(data))
        if number + 1 < len(blocks):
            packed = packed.ljust(BLOCK_DATA, b"\0")
        out += header + packed
    return bytes(out), [(t[0], t[3]) for t in topics]


# ------------------------------------------------------- the other files

def system_file(source, contents_offset):
    out = struct.pack("<HHHlH", SYSTEM_MAGIC, VERSION_31, 1, int(time.time()), FLAGS_LZ77_4K)

    def record(kind, data):
        return struct.pack("<HH", kind, len(data)) + data

    out += record(1, string_key(source.title))
    if source.copyright:
        out += record(2, string_key(source.copyright))
    out += record(3, struct.pack("<L", contents_offset))
    out += record(6, struct.pack("<H10s9s51shhhhhLL", WINDOW_FLAGS, b"", encode(MAIN_WINDOW),
                                 encode(source.title), 0, 0, 0, 0, 0, 0, 0))
    return out


def font_file():
    faces = []
    for face, _, _, _ in FONTS:
        if face not in faces:
            faces.append(face)
    names = b"".join(encode(face).ljust(FONT_FACE_SIZE, b"\0") for face in faces)
    descriptors = b"".join(
        struct.pack("<BBBH3B3B", 1 if bold else 0, half_points, FAMILY_SWISS, faces.index(face),
                    *colour, 255, 255, 255)
        for face, half_points, bold, colour in FONTS)
    header_size = 8
    return struct.pack("<HHHH", len(faces), len(FONTS), header_size,
                       header_size + len(names)) + names + descriptors


def context_file(topic_offsets):
    entries = []
    for topic, offset in topic_offsets:
        value = context_hash(topic.context)
        entries.append((struct.pack("<l", value), struct.pack("<L", offset), value))
    return btree(entries, "L4", TREE_PAGE)[0]


def title_file(topic_offsets):
    entries = [(struct.pack("<L", offset), string_key(topic.title), offset)
               for topic, offset in topic_offsets]
    return btree(entries, "Lz", TREE_PAGE)[0]


def keyword_files(topic_offsets):
    """|KWBTREE, |KWDATA and |KWMAP: every keyword with the topics it names."""
    offsets = {}
    for topic, offset in topic_offsets:
        for keyword in topic.keywords:
            offsets.setdefault(keyword, []).append(offset)
    data = bytearray()
    entries = []
    for keyword in sorted(offsets, key=lambda k: encode(k.lower())):
        entries.append((string_key(keyword),
                        struct.pack("<hL", len(offsets[keyword]), len(data)),
                        encode(keyword.lower())))
        for offset in offsets[keyword]:
            data += struct.pack("<L", offset)
    tree, leaf_counts = btree(entries, "z24", TREE_PAGE)
    # The map: the number of the first keyword on each leaf page.
    mapping = bytearray()
    first = 0
    for page, count in enumerate(leaf_counts):
        mapping += struct.pack("<lH", first, page)
        first += count
    return tree, bytes(data), bytes(mapping)


# ------------------------------------------------------------ the whole file

def internal_file(content):
    return struct.pack("<llB", 9 + len(content), len(content), 4) + content


def build(source):
    """The bytes of the help file."""
    topic, topic_offsets = topic_file(source)
    keywords, keyword_data, keyword_map = keyword_files(topic_offsets)
    files = {
        "|SYSTEM": system_file(source, topic_offsets[0][1]),
        "|FONT": font_file(),
        "|TOPIC": topic,
        "|CONTEXT": context_file(topic_offsets),
        "|TTLBTREE": title_file(topic_offsets),
        "|KWBTREE": keywords,
        "|KWDATA": keyword_data,
        "|KWMAP": keyword_map,
    }
    body = bytearray()
    places = {}
    at = 16
    for name, content in files.items():
        places[name] = at
        chunk = internal_file(content)
        body += chunk
        at += len(chunk)
    directory = internal_file(btree(
        [(string_key(name), struct.pack("<l", place), encode(name))
         for name, place in places.items()], "z4", DIRECTORY_PAGE, flags=0x0402)[0])
    size = at + len(directory)
    return struct.pack("<lllL", FILE_MAGIC, at, -1, size) + bytes(body) + directory
