/*
 * Runs a Bullet raycast vehicle from steering, engine and brake values held per wheel in the
 * component. While enabled, Impl is listed in the world's preStepActions; each call binds to the
 * current chassis body, copies the held values into Bullet's wheels, then updates the vehicle,
 * which casts one ray per wheel through WheelRaycaster. The vehicle is built at the first such
 * call that finds a chassis and rebuilt when the body changes, so the component's wheel list is
 * the lasting record and Bullet's wheels are a copy of it. Pose getters read the built wheels and
 * fall back to the settings and the transform before that.
 */
#include "engine/physics/WheelVehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/RayBox.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

const btVector3 kWheelDown(0, -1, 0);
// Bullet's forward is up × axle, so a -x axle rolls toward +z.
const btVector3 kWheelAxle(-1, 0, 0);

// The user index tells which record type the user pointer holds, so it must be checked before
// either cast. An object with neither kind counts as layer 0.
int LayerOf(const btCollisionObject& o) {
  if (o.getUserIndex() == physics_detail::kColliderKind)
    return static_cast<const physics_detail::ColliderRec*>(o.getUserPointer())->layer;
  if (o.getUserIndex() == physics_detail::kBodyKind)
    return static_cast<const physics_detail::BodyRec*>(o.getUserPointer())->layer;
  return 0;
}

// Bullet's iterative ray casts drift by centimetres on long road boxes, which a suspension
// feels as bumps at speed; every collider here is a box, so wheels test boxes exactly.
struct WheelRay final : btBroadphaseRayCallback {
  WheelRay(const btVector3& from, const btVector3& to, const physics_detail::WorldImpl& world,
           const btCollisionObject* chassis, int chassisLayer)
      : from(from), to(to), world(world), chassis(chassis), chassisLayer(chassisLayer) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to an axis gets a huge inverse on it instead of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The chassis must be skipped because the rays start at its own connection points and could
    // hit its boxes first.
    if (o == chassis || !o->hasContactResponse()) return true;
    if (!world.LayersCollide(chassisLayer, LayerOf(*o))) return true;
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      Test(*o, o->getWorldTransform(), *static_cast<const btBoxShape*>(shape));
    } else if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      // A body's solid colliders are children of one compound, so each box is placed by the body's
      // transform times the child's offset.
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (compound->getChildShape(i)->getShapeType() == BOX_SHAPE_PROXYTYPE)
          Test(*o, o->getWorldTransform() * compound->getChildTransform(i),
               *static_cast<const btBoxShape*>(compound->getChildShape(i)));
    }
    return true;
  }
  // Keeps the nearest hit over all boxes. With hits at 0.6, 0.4 and 0.4 the second one wins, since
  // an equal fraction does not replace an earlier one.
  void Test(const btCollisionObject& o, const btTransform& x, const btBoxShape& box) {
    physics_detail::RayBoxHit hit;
    if (!physics_detail::RayBox(x, box.getHalfExtentsWithMargin(), from, to, hit) ||
        !(hit.fraction < fraction))
      return;
    fraction = hit.fraction;
    // A wheel whose ray starts inside a box touches it at once, pushed back along the ray.
    normal = hit.startsInside ? (from - to).normalized() : hit.normal;
    // For a compound child this is the whole body, which lets castRay turn it back into a rigid
    // body.
    object = &o;
  }
  btVector3 from, to;
  const physics_detail::WorldImpl& world;
  const btCollisionObject* chassis;
  int chassisLayer;
  // Hits lie in 0..1, so starting at 2 lets the first one through, even one at the very end of the
  // ray.
  btScalar fraction = 2;
  btVector3 normal{0, 1, 0};
  const btCollisionObject* object = nullptr;
};

// Bullet's vehicle needs a rigid body under every wheel; static colliders answer with its shared
// fixed body, which has no mass and never moves.
struct WheelRaycaster final : btVehicleRaycaster {
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    WheelRay ray(from, to, *world, chassis, chassisLayer);
    // The boxes around the short ray's own box: fewer tree nodes to test than along the ray,
    // and every box the ray meets is among them, met in the same order.
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    world->world->getBroadphase()->aabbTest(low, high, ray);
    // Null tells Bullet's vehicle that the wheel is in the air.
    if (!ray.object) return nullptr;
    // The fraction runs from the ray's start: from height 1 to height 0, a fraction of 0.25 gives
    // a point at height 0.75.
    result.m_hitPointInWorld = from.lerp(to, ray.fraction);
    result.m_hitNormalInWorld = ray.normal;
    result.m_distFraction = ray.fraction;
    if (btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(ray.object))) return body;
    return &btTypedConstraint::getFixedBody();
  }
  physics_detail::WorldImpl* world = nullptr;
  const btCollisionObject* chassis = nullptr;
  int chassisLayer = 0;
};

// Wheel() returns a reference, so its answer for a bad index needs an object that outlives the
// call.
const WheelSettings kNoWheel{};

}  // namespace

// `built` and `poses` mean something only while `vehicle` is set. Unregister and a failed Bind
// leave them as they are, so code that uses them must check `vehicle` first; the next build resets
// them.
struct WheelVehicle::Impl final : btActionInterface {
  explicit Impl(WheelVehicle& owner) : owner(owner) {}

  void updateAction(btCollisionWorld*, btScalar dt) override {
    if (!Bind()) return;
    const Rigidbody* rb = owner.Chassis();
    const float mass = rb ? rb->Mass() : 1.0f;
    // Everything is copied anew at each step because a rebuilt vehicle starts without these
    // values. A brake of 3000 N at a dt of 0.02 goes in as an impulse of 60.
    for (std::size_t i = 0; i < owner.wheels.size(); ++i) {
      const WheelState& w = owner.wheels[i];
      const int index = static_cast<int>(i);
      vehicle->setSteeringValue(w.steering, index);
      vehicle->applyEngineForce(w.engineForce, index);
      // Bullet's brake is an impulse per step.
      vehicle->setBrake(w.brake * dt, index);
      btWheelInfo& info = vehicle->getWheelInfo(index);
      // Set here rather than when the wheel is built, so that a change of mass counts from the
      // next step: 60 N/kg on a 1200 kg chassis allows 72000 N. Stiffness needs no such scaling,
      // as Bullet multiplies the spring force by the chassis mass itself.
      info.m_maxSuspensionForce = w.settings.maxSuspensionForce * mass;
    }
    // Comes after the loop so that all wheels act on this step's inputs; it casts the rays and
    // applies suspension and friction impulses to the chassis.
    vehicle->updateVehicle(dt);
  }
  void debugDraw(btIDebugDraw*) override {}

  // Follows the chassis body, which Bullet replaces when the Rigidbody is switched off and on.
  bool Bind() {
    Rigidbody* rb = owner.Chassis();
    btRigidBody* body = rb ? physics_detail::WorldImpl::BodyOf(*rb) : nullptr;
    if (!body) {
      // The vehicle holds a plain pointer to the chassis body, so it must not outlive the binding.
      vehicle.reset();
      chassis = nullptr;
      return false;
    }
    raycaster.world = world;
    raycaster.chassis = body;
    // Read again at each step, so a chassis that changes layer meets the right ground without a
    // rebuild.
    raycaster.chassisLayer = LayerOf(*body);
    if (body != chassis || !vehicle) {
      vehicle = std::make_unique<btRaycastVehicle>(tuning, body, &raycaster);
      // Names the right, up and forward axes by index: x, y and z.
      vehicle->setCoordinateSystem(0, 1, 2);
      chassis = body;
      // Starting again from zero makes the loop below add every stored wheel to the new vehicle.
      // Otherwise it adds only the newcomers: with four built and five stored, just the fifth.
      built = 0;
      poses.clear();
    }
    while (built < owner.wheels.size()) AddBulletWheel(owner.wheels[built++].settings);
    // Entries for new wheels start out invalid, so their first pose query works them out.
    poses.resize(built);
    return true;
  }

  // Bullet first fills the wheel from the shared tuning, and the lines below replace that with
  // this wheel's own values. The force limit is left to updateAction, as it depends on the mass.
  void AddBulletWheel(const WheelSettings& s) {
    btWheelInfo& info = vehicle->addWheel(ToBt(s.connectionPoint), kWheelDown, kWheelAxle,
                                          s.restLength, s.radius, tuning, s.front);
    // Bullet takes this one in centimetres: 0.3 m becomes 30.
    info.m_maxSuspensionTravelCm = s.maxTravel * 100;
    info.m_suspensionStiffness = s.stiffness;
    info.m_wheelsDampingCompression = s.dampingCompression;
    info.m_wheelsDampingRelaxation = s.dampingRelaxation;
    info.m_frictionSlip = s.frictionSlip;
    info.m_rollInfluence = s.rollInfluence;
  }

  // The built Bullet wheel for this index, with its transform brought up to date. The wheel's
  // pose changes only with a step or a move of the chassis, so it is worked out once for each.
  const btWheelInfo* Current(int wheel) {
    // A wheel added since the last step has a valid index but no Bullet wheel yet; null sends the
    // caller to its fallback.
    if (!vehicle || wheel < 0 || static_cast<std::size_t>(wheel) >= built) return nullptr;
    if (Rigidbody* rb = owner.Chassis()) (void)rb->Position();  // pulls a pose the game set
    PoseKey& key = poses[static_cast<std::size_t>(wheel)];
    const btTransform& x = chassis->getWorldTransform();
    // Asking for position and then rotation between two steps updates the wheel once, as long as
    // the chassis transform stays exactly equal.
    if (!key.valid || key.step != world->stepCount || !(key.chassis == x)) {
      // False takes the chassis' current transform, the one stored in the key, instead of the
      // interpolated one from its motion state.
      vehicle->updateWheelTransform(wheel, false);
      key = {true, world->stepCount, x};
    }
    return &vehicle->getWheelInfo(wheel);
  }

  // Needed when the wheels' state is changed by hand: placing the car where it already stands
  // alters neither the step count nor the chassis transform, so the keys would still match.
  void ForgetPoses() {
    for (PoseKey& key : poses) key.valid = false;
  }

  void Register() {
    // A set `world` means already registered; a second entry in the list would run the vehicle
    // twice per step.
    if (world) return;
    world = &PhysicsWorld::Get().Impl();
    world->preStepActions.push_back(this);
  }
  void Unregister() {
    if (!world) return;
    PhysicsWorld* current = PhysicsWorld::Find();
    // The world may have gone or been replaced since Register, so the stored pointer is compared
    // before anything is reached through it.
    if (current && &current->Impl() == world)
      std::erase(world->preStepActions, static_cast<btActionInterface*>(this));
    world = nullptr;
    vehicle.reset();
    chassis = nullptr;
  }

  WheelVehicle& owner;
  physics_detail::WorldImpl* world = nullptr;
  btRaycastVehicle::btVehicleTuning tuning;
  // Declared before `vehicle`, which keeps a pointer to it, so that it is destroyed after it.
  WheelRaycaster raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  btRigidBody* chassis = nullptr;
  // How many wheels, counted from the front of the owner's list, exist in `vehicle`. Wheels are
  // only ever appended, so an index means the same wheel in both.
  std::size_t built = 0;
  // What each built wheel's pose was last worked out from.
  struct PoseKey {
    bool valid = false;
    std::uint64_t step = 0;
    btTransform chassis;
  };
  std::vector<PoseKey> poses;
};

WheelVehicle::WheelVehicle() : impl(std::make_unique<Impl>(*this)) {}

WheelVehicle::~WheelVehicle() {
  // The world's list holds a plain pointer to Impl, which must be out of it before Impl is freed.
  // After OnDisable this does nothing.
  impl->Unregister();
}

void WheelVehicle::OnEnable() {
  impl->Register();
}

void WheelVehicle::OnDisable() {
  impl->Unregister();
}

int WheelVehicle::AddWheel(const WheelSettings& settings) {
  wheels.push_back({settings});
  return static_cast<int>(wheels.size()) - 1;
}

WheelVehicle::WheelState* WheelVehicle::At(int wheel) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return wheel >= 0 && static_cast<std::size_t>(wheel) < wheels.size()
             ? &wheels[static_cast<std::size_t>(wheel)]
             : nullptr;
}

const WheelVehicle::WheelState* WheelVehicle::At(int wheel) const {
  return const_cast<WheelVehicle*>(this)->At(wheel);
}

// The reference points into the wheel list, so a later AddWheel may leave it dangling.
const WheelSettings& WheelVehicle::Wheel(int index) const {
  const WheelState* w = At(index);
  return w ? w->settings : kNoWheel;
}

void WheelVehicle::Steering(int wheel, float radians) {
  if (WheelState* w = At(wheel)) w->steering = radians;
}
float WheelVehicle::Steering(int wheel) const {
  const WheelState* w = At(wheel);
  return w ? w->steering : 0;
}
void WheelVehicle::EngineForce(int wheel, float newtons) {
  if (WheelState* w = At(wheel)) w->engineForce = newtons;
}
float WheelVehicle::EngineForce(int wheel) const {
  const WheelState* w = At(wheel);
  return w ? w->engineForce : 0;
}
void WheelVehicle::Brake(int wheel, float newtons) {
  // A negative or NaN brake is stored as 0.
  if (WheelState* w = At(wheel)) w->brake = std::max(0.0f, newtons);
}
float WheelVehicle::Brake(int wheel) const {
  const WheelState* w = At(wheel);
  return w ? w->brake : 0;
}

bool WheelVehicle::WheelOnGround(int wheel) const {
  if (!impl->vehicle || wheel < 0 || static_cast<std::size_t>(wheel) >= impl->built) return false;
  return impl->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

Vec3 WheelVehicle::WheelPosition(int wheel) const {
  if (const btWheelInfo* info = impl->Current(wheel))
    return FromBt(info->m_worldTransform.getOrigin());
  const WheelState* w = At(wheel);
  if (!w) return GetTransform().Position();
  // With a connection point at (0.8, 0.5, 1.2) and a rest length of 0.35, the wheel hangs at (0.8,
  // 0.15, 1.2) in chassis space.
  return GetTransform().TransformPoint(w->settings.connectionPoint +
                                       Vec3(0, -w->settings.restLength, 0));
}

Quat WheelVehicle::WheelRotation(int wheel) const {
  if (const btWheelInfo* info = impl->Current(wheel))
    return glm::normalize(FromBt(info->m_worldTransform.getRotation()));
  const WheelState* w = At(wheel);
  const float steer = w ? w->steering : 0;
  // A positive turn about +y swings +z toward +x, so this fallback steers the same way as the
  // built wheels.
  return GetTransform().Rotation() * glm::angleAxis(steer, Vec3(0, 1, 0));
}

float WheelVehicle::WheelSpin(int wheel) const {
  if (!impl->vehicle || wheel < 0 || static_cast<std::size_t>(wheel) >= impl->built) return 0;
  return impl->vehicle->getWheelInfo(wheel).m_rotation;
}

Rigidbody* WheelVehicle::Chassis() const {
  // Components are only ever added after the others, so the first body stays first while alive.
  Rigidbody* rb = chassisBody.Get();
  if (!rb) {
    rb = GetComponent<Rigidbody>();
    chassisBody = rb;
  }
  // A switched-off body reads as no chassis but stays cached, so it is found again without a
  // lookup once it is back on.
  return rb && rb->IsActiveAndEnabled() ? rb : nullptr;
}

float WheelVehicle::ForwardSpeed() const {
  const Rigidbody* rb = Chassis();
  if (!rb) return 0;
  // Sideways and vertical motion drop out: a velocity of (3, 0, 4) with forward (0, 0, 1) gives 4.
  return glm::dot(rb->Velocity(), GetTransform().Forward());
}

void WheelVehicle::Place(const Vec3& position, const Quat& rotation) {
  GetTransform().SetPositionAndRotation(position, glm::normalize(rotation));
  if (Rigidbody* rb = Chassis()) {
    rb->Velocity(Vec3(0));
    rb->AngularVelocity(Vec3(0));
  }
  // With no vehicle built there is no suspension or spin to reset, and the next build starts
  // fresh.
  if (!impl->vehicle) return;
  impl->ForgetPoses();
  impl->vehicle->resetSuspension();
  for (int i = 0; i < impl->vehicle->getNumWheels(); ++i) {
    btWheelInfo& info = impl->vehicle->getWheelInfo(i);
    info.m_rotation = 0;
    // In the air Bullet goes on turning a wheel by its last step's rotation, so clearing the angle
    // alone would not stop the spin.
    info.m_deltaRotation = 0;
    // The old contact belongs to the place the car left; the next step's rays find the new one.
    info.m_raycastInfo.m_isInContact = false;
  }
}

}  // namespace engine
