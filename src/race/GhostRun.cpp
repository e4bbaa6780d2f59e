/*
 * Turns a recorded run into bytes and back. Recording goes through Reserve and then Add once per
 * step, which packs each pose into a 20-byte Step; Pose unpacks one for replay. Encode writes the
 * magic, then a checksum, then the body it covers, and Decode walks the same offsets, so the two
 * must change together. Save and Load wrap them with file access.
 */
#include "race/GhostRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/storage/TextFile.h"

namespace hl {

namespace {

// The version is the eighth byte, so a file of another version fails the same comparison as a
// foreign file.
constexpr char kMagic[8] = {'H', 'L', 'G', 'H', 'O', 'S', 'T', static_cast<char>(GhostRun::kVersion)};
constexpr float kQuantum = 32767.0f;
// Ten minutes of steps is more than any level's clock allows; a ghost file is never read beyond it.
constexpr std::uint32_t kMaxSteps = 50u * 60u * 10u;

// Bytes are taken as unsigned so that values above 127 are not sign-extended into the hash; the
// multiplication wraps at 32 bits.
std::uint32_t Fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return hash;
}

template <class T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

// Copies rather than casts, since a field may sit at an unaligned offset. The caller must have
// checked that the bytes are there.
template <class T>
T Get(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

// The clamp keeps the result within 16 bits: 0.5 becomes 16384, and anything above 1 becomes
// 32767.
std::int16_t Quantize(float c) {
  return static_cast<std::int16_t>(std::lround(std::clamp(c, -1.0f, 1.0f) * kQuantum));
}

}  // namespace

void GhostRun::Reserve(std::size_t count) { steps.reserve(std::min<std::size_t>(count, kMaxSteps)); }

bool GhostRun::Add(const Vector3& position, const Quaternion& rotation) {
  // With nothing reserved, size and capacity are both 0, so a run counts as full and Add refuses.
  if (Full()) return false;
  // q and -q are the same turn: keep w non-negative so that the sign bit is not wasted.
  Quaternion q = glm::normalize(rotation);
  if (q.w < 0.0f) q = -q;
  steps.push_back(
      {position.x, position.y, position.z, Quantize(q.x), Quantize(q.y), Quantize(q.z), Quantize(q.w)});
  return true;
}

GhostPose GhostRun::Pose(std::size_t i) const {
  const Step& s = steps[i];
  GhostPose pose;
  pose.position = {s.x, s.y, s.z};
  const Quaternion q(static_cast<float>(s.qw) / kQuantum, static_cast<float>(s.qx) / kQuantum,
                     static_cast<float>(s.qy) / kQuantum, static_cast<float>(s.qz) / kQuantum);
  // Rounding to 16 bits leaves the length slightly off 1, so it is restored here.
  pose.rotation = glm::normalize(q);
  return pose;
}

std::string GhostRun::Encode() const {
  std::string body;
  body.reserve(kHeaderBytes + steps.size() * kStepBytes);
  Put(body, layoutHash);
  Put(body, carIndex);
  Put(body, static_cast<std::uint32_t>(steps.size()));
  Put(body, raceTime);
  for (const Step& s : steps) {
    Put(body, s.x);
    Put(body, s.y);
    Put(body, s.z);
    Put(body, s.qx);
    Put(body, s.qy);
    Put(body, s.qz);
    Put(body, s.qw);
  }
  std::string out(kMagic, sizeof kMagic);
  Put(out, Fnv1a(body));
  out += body;
  return out;
}

GhostLoad GhostRun::Decode(std::string_view bytes, std::uint64_t expectedLayout, GhostRun& out,
                           std::string& problem) {
  // This size check comes first because the fixed-offset reads below rely on a whole header.
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    problem = "not a ghost file of this version";
    return GhostLoad::Damaged;
  }
  const std::string_view body = bytes.substr(sizeof kMagic + 4);
  if (Get<std::uint32_t>(bytes, sizeof kMagic) != Fnv1a(body)) {
    problem = "its checksum does not match: the file is damaged";
    return GhostLoad::Damaged;
  }
  const auto layout = Get<std::uint64_t>(body, 0);
  const auto car = Get<std::uint32_t>(body, 8);
  const auto count = Get<std::uint32_t>(body, 12);
  const auto time = Get<float>(body, 16);
  // The count is checked before it sizes the vector. Two steps need a body of 20 + 2 * 20 = 60
  // bytes, exactly.
  if (count > kMaxSteps || body.size() != 20 + static_cast<std::size_t>(count) * kStepBytes) {
    problem = "it holds " + std::to_string(body.size()) + " bytes of steps for " + std::to_string(count) +
              " steps: the file is damaged";
    return GhostLoad::Damaged;
  }
  if (expectedLayout != 0 && layout != expectedLayout) {
    problem = "it was recorded on a different layout (another level's, or this level's before it changed)";
    return GhostLoad::StaleLayout;
  }
  // Filled apart from the caller's run, so a refused file leaves `out` as it was.
  GhostRun run;
  run.layoutHash = layout;
  run.carIndex = car;
  run.raceTime = time;
  run.steps.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = 20 + static_cast<std::size_t>(i) * kStepBytes;
    Step& s = run.steps[i];
    s.x = Get<float>(body, at);
    s.y = Get<float>(body, at + 4);
    s.z = Get<float>(body, at + 8);
    s.qx = Get<std::int16_t>(body, at + 12);
    s.qy = Get<std::int16_t>(body, at + 14);
    s.qz = Get<std::int16_t>(body, at + 16);
    s.qw = Get<std::int16_t>(body, at + 18);
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) {
      problem = "step " + std::to_string(i) + " is not a position: the file is damaged";
      return GhostLoad::Damaged;
    }
  }
  out = std::move(run);
  return GhostLoad::Loaded;
}

GhostLoad GhostRun::Load(const std::string& path, std::uint64_t expectedLayout, GhostRun& out,
                         std::string& problem) {
  TextRead read = TextFile::Read(path);
  if (read.status == ReadStatus::Missing) {
    problem = "there is no ghost file";
    return GhostLoad::Missing;
  }
  if (!read.ok()) {
    problem = read.error;
    return GhostLoad::Damaged;
  }
  return Decode(read.text, expectedLayout, out, problem);
}

bool GhostRun::Save(const std::string& path) const { return TextFile::Write(path, Encode()); }

}  // namespace hl
