#pragma once

#include <cstdint>

namespace tambrix {

struct kv_quaternion_t
{
    float w = 1, x = 0, y = 0, z = 0;
};

struct kv_vec3_t
{
    float x = 0, y = 0, z = 0;
};

struct kv_euler_t
{
    float pitch = 0, roll = 0, yaw = 0;
};

// What one stick's orientation decoding remembers between records.
struct kv_pose_t
{
    uint8_t in_zone = 0; // the stick points nearly straight up or down
    kv_euler_t last;     // the last angles outside that zone
    kv_euler_t zone_entry;
};

// The columns of the rotation matrix of q: a = R·(1,0,0), b = R·(0,1,0), c = R·(0,0,1).
void kv_math_vec_quaternion_decompose(const kv_quaternion_t& q, kv_vec3_t& a, kv_vec3_t& b, kv_vec3_t& c);

// The stick's angles in radians. Near the vertical, where yaw cannot be told from roll, the last yaw before
// the zone is kept and roll continues from where it was.
kv_euler_t kv_math_quaternion_to_euler(const kv_quaternion_t& q, kv_pose_t& pose);

} // namespace tambrix
