#!/usr/bin/env python3
"""The help compiler run as the build runs it, on small sources: the help
file it writes is read back here by a reader of its own (directory, system
record, topics and the offsets that |CONTEXT and |TTLBTREE give them);
faulty sources give one message naming the line and no file; and the
checked-in Markdown of the editor's help is what the source renders to.

    test_helpc.py HELPC.PY EDITOR_SOURCE.hlpsrc EDITOR_HELP.md"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HELPC, EDITOR_SOURCE, EDITOR_MARKDOWN = sys.argv[1:4]

SMALL_SOURCE = """\
title: Small Help
copyright: Example
= index: Small Index
keywords: start
Welcome. See [the other topic](#other).

- an item
= other: Other Topic
keywords: start; other
Back to the [index](#index).
"""


def run_helpc(*args):
    return subprocess.run([sys.executable, "-B", HELPC, *args], capture_output=True, text=True)


def compile_text(folder, text, out_name="OUT.HLP", *options):
    source = os.path.join(folder, "help.hlpsrc")
    with open(source, "w", encoding="utf-8") as f:
        f.write(text)
    out = os.path.join(folder, out_name)
    return run_helpc(*options, source, out), source, out


class HelpFile:
    """A reader of the help file, enough to check what the compiler wrote."""

    def __init__(self, data):
        self.data = data
        magic, self.directory_start, self.free, self.size = struct.unpack_from("<lllL", data, 0)
        assert magic == 0x00035F3F, hex(magic)
        self.files = dict(self.tree_entries(self.file_at(self.directory_start), self.leaf_string_long))

    def file_at(self, offset):
        reserved, used, _ = struct.unpack_from("<llB", self.data, offset)
        assert reserved >= used + 9
        return self.data[offset + 9:offset + 9 + used]

    def file(self, name):
        return self.file_at(self.files[name])

    @staticmethod
    def string(data, at):
        end = data.index(b"\0", at)
        return data[at:end].decode("cp1252"), end + 1

    def leaf_string_long(self, page, at):
        name, at = self.string(page, at)
        return (name, struct.unpack_from("<l", page, at)[0]), at + 4

    @staticmethod
    def tree_entries(tree, read_entry):
        """Every entry of a B+ tree, leaf by leaf from the first."""
        magic, _, page_size = struct.unpack_from("<HHH", tree, 0)
        assert magic == 0x293B
        root, _, pages, levels, count = struct.unpack_from("<hhhhl", tree, 26)
        pages_start = 38
        page = root
        for _ in range(levels - 1):
            page = struct.unpack_from("<h", tree, pages_start + page * page_size + 4)[0]
        entries = []
        while page != -1:
            base = pages_start + page * page_size
            _, n, _, following = struct.unpack_from("<Hhhh", tree, base)
            at = 8
            body = tree[base:base + page_size]
            for _ in range(n):
                entry, at = read_entry(body, at)
                entries.append(entry)
            page = following
        assert len(entries) == count
        return entries

    def system(self):
        data = self.file("|SYSTEM")
        magic, minor, major, _, flags = struct.unpack_from("<HHHlH", data, 0)
        records = {}
        at = 12
        while at < len(data):
            kind, size = struct.unpack_from("<HH", data, at)
            records[kind] = data[at + 4:at + 4 + size]
            at += 4 + size
        return (magic, minor, major, flags), records

    def topics(self):
        """(title, topic offset, text) of every topic, walking |TOPIC's links."""
        data = self.file("|TOPIC")
        blocks = []
        for start in range(0, len(data), 4096):
            blocks.append(literal_lz77_decode(data[start + 12:start + 4096]))
        result = []
        position = struct.unpack_from("<L", data, 4)[0]
        characters, block_of_count = 0, 0
        while position != 0xFFFFFFFF:
            block, offset = divmod(position - 12, 16384)
            if block != block_of_count:
                characters, block_of_count = 0, block
            link = blocks[block][offset:]
            size, len2, _, following, len1, record = struct.unpack_from("<lLLLlB", link, 0)
            data2 = link[len1:size]
            if record == 2:
                result.append([data2.rstrip(b"\0").decode("cp1252"), block * 32768 + characters, ""])
            elif record == 0x20:
                characters += len2
                result[-1][2] += data2.replace(b"\0", b"").decode("cp1252") + "\n"
            position = following
        return result


def literal_lz77_decode(data):
    """The LZ77 form of the topic blocks, back references included."""
    out = bytearray()
    at = 0
    while at < len(data):
        flags = data[at]
        at += 1
        for bit in range(8):
            if at >= len(data):
                break
            if flags & (1 << bit):
                word = struct.unpack_from("<H", data, at)[0]
                at += 2
                back, length = (word & 0x0FFF) + 1, (word >> 12) + 3
                for _ in range(length):
                    out.append(out[-back])
            else:
                out.append(data[at])
                at += 1
    return bytes(out)


def viewer_hash(context):
    """The help viewer's hash of a context id, written out from its table."""
    codes = {c: 0x11 + i for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}
    codes.update({str(d): d for d in range(1, 10)})
    codes.update({"0": 0x0A, ".": 0x0C, "_": 0x0D})
    value = 0
    for char in context.upper():
        value = (value * 43 + codes[char]) % (1 << 32)
    return value - (1 << 32) if value >= 1 << 31 else value


class CompiledFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        result, _, out = compile_text(self.folder.name, SMALL_SOURCE)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, "rb") as f:
            self.help = HelpFile(f.read())

    def tearDown(self):
        self.folder.cleanup()

    def test_directory_names_every_internal_file_in_order(self):
        names = list(self.help.files)
        self.assertEqual(names, sorted(names, key=lambda n: n.encode("cp1252")))
        self.assertEqual(set(names), {"|CONTEXT", "|FONT", "|KWBTREE", "|KWDATA", "|KWMAP",
                                      "|SYSTEM", "|TOPIC", "|TTLBTREE"})
        self.assertEqual(self.help.size, len(self.help.data))
        self.assertEqual(self.help.free, -1)

    def test_system_record_is_a_31_file_with_title_copyright_index_and_caption(self):
        header, records = self.help.system()
        self.assertEqual(header, (0x036C, 21, 1, 4))
        self.assertEqual(records[1], b"Small Help\0")
        self.assertEqual(records[2], b"Example\0")
        self.assertEqual(struct.unpack("<L", records[3])[0], 0)
        flags, _, name, caption = struct.unpack_from("<H10s9s51s", records[6], 0)
        self.assertEqual((flags, name.rstrip(b"\0"), caption.rstrip(b"\0")),
                         (0x0006, b"main", b"Small Help"))

    def test_topics_hold_their_titles_and_text_at_the_offsets_the_trees_give(self):
        topics = self.help.topics()
        self.assertEqual([t[0] for t in topics], ["Small Index", "Other Topic"])
        self.assertEqual(topics[0][1], 0)
        # The first topic's characters before the second: each paragraph's
        # strings with their zeros, an empty one before its font and one
        # after its end: title 1 + 12 + 1, "Welcome. See " / "the other
        # topic" / "." 1 + 14 + 16 + 2 + 1, the item 1 + 10 + 1.
        self.assertEqual(topics[1][1], 60)
        self.assertIn("Welcome. See the other topic.", topics[0][2])
        self.assertIn("\u2022 an item", topics[0][2])
        context = HelpFile.tree_entries(
            self.help.file("|CONTEXT"),
            lambda page, at: (struct.unpack_from("<lL", page, at), at + 8))
        self.assertEqual(dict(context), {viewer_hash("index"): 0, viewer_hash("other"): 60})
        self.assertEqual([h for h, _ in context], sorted(h for h, _ in context))

        def title_entry(page, at):
            offset = struct.unpack_from("<L", page, at)[0]
            title, at = HelpFile.string(page, at + 4)
            return (offset, title), at

        titles = HelpFile.tree_entries(self.help.file("|TTLBTREE"), title_entry)
        self.assertEqual(titles, [(0, "Small Index"), (60, "Other Topic")])

    def test_keywords_list_the_topics_that_name_them(self):
        def keyword_entry(page, at):
            word, at = HelpFile.string(page, at)
            count, offset = struct.unpack_from("<hL", page, at)
            return (word, count, offset), at + 6

        keywords = HelpFile.tree_entries(self.help.file("|KWBTREE"), keyword_entry)
        data = self.help.file("|KWDATA")
        found = {word: [struct.unpack_from("<L", data, offset + 4 * i)[0] for i in range(count)]
                 for word, count, offset in keywords}
        self.assertEqual(found, {"other": [60], "start": [0, 60]})


class FaultySource(unittest.TestCase):
    CASES = [
        ("link to an undefined topic",
         "title: T\n= index: A\nSee [x](#index).\n\nSee [y](#nowhere).\n",
         "help.hlpsrc:5: link to undefined topic 'nowhere'"),
        ("duplicate topic",
         "title: T\n= index: A\ntext\n= other: B\ntext\n= Index: C\n",
         "help.hlpsrc:6: duplicate topic 'Index' (first on line 2)"),
        ("bad topic line",
         "title: T\n= index A\n",
         "help.hlpsrc:2: a topic line is '= context_id: Title'"),
        ("paragraph too long for a topic block",
         "title: T\n= index: A\n" + "word " * 1000 + "\n",
         "help.hlpsrc:3: paragraph longer than a topic block"),
    ]

    def test_each_fault_is_named_with_its_line_and_nothing_is_written(self):
        for name, text, message in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                result, source, out = compile_text(folder, text)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, f"helpc: {source[:-len('help.hlpsrc')]}{message}\n")
                self.assertFalse(os.path.exists(out))


class EditorHelp(unittest.TestCase):
    def test_checked_in_markdown_is_the_rendered_source(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "vornel.md")
            result = run_helpc("--markdown", EDITOR_SOURCE, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, encoding="utf-8") as made, open(EDITOR_MARKDOWN, encoding="utf-8") as kept:
                self.assertEqual(kept.read(), made.read(),
                                 "docs/help/vornel.md is stale: render it with "
                                 "tools/helpc/helpc.py --markdown")

    def test_editor_help_compiles_and_every_topic_is_reachable_by_its_hash(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "VORNEL.HLP")
            result = run_helpc(EDITOR_SOURCE, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, "rb") as f:
                help_file = HelpFile(f.read())
        topics = help_file.topics()
        self.assertEqual(topics[0][0], "Vornel Help Index")
        context = HelpFile.tree_entries(
            help_file.file("|CONTEXT"),
            lambda page, at: (struct.unpack_from("<lL", page, at), at + 8))
        self.assertEqual(sorted(offset for _, offset in context), [t[1] for t in topics])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
