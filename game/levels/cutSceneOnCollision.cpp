#include "game/levels/cutSceneOnCollision.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Accessibility.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/RaceCar.h"
#include "game/levels/SceneEffects.h"
#include "game/levels/commonScript.h"
#include "packages/pool/ObjectPool.h"

namespace {

// Seconds (scaled) the sparks of one step stay out, as long as their particles may last.
constexpr float kSparksLifetime = 5;
// About the sparks one shot has out at once (a step's worth for its 1.5 s).
constexpr int kSparksPrewarmed = 80;

void PlayPickup(const engine::Ref<engine::ParticleSystem>& particles) {
  if (engine::ParticleSystem* p = particles.Get()) {
    p->GetGameObject().SetActive(true);
    p->Play();
  }
}

bool Tagged(const engine::Collision& collision, const char* tag) {
  return (collision.gameObject && collision.gameObject->CompareTag(tag)) ||
         (collision.root && collision.root->CompareTag(tag));
}

}  // namespace

void cutSceneOnCollision::Start() {
  initialize();
  // A shot has a spark out for each of its steps: they are built with the race, not in it.
  if (hitParticles)
    packages::pool::PoolManager::Pools("Effects").Prewarm(hitParticles, kSparksPrewarmed);
}

void cutSceneOnCollision::initialize() {
  currentPlayer = engine::GameObject::FindWithTag("Player");
  if (engine::GameObject* player = currentPlayer.Get())
    carscript = player->GetComponentInChildren<RaceCar>();
  if (!carscript) carscript = GetGameObject().GetComponentInParent<RaceCar>();
  rcccam = engine::GameObject::FindWithTag("CameraPivot");
}

void cutSceneOnCollision::Update() {
  if (RaceCar* car = carscript.Get()) carspeed = car->SpeedKmh();
}

void cutSceneOnCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (Tagged(collision, "Opponent") && carspeed > 100) {
    point1 = collision.GetContact(0).point;
    contactPoint = std::fabs(point1.z);
    centerPoint =
        collision.collider ? std::fabs(collision.collider->WorldBounds().center.z) : contactPoint;
    currentEnemy = collision.root ? collision.root : collision.gameObject;
    const bool right = GetTransform().Position().x <= point1.x;
    const float offset = centerPoint - contactPoint;
    if (offset >= -1.1f && offset <= 1.1f) {
      if (engine::AudioSource* sound = hitsound.Get()) sound->Play();
      istartani = true;
      (right ? moveright : moveleft) = true;
    }
  } else if (Tagged(collision, "RoadSide")) {
    point1 = collision.GetContact(0).point;
  }
}

void cutSceneOnCollision::FixedUpdate() {
  if (!istartani) return;
  const float t = speed * engine::Time::DeltaTime();
  interpolatiotime = t;
  if (moveright) StepShot(rightpos, 5, t);
  if (moveleft) StepShot(leftpos, -5, t);
}

void cutSceneOnCollision::StepShot(const engine::Ref<engine::GameObject>& target, float roll,
                                   float t) {
  const float eased = engine::Clamp01(t);
  // With reduced motion the shot keeps its slow motion and sparks but not its swing.
  engine::GameObject* pivot = engine::Accessibility::ReducedMotion() ? nullptr : rcccam.Get();
  if (engine::GameObject* goal = target.Get(); pivot && goal) {
    engine::Transform& p = pivot->GetTransform();
    const engine::Transform& g = goal->GetTransform();
    p.LocalPosition(engine::Lerp(p.LocalPosition(), g.LocalPosition(), eased));
    p.LocalRotation(glm::slerp(p.LocalRotation(), g.LocalRotation(), eased));
  }
  engine::Time::TimeScale(0.5f + 0.5f * eased);
  if (engine::GameObject* enemy = currentEnemy.Get(); enemy && !enemyThrown) {
    enemyThrown = true;
    engine::Transform& e = enemy->GetTransform();
    e.Position(e.Position() + engine::Vec3(0, 0.3f, 0));
    engine::Vec3 angles = e.EulerAngles();
    angles.z += roll;
    e.EulerAngles(angles);
  }
  if (hitParticles) {
    // A shot sparks at every step for its whole length: the sparks come back from a pool
    // 5 s (scaled) later instead of being built and taken apart each time.
    engine::GameObject* sparks = packages::pool::PoolManager::Pools("Effects").Spawn(
        hitParticles, point1, engine::Identity(), kSparksLifetime);
    if (auto* particles = sparks->GetComponentInChildren<engine::ParticleSystem>())
      particles->Play();
  }
  Invoke("Resetvalues", duration, [this] { Resetvalues(); });
}

void cutSceneOnCollision::Resetvalues() {
  moveleft = istartani = moveright = false;
  enemyThrown = false;
  if (engine::GameObject* pivot = rcccam.Get()) {
    pivot->GetTransform().LocalPosition(engine::Vec3(0));
    pivot->GetTransform().LocalRotation(engine::Identity());
  }
}

void cutSceneOnCollision::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& pickup = other.GetGameObject();
  commonScript* hub = commonScript::instance();
  if (pickup.CompareTag("NitroTrigger")) {
    pickup.SetActive(false);
    if (hub)
      hub->totalBoostAmount = std::min(hub->totalBoostAmount + hub->pickupFillAmount, 100.0f);
    PlayPickup(nitropickUpparticle);
  } else if (pickup.CompareTag("pickupCoin")) {
    PlayPickup(coinPickupParticle);
  }
  if (pickup.CompareTag("AutoNitroTrigger")) {
    pickup.SetActive(false);
    PlayPickup(nitropickUpparticle);
    if (hub) {
      hub->AddBoost(50);
      hub->AutoNitro();
    }
  }
}
