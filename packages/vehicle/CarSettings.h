#pragma once
// Tuning of one car: body, engine, brakes, steering and wheel layout. Speeds are in km/h, as a
// designer writes them.
#include "engine/core/Math.h"
#include "engine/physics/WheelVehicle.h"

namespace packages::vehicle {

struct CarSettings {
  float mass = 1200;
  // Chassis collision box, local to the car's root (the root sits on the wheels' ground line).
  engine::Vec3 chassisSize{1.8f, 0.6f, 4.2f};
  engine::Vec3 chassisCenter{0, 0.75f, 0};

  float topSpeedKmh = 160;
  float reverseTopSpeedKmh = 30;
  // The most a nitro boost may reach; the controller itself never drives past topSpeedKmh.
  float maxNitroSpeedKmh = 220;
  // Total drive force at the driven wheels, newtons.
  float engineForce = 7000;
  // Total braking force, newtons; also used by the stop flag.
  float brakeForce = 14000;
  // Braking force when neither pedal is pressed (engine braking and rolling resistance).
  float coastBrakeForce = 1200;
  // Below the top speed by this much (m/s) the drive force starts to fade, so the car settles
  // at its top speed instead of passing it.
  float topSpeedFade = 1.0f;

  // Steering lock in degrees at rest and at top speed (in between it blends linearly).
  float maxSteerAngle = 32;
  float steerAngleAtTopSpeed = 8;
  // How fast the wheels turn toward the wanted angle, degrees per second.
  float steerRate = 180;

  // Keys and on-screen buttons are all or nothing, so their steering builds up and lets go over
  // time and its lock shrinks with speed; a stick and External input turn the wheels directly.
  // A held key turns the car's heading at most this fast, degrees per second...
  float keyYawRate = 40;
  // ...and asks for at most this sideways acceleration, m/s².
  float keyLateralGrip = 11;
  // Seconds a key's steering takes to build from straight to full, and to let go back.
  float keySteerRise = 0.4f;
  float keySteerRelease = 0.2f;

  // A key-steered car heading off the road is steered back toward the racing line: at full
  // strength up to assistFullKmh, fading out to nothing at assistNoneKmh.
  float assistFullKmh = 50;
  float assistNoneKmh = 90;
  // How far ahead of the car the assist judges its place on the road, seconds of travel.
  float assistLookAhead = 0.8f;
  // The most sideways acceleration the assist steers for, m/s², so it never spins the car.
  float assistLateralGrip = 13;

  // Wheel layout: half the track width, half the wheelbase, and the connection height.
  float halfTrack = 0.78f;
  float halfWheelbase = 1.35f;
  float connectionHeight = 0.5f;
  bool frontDrive = false;
  bool rearDrive = true;
  // Radius, suspension and grip of every wheel (position and front flag are set per wheel).
  engine::WheelSettings wheel{
      .connectionPoint = engine::Vec3(0), .radius = 0.34f, .restLength = 0.3f};
};

}  // namespace packages::vehicle
