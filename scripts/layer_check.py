#!/usr/bin/env python3
"""Fails when an #include or a CMake link line points the wrong way.

Rules, for every source under engine/, packages/, game/, scenes/, app/, tests/, bench/ and fuzz/:
- layers, bottom up: engine, packages, game, scenes, app; nothing includes a header of a layer
  above its own, and the app reaches the game only through scenes;
- inside engine/ and packages/, a library includes only the libraries of DEPENDS (followed
  through), so engine_core includes no other engine module;
- headers in a library's internal/ folder belong to that library and its tests alone;
- the headers of a wrapped third-party library belong to its wrapper (and the wrapper's tests),
  and even there only to sources and internal headers, never to a public header;
- a test follows the rules of the library it tests, and only tests include tests/ headers.

Usage: layer_check.py [REPOSITORY]  (default: the folder above this script)
"""

import os
import re
import sys

# Direct dependencies inside engine/ and packages/; the check follows them transitively.
DEPENDS = {
    "engine_core": [],
    "engine_platform": ["engine_core"],
    "engine_input": ["engine_core"],
    "engine_ui": ["engine_core", "engine_input", "engine_platform"],
    "engine_audio": ["engine_core", "engine_platform"],
    "engine_physics": ["engine_core"],
    "engine_render": ["engine_core"],
    "engine_gl": ["engine_render", "engine_ui", "engine_audio", "engine_input", "engine_platform"],
    "packages_pool": ["engine_core", "engine_audio"],
    "packages_shake": ["engine_core"],
    "packages_http": [],
    "packages_ads": ["engine_core", "engine_platform", "engine_ui"],
    "packages_iap": ["engine_core", "engine_platform", "engine_ui"],
    "packages_remoteconfig": ["engine_core", "engine_platform", "packages_http"],
    "packages_analytics": ["engine_core", "engine_platform", "packages_http"],
    "packages_vehicle": ["engine_core", "engine_physics", "engine_input", "engine_ui"],
    "packages_racing": ["engine_core", "engine_platform", "engine_physics", "engine_render",
                        "packages_vehicle"],
}

LAYERS = ["engine", "packages", "game", "scenes", "app"]

# Header prefixes of the wrapped third-party libraries, and the libraries that wrap them.
WRAPPED = [
    (re.compile(r"(AL/|OpenAL/)"), "OpenAL", {"engine_audio"}),
    (re.compile(r"(bullet/|btBullet|BulletCollision/|BulletDynamics/|LinearMath/)"), "Bullet",
     {"engine_physics"}),
    (re.compile(r"(SDL2/|SDL\.h|SDL_)"), "SDL2", {"engine_gl", "engine_platform"}),
    (re.compile(r"(epoxy/|GL/|GLES\d?/|EGL/)"), "OpenGL", {"engine_gl"}),
    (re.compile(r"(stb/|stb_)"), "stb", {"engine_gl"}),
    (re.compile(r"curl/"), "libcurl", {"packages_http"}),
    (re.compile(r"openssl/"), "OpenSSL", {"game_core"}),
]

TABLE_HINT = "(if it should, add the arrow to DEPENDS here and to docs/architecture.md)"

SCANNED = ["engine", "packages", "game", "scenes", "app", "tests", "bench", "fuzz"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE = (".h", ".hpp", ".cpp", ".cc")


def closure(name):
    seen, todo = set(), [name]
    while todo:
        for dep in DEPENDS.get(todo.pop(), []):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


class Unit:
    """Who a file belongs to: its library, its layer, and whether it is a test of it."""

    def __init__(self, rel):
        parts = rel.split("/")
        self.test = parts[0] == "tests"
        if self.test:
            parts = parts[1:]
        top = parts[0] if parts else ""
        self.layer = top
        if top in ("engine", "packages", "game") and len(parts) > 2:
            self.library = top + "_" + parts[1]
            self.folder = top + "/" + parts[1]
        elif top == "support" and self.test:
            # Test support sits on the engine and serves tests of every layer.
            self.layer, self.library, self.folder = "engine", "testing", "tests/support"
        elif top in ("scenes", "app", "bench", "fuzz"):
            self.library, self.folder = top, top
        else:
            self.library = self.folder = None


def header_unit(rel):
    unit = Unit(rel)
    unit.internal = unit.folder is not None and rel.startswith(unit.folder + "/internal/")
    return unit


def verdict(src, header, rel_header):
    """Why src may not include the repository header, or None."""
    h = header_unit(rel_header)
    if h.test:
        # A fixture follows the rules of the library it tests; the support serves every test.
        if not src.test and src.layer != "bench":
            return "test fixtures are for tests and benchmarks"
        if h.library == "testing":
            return None
    if h.library is None:
        return None
    if h.library == src.library:
        return None
    if h.internal:
        return f"{header} is private to {h.library}"
    if src.layer in ("bench", "fuzz"):
        return None
    if src.layer not in LAYERS or h.layer not in LAYERS:
        return None
    if LAYERS.index(h.layer) > LAYERS.index(src.layer):
        return f"{src.library or src.layer} ({src.layer}) may not reach up to {h.layer}"
    if src.layer == "app" and h.layer in ("game", "packages"):
        return "the app reaches the game only through scenes"
    if src.layer == h.layer and src.layer in ("engine", "packages"):
        if src.library == "testing":
            return None
        if h.library not in closure(src.library):
            return f"{src.library} does not depend on {h.library} {TABLE_HINT}"
    if src.layer == "packages" and h.layer == "engine" and h.library not in closure(src.library):
        return f"{src.library} does not depend on {h.library} {TABLE_HINT}"
    return None


def third_party_verdict(src, rel_src, header):
    """Why src may not include the (non-repository) header, or None."""
    for pattern, name, wrappers in WRAPPED:
        if not pattern.match(header):
            continue
        if src.library not in wrappers:
            owners = " and ".join(sorted(wrappers))
            return f"{name} is wrapped by {owners}; use its public headers"
        public_header = (rel_src.endswith((".h", ".hpp")) and not src.test
                         and "/internal/" not in rel_src)
        if public_header:
            return f"a public header may not expose {name}; include it from internal/ or a .cpp"
        return None
    return None


def check_includes(root):
    problems, files, includes = [], 0, 0
    for top in SCANNED:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d != "corpus"]
            for name in names:
                if not name.endswith(SOURCE):
                    continue
                path = os.path.join(folder, name)
                rel_src = os.path.relpath(path, root)
                src = Unit(rel_src)
                files += 1
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = f.readlines()
                for number, line in enumerate(lines, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    includes += 1
                    quote, header = m.groups()
                    rel_header = None
                    if quote == '"':
                        beside = os.path.normpath(os.path.join(folder, header))
                        if os.path.exists(os.path.join(root, header)):
                            rel_header = os.path.normpath(header)
                        elif "/" in header and os.path.exists(beside):
                            rel_header = os.path.relpath(beside, root)
                    if rel_header and rel_header.split("/")[0] in SCANNED:
                        why = verdict(src, header, rel_header)
                    else:
                        why = third_party_verdict(src, rel_src, header)
                    if why:
                        problems.append(f"{rel_src}:{number}: includes {header}: {why}")
    return problems, files, includes


LIBRARY_CALL = re.compile(r"laneshift_library\(\s*(\w+)(.*?)\)", re.S)
KEYWORDS = {"DEPS", "WRAPS", "TEST_DEPS"}


def check_link_lines(root):
    """The internal libraries named after DEPS in each laneshift_library call follow the rules."""
    problems = []
    for layer in ("engine", "packages", "game"):
        base = os.path.join(root, layer)
        if not os.path.isdir(base):
            continue
        for child in sorted(os.listdir(base)):
            cmake = os.path.join(base, child, "CMakeLists.txt")
            if not os.path.exists(cmake):
                continue
            with open(cmake, encoding="utf-8") as f:
                text = re.sub(r"#[^\n]*", "", f.read())
            for m in LIBRARY_CALL.finditer(text):
                name, section = m.group(1), None
                for word in m.group(2).split():
                    if word in KEYWORDS:
                        section = word
                        continue
                    if section != "DEPS" or not re.match(r"(engine|packages|game)_", word):
                        continue
                    dep_layer = word.split("_")[0]
                    rel = os.path.relpath(cmake, root)
                    if LAYERS.index(dep_layer) > LAYERS.index(layer):
                        problems.append(f"{rel}: {name} links {word}, a higher layer")
                    elif dep_layer == layer and layer != "game" and word not in closure(name):
                        problems.append(f"{rel}: {name} links {word}, which it does not depend on "
                                        f"{TABLE_HINT}")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    problems, files, includes = check_includes(root)
    problems += check_link_lines(root)
    for p in problems:
        print(p)
    print(f"layer check: {files} files, {includes} includes, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
