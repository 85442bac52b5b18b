"""The help source as Markdown, for reading the help on any system: one
section per topic with an anchor of its context id, links as Markdown
links to those anchors."""


def segments_text(segments):
    return "".join(s.text if s.target is None else f"[{s.text}](#{s.target.lower()})"
                   for s in segments)


def render(source, source_name):
    lines = [f"# {source.title}", ""]
    if source.copyright:
        lines += [source.copyright, ""]
    lines += [f"This text is made from {source_name}, the source of the help file; "
              "change the source, not this file.", ""]
    for topic in source.topics:
        lines += [f'<a id="{topic.context.lower()}"></a>', "", f"## {topic.title}", ""]
        previous = None
        for paragraph in topic.paragraphs:
            text = segments_text(paragraph.segments)
            if paragraph.kind == "item":
                lines.append(f"- {text}")
            else:
                if previous == "item":
                    lines.append("")
                lines += [f"### {text}" if paragraph.kind == "heading" else text, ""]
            previous = paragraph.kind
        if previous == "item":
            lines.append("")
    return "\n".join(lines).rstrip("\n") + "\n"
