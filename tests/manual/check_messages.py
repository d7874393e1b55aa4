#!/usr/bin/env python3
"""The manual's list of messages against the messages of the source, and the manual's pictures.

    check_messages.py [ROOT]      checks the repository at ROOT (default: the one holding this file)
    check_messages.py --self-test runs the table of cases over the fixture in fixtures/

Every text mirvak and tovelbra show in a message, a question, the input box or a file dialog is
taken from the source: the calls of the modal services (ShowMessage, Ask, InputBox, OpenFile) in
main/, calc/, print/, sheetprinter/, platform/ and apps/, with their named constants, the functions
that build message texts, the error texts of platform/ that reach a message, and the texts the Qt
dialogs of platform/qt/ are given. Each text is cut at its line breaks (LF CR) and at its variable
parts (a file name, a folder, the reason from the system); every fixed part left, the text of one
literal of the source, must appear in docs/manual/10_messages.md. Where a value cannot be followed
in the source (a variable passed through), VARIABLE_SOURCES below says where its texts come from;
a value that is neither followed nor in that table fails the check, and so does an entry of the
table that nothing uses any more, and so does a non-ASCII text of platform/ that reaches no message
and is not listed in NOT_SHOWN.

Every picture a chapter docs/manual/*.md shows (![...](images/x.png)) must exist in docs/manual/.
"""

import html
import os
import re
import shutil
import sys
import tempfile
from dataclasses import dataclass, field

MESSAGE_LIST = "docs/manual/10_messages.md"
MANUAL_DIR = "docs/manual"
SOURCE_DIRS = ("main", "calc", "print", "sheetprinter", "platform", "apps")
SKIPPED_DIRS = ("platform/testing",)
# The folder whose non-ASCII texts are all dialog texts (unless listed in NOT_SHOWN).
QT_DIR = "platform/qt"
# The folder whose non-ASCII texts must all reach a message (unless listed in NOT_SHOWN).
PLATFORM_DIR = "platform"
SERVICE_CALLS = ("ShowMessage", "Ask", "InputBox", "OpenFile")
# The start commands, whose messages go to standard error: `fail "..."` and `echo "..." >&2`.
START_SCRIPTS = ("scripts/prepare-home", "packaging/linux/start-command.in")
# The fields of the requests of InputBox and OpenFile that the user sees, in declaration order
# (None: a field that holds no text the dialog shows).
REQUEST_FIELDS = {
    "InputBox": ("caption", "prompt", "default_text"),
    "OpenFile": ("title", "filter", None, "file_name", None),
}
# Calls whose value is their first argument's text.
STRING_WRAPPERS = {"std::string", "std::string_view", "QString", "QStringLiteral", "QLatin1String"}


# --- Where the texts of values the source does not show come from ------------------------------


@dataclass(frozen=True)
class Var:
    """A variable part of a message: a name, a folder, a number, the system's reason."""

    what: str


@dataclass(frozen=True)
class Assigned:
    """The texts assigned to `target` (`target = ...;`) in function `function` of `file` ("*":
    anywhere in the file)."""

    file: str
    function: str
    target: str


@dataclass(frozen=True)
class Thrown:
    """The texts of every `throw TYPE{...}` in the files under `folder`."""

    folder: str
    type: str


@dataclass(frozen=True)
class Literals:
    """Every string literal in the functions (file, name): the lines of a text the functions
    build out of pieces."""

    functions: tuple


@dataclass(frozen=True)
class Same:
    """The texts of `expression` as `file` defines it."""

    file: str
    expression: str


# (file, expression as written, blanks left out) -> where its texts come from: a tuple of sources.
VARIABLE_SOURCES = {
    # The folders and file names the messages name.
    ("main/main1_start.cpp", "vcl::GetCurrentDir()"): (Var("folder"),),
    ("main/main1_record_select.cpp", "HomeDir"): (Var("folder"),),
    ("main/main1_record_select.cpp", "folder"): (Var("folder"),),
    ("main/main1_record_select.cpp", "vcl::GetCurrentDir()"): (Var("folder"),),
    ("main/main1_record_select.cpp", "FileTitle(PropertyFile)"): (Var("property name"),),
    ("main/main1_text_output.cpp", "open_dialog_file_name_"): (Var("file name"),),
    ("main/ListIn.cpp", "FileDir(file)"): (Var("folder"),),
    ("main/main1_record_files.cpp", "path"): (Var("file name"),),
    ("main/main1_record_files.cpp", "ini.FileName()"): (Var("file name"),),
    ("platform/text_file.cpp", "path"): (Var("file name"),),
    ("platform/text_block.cpp", "path"): (Var("file name"),),
    ("platform/text_block.cpp", "path_"): (Var("file name"),),
    ("platform/qt/qt_printer.cpp",
     "FromQ(printer_.outputFileName().isEmpty()?printer_.printerName():printer_.outputFileName())"):
        (Var("file or printer name"),),
    ("sheetprinter/TePrin.cpp", "marker->last_char"): (Var("character"),),
    # The start commands' window shows their own messages, which are checked with the commands.
    ("apps/show-message/main.cpp", "text"): (Var("a start command's message"),),
    # The size of a file too large to read, in bytes.
    ("platform/text_file.cpp", "GroupedDigits(size)"): (Var("number"),),
    # The number of pages a stopped 全印刷 printed.
    ("main/main1_print.cpp", "std::to_string(printed)"): (Var("number"),),
    # The manual's places looked at, and the one found.
    ("print/user_manual.cpp", "PlaceLines(places)"): (Var("places, one a line"),),
    ("print/user_manual.cpp", "*found"): (Var("file name"),),
    # The system's reason (strerror).
    ("platform/text_file.cpp", "ErrorText(err)"): (Var("reason"),),
    ("platform/posix_io.cpp", "ErrorText(err)"): (Var("reason"),),
    # The errors the platform's file functions hand back through an argument.
    ("main/main1_record_select.cpp", "error"): (
        Assigned("platform/text_file.cpp", "WriteFileAtomically", "error"),
        Assigned("platform/text_file.cpp", "ReadFileBytes", "error"),
    ),
    ("main/main1_record_files.cpp", "error"): (
        Assigned("platform/text_file.cpp", "ReadFileBytes", "error"),
    ),
    ("main/main1_record_files.cpp", "result.error"): (
        Assigned("main/main1_record_files.cpp", "SaveIni", "result.error"),
        Assigned("platform/text_file.cpp", "WriteFileAtomically", "error"),
    ),
    ("main/main1_text_output.cpp", "out.Error()"): (
        Assigned("platform/text_block.cpp", "*", "error_"),
    ),
    ("sheetprinter/TePrin.cpp", "read.error"): (
        Assigned("platform/text_file.cpp", "ReadFileBytes", "error"),
    ),
    ("print/PrnSys.cpp", "error"): (Assigned("platform/qt/qt_printer.cpp", "BeginDoc", "error"),),
    # The finish list the editor's question names.
    ("main/ListIn.cpp", "Label4.Caption()"): (Same("main/finish_lists.h", "kFinishSections"),),
    # The stops of a calculation run and its screen summary.
    ("calc/calc_stop.cpp", "stop.message"): (Thrown("calc", "CalcStop"),),
    ("calc/calc_run.h", "summary(q)"): (Literals((
        ("calc/screen_summary.cpp", "SummaryHeadLines"),
        ("calc/screen_summary.cpp", "AddRetainingSummary"),
        ("calc/screen_summary.cpp", "JoinSummary"),
        ("calc/CalcYoH.cpp", "Summary"),
        ("calc/CalcYoH.cpp", "SimpleRetaining"),
        ("calc/CalcSBs.cpp", "Summary"),
        ("calc/CalcUJS.cpp", "Summary"),
        ("calc/CalcUJS.cpp", "SimpleRetaining"),
    )),),
}

# Non-ASCII texts of platform/ that no dialog shows.
NOT_SHOWN = {
    "ＭＳ Ｐゴシック": "font name",
    "ＭＳ ゴシック": "font name",
    "ＭＳ 明朝": "font name",
    "ＭＳ Ｐ明朝": "font name",
    "\ufeff": "the byte-order mark the INI reader skips (EF BB BF)",
    "\ufffd@": "the CP932 bytes 81 40 of the full-width blank the INI reader skips",
}


# --- Reading C++ -------------------------------------------------------------------------------

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?",
           "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def decode_literal(body):
    """The text of a string literal's body (between its quotes), UTF-8 source."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            out.append(int(m.group(), 16) & 0xFF)
            i += 2 + len(m.group())
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(), 8) & 0xFF)
            i += 1 + len(m.group())
        else:
            out += ESCAPES.get(e, e).encode("utf-8")
            i += 2
    return out.decode("utf-8", errors="replace")


def mask_source(text):
    """(code, masked): the text with comments blanked, and that again with the insides of string
    and character literals blanked, both of the same length and lines."""
    code = list(text)
    masked = list(text)
    i, n = 0, len(text)

    def blank(buf, a, b):
        for k in range(a, b):
            if buf[k] != "\n":
                buf[k] = " "

    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(code, i, j)
            blank(masked, i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(code, i, j)
            blank(masked, i, j)
            i = j
        elif text[i] == '"' or (text[i] == "'" and not (i > 0 and text[i - 1].isalnum())):
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                masked[k] = "x"
            i = j + 1
        else:
            i += 1
    return "".join(code), "".join(masked)


TOKEN_RE = re.compile(
    r"\s+"
    r"|(?P<str>(?:u8|u|U|L)?\"(?:[^\"\\\n]|\\.)*\")"
    r"|(?P<chr>'(?:[^'\\\n]|\\.)*')"
    r"|(?P<id>(?:::\s*)?[A-Za-z_~]\w*(?:\s*::\s*[A-Za-z_~]\w*)*)"
    r"|(?P<num>\d[\w.']*)"
    r"|(?P<op>::|->|&&|\|\||==|!=|<=|>=|<<|>>|\+\+|--|[-+*/%<>=!&|^~?:;,.(){}\[\]#])"
    r"|(?P<other>.)"
)


@dataclass
class Token:
    kind: str
    text: str
    pos: int


def tokenize(code, start, end):
    tokens = []
    i = start
    while i < end:
        m = TOKEN_RE.match(code, i, end)
        if not m:
            raise CheckError(f"cannot read the C++ at offset {i}")
        kind = m.lastgroup
        if kind:
            text = re.sub(r"\s+", "", m.group()) if kind == "id" else m.group()
            tokens.append(Token(kind, text, i))
        i = m.end()
    return tokens


# Expression nodes.
@dataclass
class Node:
    tokens: list

    @property
    def key(self):
        return "".join(t.text for t in self.tokens)

    @property
    def pos(self):
        return self.tokens[0].pos if self.tokens else 0


@dataclass
class Lit(Node):
    value: str = ""


@dataclass
class Concat(Node):
    parts: list = field(default_factory=list)


@dataclass
class Choice(Node):
    options: list = field(default_factory=list)


@dataclass
class Braced(Node):
    items: list = field(default_factory=list)


@dataclass
class Name(Node):
    name: str = ""


@dataclass
class Call(Node):
    callee: str = ""  # the name called, when it is a plain or qualified name
    args: list = field(default_factory=list)


@dataclass
class Opaque(Node):
    """Anything else: a member access, an index, arithmetic, a condition."""


CLOSING = {"(": ")", "[": "]", "{": "}"}


class Parser:
    """Parses the few forms message texts take: literals, +, ?:, calls, names, braced lists."""

    def __init__(self, tokens):
        self.t = tokens
        self.i = 0

    def peek(self, text=None):
        if self.i >= len(self.t):
            return None
        tok = self.t[self.i]
        return tok if text is None or tok.text == text else None

    def take(self):
        tok = self.t[self.i]
        self.i += 1
        return tok

    def expression(self):
        start = self.i
        first = self.binary()
        if self.peek("?"):
            self.take()
            a = self.expression()
            if not self.peek(":"):
                raise CheckError("a ?: without its :")
            self.take()
            b = self.expression()
            return Choice(self.t[start:self.i], [a, b])
        return first

    def binary(self):
        start = self.i
        terms = [self.unary()]
        ops = []
        while self.peek() and self.peek().kind == "op" and self.peek().text not in (
                "?", ":", ",", ")", "]", "}", ";"):
            ops.append(self.take().text)
            terms.append(self.unary())
        if not ops:
            return terms[0]
        if all(op == "+" for op in ops):
            return Concat(self.t[start:self.i], terms)
        return Opaque(self.t[start:self.i])

    def unary(self):
        start = self.i
        if self.peek() and self.peek().text in ("!", "-", "*", "&", "~"):
            self.take()
            self.unary()
            return Opaque(self.t[start:self.i])
        return self.postfix()

    def postfix(self):
        start = self.i
        node = self.primary()
        while self.peek() and self.peek().text in (".", "->", "(", "["):
            tok = self.take()
            if tok.text in (".", "->"):
                self.take()
                node = Opaque(self.t[start:self.i])
            elif tok.text == "(":
                args = self.list_until(")")
                callee = node.name if isinstance(node, Name) else ""
                node = Call(self.t[start:self.i], callee, args)
            else:
                self.list_until("]")
                node = Opaque(self.t[start:self.i])
        return node

    def list_until(self, closing):
        items = []
        while not self.peek(closing):
            if self.peek() is None:
                raise CheckError(f"a list without its {closing}")
            items.append(self.expression())
            if self.peek(","):
                self.take()
        self.take()
        return items

    def primary(self):
        start = self.i
        tok = self.peek()
        if tok is None:
            raise CheckError("an expression ends early")
        if tok.kind == "str":
            value = ""
            while self.peek() and self.peek().kind == "str":
                lit = self.take().text
                value += decode_literal(lit[lit.index('"') + 1:-1])
            return Lit(self.t[start:self.i], value)
        if tok.text == "(":
            self.take()
            inner = self.expression()
            if not self.peek(")"):
                raise CheckError("a ( without its )")
            self.take()
            return inner
        if tok.text == "{":
            self.take()
            items = self.list_until("}")
            return Braced(self.t[start:self.i], items)
        if tok.kind == "id":
            self.take()
            return Name(self.t[start:self.i], tok.text)
        self.take()
        return Opaque(self.t[start:self.i])


def literal_runs(tokens):
    """The string literals among tokens, adjacent ones (one literal to the compiler) together."""
    runs, run = [], []
    for tok in tokens:
        if tok.kind == "str":
            run.append(tok)
            continue
        if run:
            runs.append(run)
        run = []
    if run:
        runs.append(run)
    return runs


def run_text(run):
    return "".join(decode_literal(t.text[t.text.index('"') + 1:-1]) for t in run)


def parse(code, start, end):
    tokens = tokenize(code, start, end)
    p = Parser(tokens)
    node = p.expression()
    if p.peek() is not None:
        raise CheckError(f"cannot read the expression «{code[start:end].strip()}»")
    return node


def matching_close(masked, open_pos):
    """The position of the bracket that closes the one at open_pos."""
    opening = masked[open_pos]
    closing = CLOSING[opening]
    depth = 0
    for k in range(open_pos, len(masked)):
        c = masked[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                if c != closing:
                    break
                return k
    raise CheckError(f"unbalanced {opening}")


def statement_end(masked, start):
    """The position of the ';' that ends the statement going on at start."""
    depth = 0
    for k in range(start, len(masked)):
        c = masked[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == ";" and depth == 0:
            return k
    raise CheckError("a statement without its ;")


def split_top(masked, start, end):
    """The [a, b) ranges between the top-level commas of masked[start:end]."""
    ranges, depth, a = [], 0, start
    for k in range(start, end):
        c = masked[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            ranges.append((a, k))
            a = k + 1
    if masked[a:end].strip():
        ranges.append((a, end))
    return ranges


@dataclass
class Function:
    name: str  # the last part of the name
    params: list  # parameter names
    body: tuple  # [start, end) of the body, without its braces
    returns_text: bool


KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
            "static_assert", "noexcept", "alignas", "defined"}


@dataclass
class SourceFile:
    path: str  # relative, with "/"
    text: str
    code: str = ""
    masked: str = ""
    functions: list = field(default_factory=list)
    constants: dict = field(default_factory=dict)  # name -> [(rhs start, rhs end)]
    line_starts: list = field(default_factory=list)

    def __post_init__(self):
        self.code, self.masked = mask_source(self.text)
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", self.text)]
        self.index_functions()
        self.index_constants()

    def line(self, pos):
        lo, hi = 0, len(self.line_starts)
        while lo + 1 < hi:
            mid = (lo + hi) // 2
            if self.line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid
        return lo + 1

    def where(self, pos):
        return f"{self.path}:{self.line(pos)}"

    def parse(self, start, end):
        """The expression at [start, end) of the code."""
        try:
            return parse(self.code, start, end)
        except CheckError as e:
            raise CheckError(f"{self.where(start)}: {e}") from None

    def index_functions(self):
        stack = []
        seg = 0
        for m in re.finditer(r"[{};]", self.masked):
            c, p = m.group(), m.start()
            if c == ";":
                seg = p + 1
            elif c == "{":
                inside = any(kind == "func" for kind, _, _ in stack)
                header = self.masked[seg:p]
                function = None if inside else self.function_header(header, seg)
                kind = "inner" if inside else ("func" if function else "scope")
                stack.append((kind, p, function))
                seg = p + 1
            else:
                if not stack:
                    raise CheckError(f"{self.where(p)}: an unbalanced }}")
                kind, open_pos, function = stack.pop()
                if kind == "func":
                    function.body = (open_pos + 1, p)
                    self.functions.append(function)
                seg = p + 1

    def function_header(self, header, offset):
        h = header.rstrip()
        h = re.sub(r"(\s*\b(const|override|final|noexcept|mutable)\b)+$", "", h)
        h = re.sub(r"\s*->\s*[\w:<>,*& ]+$", "", h)
        if not h.endswith(")"):
            return None
        close = offset + len(h) - 1
        depth = 0
        k = close
        while k >= offset:
            if self.masked[k] == ")":
                depth += 1
            elif self.masked[k] == "(":
                depth -= 1
                if depth == 0:
                    break
            k -= 1
        if k < offset:
            return None
        before = self.masked[offset:k].rstrip()
        m = re.search(r"([A-Za-z_~]\w*)$", before)
        if not m or m.group(1) in KEYWORDS or re.search(r"[=\[]\s*$", before[:m.start()]):
            return None
        name = m.group(1)
        params = []
        for a, b in split_top(self.masked, k + 1, close):
            decl = re.sub(r"=.*$", "", self.masked[a:b], flags=re.S).strip()
            pm = re.search(r"([A-Za-z_]\w*)\s*(\[[^\]]*\])?$", decl)
            if pm and pm.group(1) not in ("void",):
                params.append(pm.group(1))
        # The return type: the header's last declaration before the name.
        lead = before[:m.start()]
        lead = "\n".join(line for line in lead.splitlines() if not line.lstrip().startswith("#"))
        text_type = r"(\bstd::string\b|\bQString\b|\bchar\s*\*)\s*[&*]?\s*(\w+::)*$"
        returns_text = bool(re.search(text_type, lead.rstrip()))
        return Function(name, params, (0, 0), returns_text)

    def index_constants(self):
        bodies = [f.body for f in self.functions]
        depth, depths = 0, []
        for c in self.masked:
            depth += (c == "(") - (c == ")")
            depths.append(depth)
        pattern = re.compile(r"\b(?:constexpr|const)\b[^;{}=()]*?\b(?P<name>[A-Za-z_]\w*)"
                             r"\s*(?:\[[^\]]*\])?\s*=(?!=)")
        for m in pattern.finditer(self.masked):
            if depths[m.start()] > 0 or any(a <= m.start() < b for a, b in bodies):
                continue  # a default argument, or a local of a function
            end = statement_end(self.masked, m.end())
            self.constants.setdefault(m.group("name"), []).append((m.end(), end))

    def function_at(self, pos):
        for f in self.functions:
            if f.body[0] <= pos < f.body[1]:
                return f
        return None


# --- Message texts -----------------------------------------------------------------------------
# A text is a tuple of pieces: ("T", text, origin) a fixed part, ("V", what) a variable part,
# ("B",) a line break.

MAX_DEPTH = 40


class CheckError(Exception):
    pass


class Unfollowed(Exception):
    def __init__(self, where, key):
        super().__init__(f"{where}: {key}")
        self.where = where
        self.key = key


@dataclass
class Context:
    file: SourceFile
    function: Function  # or None
    pos: int
    params: dict = field(default_factory=dict)  # name -> (node, Context)
    depth: int = 0


def literal_text(value, origin):
    pieces = []
    for i, part in enumerate(re.split(r"\n\r|\r\n|\r|\n", value)):
        if i:
            pieces.append(("B",))
        if part:
            pieces.append(("T", part, origin))
    return [tuple(pieces)]


def product(alternatives_list):
    result = [()]
    for alternatives in alternatives_list:
        result = list(dict.fromkeys(a + b for a in result for b in alternatives))
        if len(result) > 500:
            raise CheckError("too many forms of one message")
    return result


class Extractor:
    def __init__(self, root, table, not_shown):
        self.root = root
        self.table = table
        self.not_shown = not_shown
        self.files = {}
        for folder in SOURCE_DIRS:
            top = os.path.join(root, folder)
            for dirpath, dirnames, filenames in os.walk(top):
                dirnames.sort()
                for name in sorted(filenames):
                    if not name.endswith((".cpp", ".h")):
                        continue
                    full = os.path.join(dirpath, name)
                    rel = os.path.relpath(full, root).replace(os.sep, "/")
                    if any(rel.startswith(s + "/") for s in SKIPPED_DIRS):
                        continue
                    with open(full, encoding="utf-8") as f:
                        self.files[rel] = SourceFile(rel, f.read())
        self.used_table = set()
        self.reached_literals = set()  # (file, pos) of every literal a message takes text from

    # Evaluation of an expression to the forms of its text.
    def evaluate(self, node, ctx):
        if ctx.depth > MAX_DEPTH:
            raise CheckError(f"{ctx.file.where(node.pos)}: the texts nest too deep")
        if isinstance(node, Lit):
            self.reached_literals.update((ctx.file.path, t.pos) for t in node.tokens)
            return literal_text(node.value, ctx.file.where(node.pos))
        if isinstance(node, Concat):
            return product([self.evaluate(p, ctx) for p in node.parts])
        if isinstance(node, Choice):
            out = []
            for option in node.options:
                out += self.evaluate(option, ctx)
            return list(dict.fromkeys(out))
        if isinstance(node, Braced):
            out = []
            for item in node.items:
                out += self.evaluate(item, ctx)
            return list(dict.fromkeys(out))
        if isinstance(node, Call) and node.callee in STRING_WRAPPERS and len(node.args) == 1:
            return self.evaluate(node.args[0], ctx)
        return self.resolve(node, ctx)

    def resolve(self, node, ctx):
        key = node.key
        short = re.sub(r"^.*::", "", node.name) if isinstance(node, Name) else ""
        # A parameter of a function that builds a text: the caller's argument.
        if short and short in ctx.params:
            arg, caller = ctx.params[short]
            return self.evaluate(arg, caller)
        entry = self.table.get((ctx.file.path, key))
        if entry is not None:
            self.used_table.add((ctx.file.path, key))
            out = []
            for source in entry:
                out += self.from_source(source, ctx, key)
            return list(dict.fromkeys(out))
        if short:
            local = self.local_value(short, ctx)
            if local is not None:
                return local
            constant = self.constant_value(short, ctx)
            if constant is not None:
                return constant
        if isinstance(node, Call) and node.callee:
            built = self.built_text(node, ctx)
            if built is not None:
                return built
        raise Unfollowed(ctx.file.where(node.pos), key)

    def local_value(self, name, ctx):
        f = ctx.function
        if f is None:
            return None
        region = ctx.file.masked[f.body[0]:ctx.pos]
        target = re.escape(name)
        if re.search(rf"(?<![\w.>]){target}\s*\+=", region):
            raise Unfollowed(ctx.file.where(ctx.pos), f"{name} (built up with +=)")
        found = list(re.finditer(rf"(?<![\w.>:]){target}\s*=(?!=)", region))
        if not found:
            return None
        start = f.body[0] + found[-1].end()
        end = statement_end(ctx.file.masked, start)
        node = ctx.file.parse(start, end)
        return self.evaluate(node, Context(ctx.file, f, start, ctx.params, ctx.depth + 1))

    def constant_value(self, name, ctx):
        places = [(ctx.file, r) for r in ctx.file.constants.get(name, [])]
        if not places:
            places = [(f, r) for f in self.files.values() if f is not ctx.file
                      for r in f.constants.get(name, [])]
        if not places:
            return None
        out = []
        for f, (a, b) in places:
            out += self.evaluate(f.parse(a, b), Context(f, None, a, {}, ctx.depth + 1))
        return list(dict.fromkeys(out))

    def functions_named(self, name, prefer):
        found = [f for f in prefer.functions if f.name == name]
        if found:
            return [(prefer, f) for f in found]
        return [(sf, f) for sf in self.files.values() if sf is not prefer
                for f in sf.functions if f.name == name]

    def built_text(self, call, ctx):
        name = re.sub(r"^.*::", "", call.callee)
        candidates = [(sf, f) for sf, f in self.functions_named(name, ctx.file) if f.returns_text]
        out = []
        for sf, f in candidates:
            returns = []
            for m in re.finditer(r"\breturn\b", sf.masked[f.body[0]:f.body[1]]):
                start = f.body[0] + m.end()
                returns.append((start, statement_end(sf.masked, start)))
            if not any('"' in sf.masked[a:b] or self.local_literal(sf, f, a, b)
                       for a, b in returns):
                continue  # no text of its own: a value, not a message builder
            params = {p: (arg, ctx) for p, arg in zip(f.params, call.args)}
            for a, b in returns:
                out += self.evaluate(sf.parse(a, b), Context(sf, f, a, params, ctx.depth + 1))
        return list(dict.fromkeys(out)) if out else None

    @staticmethod
    def local_literal(sf, f, a, b):
        """True when a name returned at [a, b) is a local of f built with a literal."""
        for name in re.findall(r"[A-Za-z_]\w*", sf.masked[a:b]):
            pattern = rf"(?<![\w.>:]){re.escape(name)}\s*=(?!=)"
            for m in re.finditer(pattern, sf.masked[f.body[0]:a]):
                s = f.body[0] + m.end()
                if '"' in sf.masked[s:statement_end(sf.masked, s)]:
                    return True
        return False

    def from_source(self, source, ctx, key):
        if isinstance(source, Var):
            return [(("V", source.what),)]
        if isinstance(source, Same):
            sf = self.file_of(source.file, key)
            return self.evaluate(parse(source.expression, 0, len(source.expression)),
                                 Context(sf, None, 0, {}, ctx.depth + 1))
        if isinstance(source, Assigned):
            sf = self.file_of(source.file, key)
            if source.function == "*":
                regions = [(0, len(sf.masked), None)]
            else:
                regions = [(f.body[0], f.body[1], f) for f in sf.functions
                           if f.name == source.function]
            parts = re.split(r"\.|->", source.target)
            target = r"\s*(?:\.|->)\s*".join(re.escape(p) for p in parts)
            out = []
            for a, b, f in regions:
                for m in re.finditer(rf"(?<![\w.>:]){target}\s*=(?!=)", sf.masked[a:b]):
                    start = a + m.end()
                    end = statement_end(sf.masked, start)
                    fn = f or sf.function_at(start)
                    out += self.evaluate(sf.parse(start, end),
                                         Context(sf, fn, start, {}, ctx.depth + 1))
            if not out:
                raise CheckError(f"{sf.path}: no `{source.target} = ...` in {source.function} "
                                 f"(the table's source of `{key}` in {ctx.file.path})")
            return out
        if isinstance(source, Thrown):
            out = []
            for sf in self.files.values():
                if not sf.path.startswith(source.folder + "/"):
                    continue
                pattern = rf"\bthrow\s+(?:\w+::)*{re.escape(source.type)}\s*\{{"
                for m in re.finditer(pattern, sf.masked):
                    open_pos = m.end() - 1
                    close = matching_close(sf.masked, open_pos)
                    inner = Context(sf, sf.function_at(open_pos), open_pos, {}, ctx.depth + 1)
                    out += self.evaluate(sf.parse(open_pos + 1, close), inner)
            if not out:
                raise CheckError(f"no `throw {source.type}{{...}}` under {source.folder}/")
            return out
        if isinstance(source, Literals):
            out = []
            for path, name in source.functions:
                sf = self.file_of(path, key)
                found = [f for f in sf.functions if f.name == name]
                if not found:
                    raise CheckError(f"{path}: no function {name} (the table's source of `{key}`)")
                for f in found:
                    for run in literal_runs(tokenize(sf.code, f.body[0], f.body[1])):
                        self.reached_literals.update((sf.path, tok.pos) for tok in run)
                        out += literal_text(run_text(run), sf.where(run[0].pos))
            return out
        raise CheckError(f"unknown source {source!r}")

    def file_of(self, path, key):
        if path not in self.files:
            raise CheckError(f"{path}: no such file (the table's source of `{key}`)")
        return self.files[path]

    # The places that show texts.
    def call_sites(self):
        pattern = re.compile(r"(?<![\w])(" + "|".join(SERVICE_CALLS) + r")\s*\(")
        for sf in self.files.values():
            for m in pattern.finditer(sf.masked):
                if not self.is_call(sf.masked[:m.start()].rstrip()):
                    continue
                open_pos = m.end() - 1
                close = matching_close(sf.masked, open_pos)
                args = split_top(sf.masked, open_pos + 1, close)
                yield sf, m.group(1), m.start(), args

    @staticmethod
    def is_call(before):
        """True when the name that follows `before` is called there, not declared or defined."""
        if before.endswith((".", "->", "&&")) or re.search(r"\b(return|else|do|case)$", before):
            return True
        # A type before the name declares it; a class before "::" defines it.
        return not (before.endswith("::") or re.search(r"[\w>*&]$", before))

    def site_texts(self, sf, kind, pos, args):
        """The texts one call shows: [(what, forms)]."""
        ctx = Context(sf, sf.function_at(pos), pos)
        if not args:
            raise CheckError(f"{sf.where(pos)}: {kind} without arguments")
        a, b = args[0]
        node = sf.parse(a, b)
        if kind in ("ShowMessage", "Ask"):
            return [(kind, self.evaluate(node, ctx))]
        fields = REQUEST_FIELDS[kind]
        texts = []
        if isinstance(node, Braced):
            for name, item in zip(fields, node.items):
                if name:
                    texts.append((f"{kind} {name}", self.evaluate(item, ctx)))
            return texts
        if not isinstance(node, Name) or ctx.function is None:
            raise Unfollowed(sf.where(pos), node.key)
        region_start = ctx.function.body[0]
        for name in filter(None, fields):
            target = rf"(?<![\w.>:]){re.escape(node.name)}\s*\.\s*{name}\s*=(?!=)"
            for m in re.finditer(target, sf.masked[region_start:pos]):
                start = region_start + m.end()
                end = statement_end(sf.masked, start)
                forms = self.evaluate(sf.parse(start, end), Context(sf, ctx.function, start))
                if name == "filter":
                    forms = [filter_descriptions(form) for form in forms]
                texts.append((f"{kind} {name}", forms))
        if not texts:
            raise Unfollowed(sf.where(pos), f"{node.key} (no field of it is set before the call)")
        return texts

    def dialog_texts(self):
        """The non-ASCII texts the Qt layer gives its dialogs."""
        for sf in self.files.values():
            if not sf.path.startswith(QT_DIR + "/"):
                continue
            for run in literal_runs(tokenize(sf.code, 0, len(sf.code))):
                value = run_text(run)
                if value.isascii() or value in self.not_shown:
                    continue
                self.reached_literals.update((sf.path, tok.pos) for tok in run)
                yield sf, run[0].pos, literal_text(value, sf.where(run[0].pos))

    def platform_literals(self):
        """The non-ASCII literals of platform/ outside the Qt layer."""
        for sf in self.files.values():
            if not sf.path.startswith(PLATFORM_DIR + "/") or sf.path.startswith(QT_DIR + "/"):
                continue
            for run in literal_runs(tokenize(sf.code, 0, len(sf.code))):
                value = run_text(run)
                if not value.isascii() and value not in self.not_shown and \
                        not all((sf.path, tok.pos) in self.reached_literals for tok in run):
                    yield sf, run[0].pos, value


def filter_descriptions(form):
    """An open-dialog filter "説明|*.ext|説明|*.ext" as the dialog shows it: its descriptions."""
    if not all(p[0] == "T" for p in form):
        return form
    parts = "".join(p[1] for p in form).split("|")
    origin = form[0][2] if form else ""
    out = []
    for i, d in enumerate(parts[0::2]):
        if i:
            out.append(("V", "another filter"))
        out.append(("T", d, origin))
    return tuple(out)


# --- The start commands' messages ----------------------------------------------------------

SCRIPT_MESSAGE_RE = re.compile(r'(?:\bfail|\becho)\s+"((?:[^"\\]|\\.)*)"(.*)$')
# A shell expansion or a placeholder of the build: a variable part of the message.
SCRIPT_VARIABLE_RE = re.compile(r"\$\{[^}]*\}|\$[A-Za-z_][A-Za-z0-9_]*|\$[0-9@*#?]|@[A-Z_]+@")
# A command substitution, which may hold quotes of its own: the innermost first.
SCRIPT_SUBSTITUTION_RE = re.compile(r"\$\([^()]*\)")


def script_texts(root):
    """(where, form) of every message the start commands print: the text of each `fail "..."`,
    and of each `echo "..."` that goes to standard error, cut at its expansions."""
    found = []
    for rel in START_SCRIPTS:
        path = os.path.join(root, rel)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            if line.lstrip().startswith("#"):
                continue
            while SCRIPT_SUBSTITUTION_RE.search(line):
                line = SCRIPT_SUBSTITUTION_RE.sub("$_", line)
            m = SCRIPT_MESSAGE_RE.search(line)
            if not m or (m.group(0).startswith("echo") and ">&2" not in m.group(2)):
                continue
            where = f"{rel}:{number}"
            form = [("T", piece, where) for piece in SCRIPT_VARIABLE_RE.split(m.group(1))]
            found.append((where, form))
    return found


# --- Comparing with the manual ------------------------------------------------------------------


def normalise(text):
    text = re.sub(r"[ \t\r\n]+", " ", text)
    return text.strip(" \u3000")


def fixed_parts(form):
    """The fixed parts of a text: each literal's text between the variable parts and the line
    breaks, blanks around it dropped. Parts without a letter or digit (a bracket, a colon) say
    nothing by themselves and are left out."""
    parts = []
    for piece in form:
        if piece[0] == "T":
            text = normalise(piece[1])
            if any(c.isalnum() for c in text):
                parts.append((text, piece[2]))
    return parts


def manual_text(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"\\([!-/:-@\[-`{-~])", r"\1", text)  # Markdown's backslash escapes
    text = html.unescape(text)
    return normalise(text)


PICTURE_RE = re.compile(r"!\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)"
                        r"|<img\b[^>]*\bsrc=\"([^\"]+)\"")


def missing_pictures(root):
    problems = []
    folder = os.path.join(root, MANUAL_DIR)
    if not os.path.isdir(folder):
        return problems
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".md"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            for m in PICTURE_RE.finditer(line):
                target = m.group(1) or m.group(2)
                if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I):
                    continue  # an address, not a file
                path = os.path.normpath(os.path.join(folder, target.split("#")[0]))
                if not os.path.isfile(path):
                    problems.append(f"  {MANUAL_DIR}/{name}:{number} shows {target}, which is "
                                    f"not in {MANUAL_DIR}/")
    return problems


def check(root, table=None, not_shown=None):
    """Checks the tree at root; returns (problems, summary)."""
    table = VARIABLE_SOURCES if table is None else table
    not_shown = NOT_SHOWN if not_shown is None else not_shown
    problems = []
    list_path = os.path.join(root, MESSAGE_LIST)
    if not os.path.isfile(list_path):
        return [f"{MESSAGE_LIST} is missing"], ""
    manual = manual_text(list_path)
    ex = Extractor(root, table, not_shown)

    shown = []  # (what, where, forms)
    unfollowed = []
    sites = 0
    for sf, kind, pos, args in ex.call_sites():
        sites += 1
        try:
            for what, forms in ex.site_texts(sf, kind, pos, args):
                shown.append((what, sf.where(pos), forms))
        except Unfollowed as u:
            unfollowed.append(f"  {u.where}: `{u.key}` in the {kind} at {sf.where(pos)}")
    for sf, pos, forms in ex.dialog_texts():
        shown.append(("dialog text", sf.where(pos), forms))
    for where, form in script_texts(root):
        shown.append(("start command's message", where, [form]))

    missing = {}
    parts_checked = set()
    for what, where, forms in shown:
        for form in forms:
            for text, origin in fixed_parts(form):
                parts_checked.add(text)
                if text not in manual:
                    detail = f"from {origin}, " if origin != where else ""
                    missing.setdefault((text, where), f"  「{text}」 ({detail}{what} at {where})")
    if missing:
        problems.append(f"{MESSAGE_LIST} lacks these texts the programs show:")
        problems += list(missing.values())
    if unfollowed:
        problems.append("These message texts cannot be followed in the source: say where they come "
                        "from in VARIABLE_SOURCES of tests/manual/check_messages.py:")
        problems += unfollowed
    unused = sorted(set(table) - ex.used_table)
    if unused and not unfollowed:
        problems.append("These entries of VARIABLE_SOURCES serve no message any more; remove them:")
        problems += [f"  ({f!r}, {k!r})" for f, k in unused]
    stray = [f"  {sf.where(pos)}: 「{value}」" for sf, pos, value in ex.platform_literals()]
    if stray and not unfollowed:
        problems.append("These texts of platform/ reach no message the check knows: add their way "
                        "to a message to VARIABLE_SOURCES, or list them in NOT_SHOWN:")
        problems += stray
    pictures = missing_pictures(root)
    if pictures:
        problems.append("Pictures the manual shows are missing:")
        problems += pictures
    summary = (f"{sites} call sites, {len(shown)} texts, {len(parts_checked)} fixed parts found in "
               f"{MESSAGE_LIST}; every picture of {MANUAL_DIR}/*.md exists")
    return problems, summary


# --- Self-test over the fixture ----------------------------------------------------------------

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

FIXTURE_TABLE = {
    ("main/app.cpp", "folder"): (Var("folder"),),
    ("main/app.cpp", "error"): (Assigned("platform/io.cpp", "ReadAll", "error"),),
    ("platform/io.cpp", "path"): (Var("file name"),),
    ("platform/io.cpp", "Reason(err)"): (Var("reason"),),
    ("calc/run.cpp", "stop.message"): (Thrown("calc", "Stop"),),
}

# (what the case does, the changes, None when the check must pass or the texts its report must
# hold). A change is ("append", file, text), ("replace", file, old, new), ("drop line", file,
# text of the line) or ("remove", file).
CASES = [
    ("the fixture as it is passes", [], None),
    ("a new message at a call site",
     [("append", "main/app.cpp", '\nvoid Form::Later() { services_.ShowMessage("新しい文言"); }\n')],
     ["「新しい文言」", "ShowMessage at main/app.cpp:34"]),
    ("a new message in calc/",
     [("append", "calc/run.cpp", '\nvoid Warn(vcl::Services& s) { s.ShowMessage("計算の新しい注意"); }\n')],
     ["「計算の新しい注意」", "calc/run.cpp:"]),
    ("a named constant's text changed",
     [("replace", "main/app.cpp", '"ようこそ"', '"いらっしゃいませ"')],
     ["「いらっしゃいませ」", "ShowMessage at main/app.cpp:17"]),
    ("a fixed part of a built message changed",
     [("replace", "main/app.cpp", "】がありません", "】が見つかりません")],
     ["「】が見つかりません」", "from main/app.cpp:11", "ShowMessage at main/app.cpp:18"]),
    ("a platform error text changed",
     [("replace", "platform/io.cpp", "を読み込めません：", "を開けません：")],
     ["「」を開けません：」", "from platform/io.cpp:7, ShowMessage at main/app.cpp:31"]),
    ("a stop thrown in a calculation changed",
     [("replace", "calc/run.cpp", "大きすぎます", "大き過ぎます")],
     ["「数値が大き過ぎます」", "from calc/run.cpp:"]),
    ("the title of a file dialog changed",
     [("replace", "main/app.cpp", "ファイルを選択", "ファイルを選んで下さい")],
     ["「ファイルを選んで下さい」", "OpenFile title"]),
    ("a text of the Qt layer changed",
     [("replace", "platform/qt/dialogs.cpp", "プリンタの設定", "印刷の設定")],
     ["「印刷の設定」", "dialog text at platform/qt/dialogs.cpp:"]),
    ("a question dropped from the list",
     [("drop line", "docs/manual/10_messages.md", "保存しますか？")],
     ["「保存しますか？」", "Ask at main/app.cpp:19"]),
    ("the second line of a message dropped from the list",
     [("replace", "docs/manual/10_messages.md", "読めませんでした / ", "")],
     ["「読めませんでした」", "ShowMessage at main/app.cpp:31"]),
    ("a message passed through a variable the check cannot follow",
     [("append", "main/app.cpp",
       "\nvoid Form::Pass(const std::string& why) { services_.ShowMessage(why); }\n")],
     ["main/app.cpp:34: `why` in the ShowMessage at main/app.cpp:34"]),
    ("a value the table no longer needs",
     [("replace", "main/app.cpp", '"フォルダ【" + folder + "】がありません"', '"フォルダがありません"'),
      ("replace", "docs/manual/10_messages.md", "フォルダ【＜フォルダ＞】がありません", "フォルダがありません")],
     ["('main/app.cpp', 'folder')", "serve no message"]),
    ("a platform text that reaches no message",
     [("append", "platform/io.cpp", '\nstd::string Spare() { return "使われない理由"; }\n')],
     ["platform/io.cpp:", "「使われない理由」", "reach no message"]),
    ("a start command's message changed",
     [("replace", "scripts/prepare-home", "を用意できません", "を作れません")],
     ["「」を作れません：」", "start command's message at scripts/prepare-home:"]),
    ("a picture the manual shows is missing",
     [("remove", "docs/manual/images/start.png")],
     ["docs/manual/01_start.md:5 shows images/start.png"]),
]


def apply_change(root, change):
    op, rel = change[0], change[1]
    path = os.path.join(root, rel)
    if op == "remove":
        os.remove(path)
        return
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if op == "append":
        text += change[2]
    elif op == "replace":
        if change[2] not in text:
            raise CheckError(f"the case's text {change[2]!r} is not in {rel}")
        text = text.replace(change[2], change[3])
    elif op == "drop line":
        lines = text.splitlines(keepends=True)
        kept = [line for line in lines if change[2] not in line]
        if len(kept) == len(lines):
            raise CheckError(f"no line of {rel} holds {change[2]!r}")
        text = "".join(kept)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def self_test():
    failures = 0
    for name, changes, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="check-messages-") as tmp:
            root = os.path.join(tmp, "tree")
            shutil.copytree(FIXTURE, root)
            for change in changes:
                apply_change(root, change)
            try:
                problems, _ = check(root, FIXTURE_TABLE, {})
            except CheckError as e:
                problems = [f"the check stopped: {e}"]
        report = "\n".join(problems)
        if expected is None:
            ok = not problems
        else:
            ok = bool(problems) and all(text in report for text in expected)
        print(f"{'ok  ' if ok else 'FAIL'} {name}")
        if not ok:
            failures += 1
            wanted = "a pass" if expected is None else f"a report with {expected}"
            print(f"     expected {wanted}")
            got = "\n".join("       " + line for line in problems) or "       a pass"
            print("     got:\n" + got)
    print(f"{len(CASES) - failures} of {len(CASES)} cases as expected")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) == 2 else os.path.join(here, "..", "..")
    try:
        problems, summary = check(os.path.abspath(root))
    except CheckError as e:
        print(f"FAIL: {e}")
        return 1
    if problems:
        print("FAIL: the manual's list of messages or pictures is not complete.")
        print("\n".join(problems))
        return 1
    print(f"OK: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
