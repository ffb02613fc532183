/*
 * Builds a face from one scene object per expression, for the eyes and again for the mouth, and
 * switches those objects on and off to change it. An animator on each feature plays clips whose
 * tracks find the drawings by name, so objects, tracks and clips all take their names from one
 * table. The integers is_death, is_damage, idle_stage and damage_stage choose the clip. The
 * drawings stay inside the shared geometry, which each decal keeps alive.
 */
#include "content/characters/face/face.h"

#include <algorithm>

#include "content/characters/face/expressions.h"
#include "engine/animation/animator.h"
#include "engine/render/drawable.h"

namespace smithereens {
namespace {

// The stage number that picks the first entry of either list: 2 gives Happy or Wailing, 3 Cheeky
// or Startled, 4 Content or Wincing.
constexpr int kFirstStage = 2;
constexpr std::array kIdleStages{Expression::Happy, Expression::Cheeky, Expression::Content};
constexpr std::array kHurtStages{Expression::Wailing, Expression::Startled, Expression::Wincing};
constexpr std::array<const char*, kEyeExpressionCount> kExpressionNames{
    "Happy",   "Cheeky",     "Content", "Wailing", "Startled",
    "Wincing", "KnockedOut", "Blink",   "Glance"};

std::string NameOf(Expression expression) {
  return kExpressionNames[static_cast<std::size_t>(expression)];
}

// Shows one drawing: on the skull, and on each shard of the skin wherever that is now.
class FaceDecal final : public Drawable {
 public:
  // Each piece's shard index must lie within `shards`. Carriers keep the order of the pieces,
  // since Draw pairs the two lists by index.
  FaceDecal(std::shared_ptr<const FaceDrawing> drawing, std::span<const Ref<SceneObject>> shards)
      : _drawing(std::move(drawing)) {
    for (const FaceDrawing::Piece& piece : _drawing->onSkin)
      _carriers.push_back(shards[piece.shard]);
  }

  void Draw(DrawSink& sink) const override {
    const Material material;
    sink.AddMesh(_drawing->onSkull, Object().LocalToWorld(), material, kWhite);
    for (std::size_t i = 0; i < _carriers.size(); ++i) {
      if (!_carriers[i] || !_carriers[i]->IsActive()) continue;
      sink.AddMesh(_drawing->onSkin[i].mesh, _carriers[i]->LocalToWorld(), material, kWhite);
    }
  }

 private:
  std::shared_ptr<const FaceDrawing> _drawing;
  std::vector<Ref<SceneObject>> _carriers;  // For each piece.
};

// Another expression that interrupts a clip's own for a moment.
struct Beat {
  Expression expression;
  float from;
  float seconds;
};

AnimationClip Clip(Expression usual, float length = 1, const std::vector<Beat>& beats = {}) {
  // The first beat that covers the moment wins, and its end is left out: Blink at 2.2 for 0.12
  // shows from 2.2 until just before 2.32. Captures are by value because the tracks outlive this
  // call.
  const auto shownAt = [=](float time) {
    for (const Beat& beat : beats) {
      if (time >= beat.from && time < beat.from + beat.seconds) return beat.expression;
    }
    return usual;
  };
  AnimationClip clip{NameOf(usual), length};
  const auto addTrack = [&](Expression expression) {
    const std::string name = NameOf(expression);
    // Blink comes four times among the eyes' beats but needs one track, which switches it on for
    // all four.
    if (std::ranges::count(clip.tracks, name, &AnimationTrack::object) > 0) return;
    clip.tracks.push_back(
        {name, Channel::Active, [=](float time) { return Vec3(shownAt(time) == expression); }});
  };
  addTrack(usual);
  for (const Beat& beat : beats) addTrack(beat.expression);
  return clip;
}

std::shared_ptr<const AnimatorController> MakeController(const std::vector<Beat>& idleBeats) {
  constexpr float kIdleLength = 9;
  AnimatorController controller;
  const auto add = [&](AnimationClip clip, std::vector<AnimationCondition> when) {
    // Reads the name before the next statement moves the clip away.
    controller.transitions.push_back({.to = clip.name, .when = std::move(when), .blend = 0});
    controller.clips.push_back(std::move(clip));
  };
  for (int i = 0; i < std::ssize(kIdleStages); ++i) {
    const int stage = kFirstStage + i;
    add(Clip(kIdleStages[i], kIdleLength, idleBeats),
        {{"is_death", 0}, {"is_damage", 0}, {"idle_stage", stage}});
    add(Clip(kHurtStages[i]), {{"is_death", 0}, {"is_damage", 1}, {"damage_stage", stage}});
  }
  add(Clip(Expression::KnockedOut), {{"is_death", 1}});
  return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace

SceneObject& AddFace(SceneObject& head, std::span<const Ref<SceneObject>> shards,
                     const std::shared_ptr<const CharacterGeometry>& geometry) {
  SceneObject& face = head.AddChild("Face");
  const auto addFeature = [&](const char* name, const std::vector<FaceDrawing>& drawings,
                              const std::vector<Beat>& idleBeats) {
    SceneObject& feature = face.AddChild(name);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
      SceneObject& drawing = feature.AddChild(kExpressionNames[i]);
      // Points at one drawing but shares ownership of the whole geometry. The index doubles as the
      // Expression value, so `drawings` has to follow the enum's order.
      drawing.Add<FaceDecal>(std::shared_ptr<const FaceDrawing>(geometry, &drawings[i]), shards);
      drawing.SetActive(false);
    }
    feature.Add<Animator>().controller = MakeController(idleBeats);
  };
  using enum Expression;
  addFeature("Eyes", geometry->eyes,
             {{Blink, 2.2f, 0.12f},
              {Glance, 4.4f, 0.9f},
              {Blink, 5.3f, 0.12f},
              {Blink, 8.2f, 0.1f},
              {Blink, 8.45f, 0.1f}});
  addFeature("Mouth", geometry->mouths, {});
  return face;
}

}  // namespace smithereens
