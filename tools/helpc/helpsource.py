"""The help source: a small text format for the editor's help, read into
topics of paragraphs. The same source becomes the WinHelp file (hlpfile.py)
and the Markdown text for reading on any system (markdown.py).

    # a comment line
    title: Vornel Help              the help's title (before the first topic)
    copyright: ...                  optional, shown by the viewer's About

    = index: Vornel Help Index      a topic: its context id and title; the
    keywords: contents; topics      first topic is the one the index opens
    A paragraph: lines up to a blank line, joined with spaces. A link to
    another topic is written [its text](#context_id).

    ## A heading inside the topic
    - a list item (one line each)

Context ids are letters, digits, '_' and '.', as the viewer's hash needs."""
import re
from dataclasses import dataclass, field

CONTEXT_ID = re.compile(r"[A-Za-z0-9_.]+$")
LINK = re.compile(r"\[([^\]]+)\]\(#([^)\s]*)\)")


class SourceError(Exception):
    """A fault in the source, with where it is: "file:line: what"."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


@dataclass
class Segment:
    text: str
    target: str = None  # context id of a link, None for plain text


@dataclass
class Paragraph:
    kind: str  # "text", "heading" or "item"
    segments: list
    line: int


@dataclass
class Topic:
    context: str
    title: str
    line: int
    keywords: list = field(default_factory=list)
    paragraphs: list = field(default_factory=list)


@dataclass
class HelpSource:
    title: str = ""
    copyright: str = ""
    topics: list = field(default_factory=list)


def split_links(path, line, text):
    """The text cut into plain pieces and links."""
    segments = []
    at = 0
    for match in LINK.finditer(text):
        if match.start() > at:
            segments.append(Segment(text[at:match.start()]))
        target = match.group(2)
        if not CONTEXT_ID.match(target):
            raise SourceError(path, line, f"bad link target '#{target}'")
        segments.append(Segment(match.group(1), target))
        at = match.end()
    if at < len(text):
        segments.append(Segment(text[at:]))
    for segment in segments:
        if segment.target is None and ("[" in segment.text and "](" in segment.text):
            raise SourceError(path, line, "unfinished link")
    return segments


def parse(text, path="<source>"):
    """The help source in `text`; SourceError names the first fault."""
    source = HelpSource()
    topic = None
    pending = []  # lines of the paragraph being read, with the first line's number
    pending_line = 0

    def flush():
        nonlocal pending
        if pending:
            joined = " ".join(pending)
            topic.paragraphs.append(
                Paragraph("text", split_links(path, pending_line, joined), pending_line))
            pending = []

    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.strip()
        try:
            line.encode("cp1252")
        except UnicodeEncodeError:
            raise SourceError(path, number, "a character outside the Windows character set")
        if line.startswith("#") and not line.startswith("##"):
            continue
        if topic is None:
            if not line:
                continue
            if line.startswith("title:"):
                source.title = line[len("title:"):].strip()
            elif line.startswith("copyright:"):
                source.copyright = line[len("copyright:"):].strip()
            elif not line.startswith("="):
                raise SourceError(path, number, "text before the first topic")
        if line.startswith("="):
            if topic is not None:
                flush()
            head = line[1:].strip()
            context, _, title = head.partition(":")
            context, title = context.strip(), title.strip()
            if not CONTEXT_ID.match(context) or not title:
                raise SourceError(path, number, "a topic line is '= context_id: Title'")
            topic = Topic(context, title, number)
            source.topics.append(topic)
        elif topic is None:
            continue
        elif not line:
            flush()
        elif line.startswith("keywords:") and not topic.paragraphs and not pending:
            topic.keywords = [k.strip() for k in line[len("keywords:"):].split(";") if k.strip()]
        elif line.startswith("## "):
            flush()
            topic.paragraphs.append(
                Paragraph("heading", split_links(path, number, line[3:].strip()), number))
        elif line.startswith("- "):
            flush()
            topic.paragraphs.append(
                Paragraph("item", split_links(path, number, line[2:].strip()), number))
        else:
            if not pending:
                pending_line = number
            pending.append(line)
    if topic is not None:
        flush()
    check(source, path)
    return source


def check(source, path):
    """Faults that only the whole source shows: no title or topics, a context
    id used twice, a link to a topic that does not exist."""
    if not source.title:
        raise SourceError(path, 1, "no 'title:' line")
    if not source.topics:
        raise SourceError(path, 1, "no topics")
    seen = {}
    for topic in source.topics:
        key = topic.context.lower()  # the viewer's hash ignores case
        if key in seen:
            raise SourceError(path, topic.line,
                              f"duplicate topic '{topic.context}' (first on line {seen[key]})")
        seen[key] = topic.line
    for topic in source.topics:
        for paragraph in topic.paragraphs:
            for segment in paragraph.segments:
                if segment.target is not None and segment.target.lower() not in seen:
                    raise SourceError(path, paragraph.line,
                                      f"link to undefined topic '{segment.target}'")
