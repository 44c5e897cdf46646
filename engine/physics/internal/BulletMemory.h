#pragma once
// Internal to engine/physics: Bullet's heap. Bullet allocates and frees small blocks while it
// runs (broadphase nodes and proxies, contact manifold lists, collision algorithms, objects of
// colliders switched on and off). Installed, its blocks come from free lists by size that are
// kept for the whole process, so a step that needs what an earlier one freed touches no heap.
// Blocks Bullet took before the install are handed back to the C heap as usual.
namespace engine::physics_detail {

// Idempotent. Main thread only, like the rest of the physics. False where Bullet stays on the C
// heap (under a sanitizer, which must see every block come and go).
bool InstallBulletMemory();

// Tops each list of the sizes a running world churns (up to 4 KiB) up to a few hundred spare
// blocks. The install does it, and a world once its scene is in (its first step): what play
// switches on and off beyond the scene (cars, triggers, their pairs and manifolds) then comes
// from the lists rather than the C heap. Nothing under a sanitizer.
void KeepSpareBulletBlocks();

}  // namespace engine::physics_detail
