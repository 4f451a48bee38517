#include "OrientationMath.h"

#include <cmath>
#include <numbers>

namespace tambrix {

namespace {

constexpr float verticalZone = 0.495f;

} // namespace

void kv_math_vec_quaternion_decompose(const kv_quaternion_t& q, kv_vec3_t& a, kv_vec3_t& b, kv_vec3_t& c)
{
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    a = { w * w + x * x - y * y - z * z, 2 * (x * y + w * z), 2 * (x * z - w * y) };
    b = { 2 * (x * y - w * z), w * w - x * x + y * y - z * z, 2 * (w * x + y * z) };
    c = { 2 * (x * z + w * y), 2 * (y * z - w * x), w * w - x * x - y * y + z * z };
}

kv_euler_t kv_math_quaternion_to_euler(const kv_quaternion_t& q, kv_pose_t& pose)
{
    const float t = q.w * q.x + q.y * q.z;
    kv_euler_t angles;
    if (std::fabs(t) > verticalZone)
    {
        const float sign = t > 0 ? 1.0f : -1.0f;
        angles.pitch = sign * std::numbers::pi_v<float> / 2;
        angles.roll = sign * std::fabs(2 * std::atan2(q.y, q.w));
        angles.yaw = 0;
        if (!pose.in_zone)
        {
            pose.zone_entry = { angles.pitch, angles.roll, 0 };
            pose.in_zone = 1;
        }
        angles.roll = angles.roll - pose.zone_entry.roll + pose.last.roll;
        angles.yaw = pose.last.yaw;
        return angles;
    }

    kv_vec3_t a, b, c;
    kv_math_vec_quaternion_decompose(q, a, b, c);
    angles.pitch = std::asin(b.z);
    angles.roll = std::atan2(-a.z, c.z);
    angles.yaw = std::atan2(-b.x, b.y);
    pose.in_zone = 0;
    pose.last = angles;
    return angles;
}

} // namespace tambrix
