#pragma once
// On the player's car in a level race. Ramming an opponent above 100 km/h nearly square on
// (the contact within 1.1 units along z of the opponent's box centre) plays a crash shot: each
// physics step the camera pivot eases toward the side viewpoint, the time scale follows the
// easing, sparks are spawned at the contact point, and a reset is scheduled `duration` seconds
// on; the first reset ends the shot and puts the pivot back at its origin. The opponent is
// lifted 0.3 units and rolled 5 degrees once per shot, on its first step. The pickups the car
// drives through (nitro, coin and automatic nitro triggers) are handled here too, and the last
// road-side contact is kept.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class RaceCar;

class cutSceneOnCollision : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rcccam;
  float duration = 1.5f;
  float speed = 50;
  // Sparks; the template should carry a ParticleSystem.
  engine::PrefabRef hitParticles;
  engine::Ref<engine::AudioSource> hitsound;
  engine::Ref<engine::ParticleSystem> nitropickUpparticle, coinPickupParticle;
  // Local position and rotation targets of the camera pivot.
  engine::Ref<engine::GameObject> rightpos, leftpos;
  engine::Ref<engine::GameObject> currentPlayer;
  engine::Ref<RaceCar> carscript;
  float carspeed = 0;
  engine::Ref<engine::GameObject> currentEnemy;
  engine::Vec3 point1{0};
  float contactPoint = 0;
  float centerPoint = 0;
  bool istartani = false, moveright = false, moveleft = false;
  float interpolatiotime = 0;
  // The current shot has lifted and rolled its opponent.
  bool enemyThrown = false;

  void initialize();
  void Resetvalues();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void StepShot(const engine::Ref<engine::GameObject>& target, float roll, float t);
};
