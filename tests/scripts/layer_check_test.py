#!/usr/bin/env python3
"""The layer check on a small repository in a temporary folder: one include per case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "layer_check.py")

HEADERS = [
    "engine/core/Object.h",
    "engine/physics/Rigidbody.h",
    "engine/physics/internal/WorldImpl.h",
    "engine/render/Mesh.h",
    "packages/vehicle/CarController.h",
    "packages/racing/RaceManager.h",
    "game/core/SaveData.h",
    "game/endless/Autopilot.h",
    "scenes/Scenes.h",
    "app/Session.h",
    "tests/support/TestEngine.h",
    "tests/packages/racing/RaceFixture.h",
]

# (file, include, part of the complaint or None when the include is fine)
CASES = [
    ("engine/physics/Rigidbody.cpp", '"engine/physics/internal/WorldImpl.h"', None),
    ("engine/physics/Rigidbody.cpp", '"engine/core/Object.h"', None),
    ("engine/physics/Rigidbody.cpp", "<btBulletDynamicsCommon.h>", None),
    ("engine/physics/Rigidbody.cpp", '"game/core/SaveData.h"', "may not reach up to game"),
    ("engine/core/Object.cpp", '"engine/physics/Rigidbody.h"', "does not depend on engine_physics"),
    ("engine/render/Mesh.cpp", '"engine/physics/internal/WorldImpl.h"', "private to engine_physics"),
    ("engine/physics/Rigidbody.h", "<btBulletDynamicsCommon.h>", "public header may not expose"),
    ("packages/racing/RaceManager.cpp", '"packages/vehicle/CarController.h"', None),
    ("packages/vehicle/CarController.cpp", '"packages/racing/RaceManager.h"', "does not depend"),
    ("packages/vehicle/CarController.cpp", '"engine/render/Mesh.h"', "does not depend"),
    ("packages/racing/RaceManager.cpp", '"scenes/Scenes.h"', "may not reach up to scenes"),
    ("packages/racing/RaceManager.cpp", "<AL/al.h>", "OpenAL is wrapped by engine_audio"),
    ("game/core/SaveData.cpp", "<openssl/evp.h>", None),
    ("game/endless/Autopilot.cpp", "<curl/curl.h>", "libcurl is wrapped by packages_http"),
    ("game/core/SaveData.cpp", '"packages/racing/RaceManager.h"', None),
    ("scenes/Scenes.cpp", '"game/endless/Autopilot.h"', None),
    ("app/Session.cpp", '"scenes/Scenes.h"', None),
    ("app/Session.cpp", '"game/core/SaveData.h"', "only through scenes"),
    ("tests/engine/physics/WorldTest.cpp", '"engine/physics/internal/WorldImpl.h"', None),
    ("tests/engine/physics/WorldTest.cpp", "<btBulletDynamicsCommon.h>", None),
    ("tests/engine/physics/WorldTest.cpp", '"tests/support/TestEngine.h"', None),
    ("tests/engine/render/MeshTest.cpp", '"engine/physics/internal/WorldImpl.h"', "private"),
    ("tests/packages/racing/RaceTest.cpp", '"scenes/Scenes.h"', "may not reach up to scenes"),
    ("tests/packages/vehicle/CarTest.cpp", '"tests/packages/racing/RaceFixture.h"', "does not depend"),
    ("engine/core/Object.cpp", '"tests/support/TestEngine.h"', "for tests and benchmarks"),
    ("bench/race_bench.cpp", '"tests/packages/racing/RaceFixture.h"', None),
    ("bench/race_bench.cpp", '"engine/physics/internal/WorldImpl.h"', "private to engine_physics"),
]


class LayerCheckTest(unittest.TestCase):
    def run_check(self, root):
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)

    def repository(self, folder):
        for header in HEADERS:
            os.makedirs(os.path.join(folder, os.path.dirname(header)), exist_ok=True)
            open(os.path.join(folder, header), "w").close()

    def test_each_include(self):
        for path, include, complaint in CASES:
            with self.subTest(path=path, include=include), tempfile.TemporaryDirectory() as root:
                self.repository(root)
                source = os.path.join(root, path)
                os.makedirs(os.path.dirname(source), exist_ok=True)
                with open(source, "w") as f:
                    f.write(f"#include {include}\n")
                result = self.run_check(root)
                if complaint is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(f"{path}:1: includes", result.stdout)
                    self.assertIn(complaint, result.stdout)

    def test_link_lines(self):
        cases = [
            ("engine/physics", "laneshift_library(engine_physics DEPS engine_core)", None),
            ("engine/core", "laneshift_library(engine_core DEPS engine_render)", "does not depend"),
            ("packages/pool", "laneshift_library(packages_pool DEPS game_core)", "a higher layer"),
            ("game/core", "laneshift_library(game_core DEPS engine_core\n  WRAPS OpenSSL::Crypto)",
             None),
        ]
        for folder, line, complaint in cases:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, folder))
                with open(os.path.join(root, folder, "CMakeLists.txt"), "w") as f:
                    f.write(f"# a comment naming game_core\n{line}\n")
                result = self.run_check(root)
                self.assertEqual(result.returncode, 0 if complaint is None else 1, result.stdout)
                if complaint:
                    self.assertIn(complaint, result.stdout)


if __name__ == "__main__":
    unittest.main()
