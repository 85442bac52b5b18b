#!/usr/bin/env python3
"""The help compiler: reads a help source (see helpsource.py) and writes the
Windows help file, or the same text as Markdown.

    helpc.py SOURCE OUT.HLP
    helpc.py --markdown SOURCE OUT.md

A fault in the source is reported as "source:line: what" on standard error,
with exit status 1, and nothing is written."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import helpsource  # noqa: E402
import hlpfile  # noqa: E402
import markdown  # noqa: E402


def main(argv):
    args = argv[1:]
    as_markdown = bool(args) and args[0] == "--markdown"
    if as_markdown:
        args = args[1:]
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    source_path, out_path = args
    try:
        with open(source_path, encoding="utf-8") as f:
            text = f.read()
        source = helpsource.parse(text, source_path)
        if as_markdown:
            output = markdown.render(source, os.path.basename(source_path)).encode("utf-8")
        else:
            output = hlpfile.build(source)
    except (OSError, UnicodeDecodeError, helpsource.SourceError) as error:
        sys.stderr.write(f"helpc: {error}\n")
        return 1
    except ValueError as error:  # what only the help file's limits refuse
        sys.stderr.write(f"helpc: {source_path}:{error}\n")
        return 1
    with open(out_path, "wb") as f:
        f.write(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
