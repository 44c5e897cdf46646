/*
 * Builds small physics scenes and keeps a record of the callbacks they produce. A test creates its
 * objects through the static helpers, attaches recorders before the steps it wants observed, runs
 * Steps and then reads the counters. The helpers return references to live objects, which must not
 * be used once the object is destroyed.
 */
#pragma once
// Shared scene pieces for the physics tests: boxes, bodies and a behaviour that records what it
// is told. Frames are run with the fixed delta, so one frame is exactly one physics step.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestEngine.h"

namespace physics_testing {

using namespace engine;

class Recorder : public Behaviour {
 public:
  // Holds copies of names and points, so an entry stays readable after the callback has returned
  // or the other object is gone.
  struct Contact {
    std::string other;
    std::string root;
    bool otherHasBody = false;
    std::vector<ContactPoint> points;
  };
  void OnCollisionEnter(const Collision& c) override {
    contacts.push_back({c.gameObject->Name(),
                        c.root->Name(),
                        c.rigidbody != nullptr,
                        {c.contacts.begin(), c.contacts.end()}});
  }
  void OnTriggerEnter(Collider& other) override { Note(enters, enterStep, other); }
  void OnTriggerStay(Collider& other) override { Note(stays, stayStep, other); }
  void OnTriggerExit(Collider& other) override { Note(exits, exitStep, other); }

  std::vector<Contact> contacts;
  int enters = 0, stays = 0, exits = 0;
  // Frame of the latest callback of its kind, -1 before the first. Differences between them count
  // physics steps.
  std::int64_t enterStep = -1, stayStep = -1, exitStep = -1;
  // Shared by enter, stay and exit, so it names the object of whichever came last.
  std::string lastOther;

 private:
  void Note(int& count, std::int64_t& step, Collider& other) {
    ++count;
    step = Time::FrameCount();
    lastOther = other.GetGameObject().Name();
  }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDt = 0.02f;

  // Runs before the test body, so a test that wants gravity sets it there.
  PhysicsTest() { Physics::Gravity(Vec3(0)); }

  // One fixed step per frame.
  void Steps(int n) { Step(n, kDt); }

  static GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                         GameObject* parent = nullptr) {
    GameObject& o = GameObject::Create(name, parent);
    // A world position even when a parent is given, so a child does not move with the parent's
    // offset here.
    o.GetTransform().Position(position);
    o.AddComponent<BoxCollider>().Size(size);
    return o;
  }
  static Rigidbody& Body(GameObject& o, float mass = 1) {
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.Mass(mass);
    return rb;
  }
  // The object must already have a box collider, as the pointer is dereferenced without a check.
  static BoxCollider& ColliderOf(GameObject& o) { return *o.GetComponent<BoxCollider>(); }
};

}  // namespace physics_testing
