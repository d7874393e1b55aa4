#!/usr/bin/env python3
"""Renders the user manual: the chapters docs/manual/NN_*.md, in the order of their names, become
one HTML page with a table of contents. Each chapter begins with its level-2 heading; every
level-2 and level-3 heading gets an anchor of its own text (index.html#数量算出及び印刷). A line
`{{sample_sheet}}` is replaced with the generated sheet, shown as it is.

    render_manual.py CMARK_GFM OUT_HTML SAMPLE_SHEET CHAPTER.md...
"""
import html
import re
import subprocess
import sys

TITLE = "mirvak 説明書"
STYLE = """
body { font-family: "IPAPGothic", "IPAGothic", sans-serif; line-height: 1.7; max-width: 60em;
       margin: 2em auto; padding: 0 1em; color: #222; }
h1 { border-bottom: 3px solid #1a5fb4; padding-bottom: .2em; }
h2 { border-bottom: 1px solid #999; margin-top: 2.5em; }
h3 { margin-top: 1.8em; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: .3em .6em; vertical-align: top; }
th { background: #eef2f8; }
code, pre { font-family: "IPAGothic", monospace; }
pre { background: #f6f6f4; border: 1px solid #ddd; padding: .8em; overflow-x: auto;
      line-height: 1.35; }
img { max-width: 100%; border: 1px solid #ccc; }
nav { background: #f6f8fb; border: 1px solid #dde; padding: .5em 1.5em; columns: 2; }
nav h2 { margin-top: .3em; column-span: all; }
nav ul { padding-left: 1.2em; }
"""


def anchor(text):
    """The anchor of a heading: its text without markup, blanks as hyphens."""
    plain = html.unescape(re.sub(r"<[^>]+>", "", text)).strip()
    return re.sub(r"\s+", "-", plain)


def main():
    cmark, out_html, sample_sheet_file = sys.argv[1:4]
    chapters = sorted(sys.argv[4:])
    with open(sample_sheet_file, encoding="utf-8") as f:
        sample_sheet = f.read().rstrip("\n")
    source = []
    for chapter in chapters:
        with open(chapter, encoding="utf-8") as f:
            for line in f.read().split("\n"):
                if line.strip() == "{{sample_sheet}}":
                    source += ["~~~~~~~~ text", sample_sheet, "~~~~~~~~"]
                else:
                    source.append(line)
        source.append("")
    body = subprocess.run(
        [cmark, "--unsafe", "-e", "table", "-e", "autolink", "-e", "strikethrough", "-t", "html"],
        input="\n".join(source), capture_output=True, text=True, check=True).stdout

    toc = []
    used = set()

    def heading(match):
        level, text = match.group(1), match.group(2)
        name = anchor(text)
        if name in used:
            sys.exit(f"render_manual: two headings are named {name!r}")
        used.add(name)
        toc.append((int(level), name, text))
        return f'<h{level} id="{html.escape(name, quote=True)}">{text}</h{level}>'

    body = re.sub(r"<h([23])>(.*?)</h\1>", heading, body)
    nav = ["<nav><h2>目次</h2><ul>"]
    for i, (level, name, text) in enumerate(toc):
        item = f'<li><a href="#{html.escape(name, quote=True)}">{text}</a>'
        next_level = toc[i + 1][0] if i + 1 < len(toc) else 2
        if level == 2 and next_level == 3:
            nav.append(item + "<ul>")
        elif level == 3 and next_level == 2:
            nav.append(item + "</li></ul></li>")
        else:
            nav.append(item + "</li>")
    nav.append("</ul></nav>")

    page = (f'<!DOCTYPE html>\n<html lang="ja">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{TITLE}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            f"<h1>{TITLE}</h1>\n" + "\n".join(nav) + "\n" + body + "</body>\n</html>\n")
    with open(out_html, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
