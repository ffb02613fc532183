/*
 * Builds a puppet's speech bubble and keeps it shaped to what is being said. AddSpeech makes a
 * canvas, AddBubble fills it with balloon, tail and text, and both speakers are handed that one
 * SpeechBubble. While the bubble is active, BubbleShape reads the text's width and the group's
 * alpha in LateUpdate to set size and scale, then slides the tail towards the target that
 * FollowWorldPoint follows.
 */
#include "content/characters/template/speech_bubble.h"

#include "content/ui/kit.h"
#include "engine/scene/camera.h"
#include "engine/ui/layout/placement.h"
#include "puppet/face/speech.h"

namespace smithereens {
namespace {

constexpr UiBox kBalloonBox{280, 480, 520, 128};
constexpr float kTailHeight = 48;
constexpr float kPadding = 40;      // Beside the words.
constexpr float kSideMargin = 212;  // Clear of the HUD's side buttons.
constexpr float kWidest = kScreenBox.width - 2 * kSideMargin;

// Fits the bubble to its line, pops it up as it fades in, and keeps its tail over the speaker.
class BubbleShape final : public Component {
 public:
  void LateUpdate() override {
    // Until the follower has a camera there is no screen point to aim at, so the shape stays as it
    // was.
    if (!bubble->IsActive() || !follow->camera) return;
    const float width = std::min(bubble->replica->PreferredWidth() + 2 * kPadding, kWidest);
    auto& rect = Object().Get<RectTransform>();
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    // At alpha 0 the bubble is half size and at 1 full size; OutBack overshoots, so it swells a
    // little past full size on the way.
    Object().SetLocalScale(Vec3(Lerp(0.5f, 1.f, Eased(Ease::OutBack, bubble->group->alpha))));

    const Vec2 head = rect.ScreenToLocal(follow->camera->WorldToScreen(follow->target->Position()));
    // Keeps the tail off the rounded corners: a width of 300 lets it move 70 either way. Below 160
    // the difference turns negative, and the floor of 0 centres the tail and keeps clamp's bounds
    // in order.
    const float reach = std::max(0.f, width / 2 - 2 * kPadding);
    tail->SetAnchoredPosition({std::clamp(head.x, -reach, reach), tail->AnchoredPosition().y});
  }

  Ref<SpeechBubble> bubble;
  Ref<FollowWorldPoint> follow;
  Ref<RectTransform> tail;
};

// The second figure hides the balloon's outline where the two meet.
Figures MakeTail() {
  const float edge = Skins::kOutline / 2;
  return MakeFigures({{.points = {{-26, edge}, {-10, -kTailHeight + edge}, {30, edge}},
                       .center = {0, -10},
                       .outline = Skins::kOutline,
                       .outlineColor = Palette::kInk},
                      {.points = {{-26, 14}, {-21, -3}, {21, -3}, {36, 14}}, .center = {0, 5}}});
}

FollowWorldPoint& FollowHead(SceneObject& bubble, const CharacterModel& model) {
  const RigPart head = LayOutRig(model.proportions)[static_cast<std::size_t>(BodyPart::Head)];
  auto& follow = bubble.Add<FollowWorldPoint>();
  follow.target = model.segments[static_cast<std::size_t>(BodyPart::Head)];
  // The target is the head's segment, so the offset covers only what is left from the head's
  // centre to the model's top.
  follow.worldOffset = kUp * (model.top - head.center.y);
  follow.margins = {{kSideMargin, 300}, {kSideMargin, 250}};
  follow.smoothing = 0.12f;
  return follow;
}

SpeechBubble& AddBubble(UiNode screen, const CharacterModel& model) {
  UiBox box = kBalloonBox;
  box.height += kTailHeight;
  const UiNode node = screen.Child("Bubble", box);
  // With the pivot at the middle of the bottom edge, width and scale change around the tail's end
  // instead of pulling it off the head.
  node.SetPivot({0.5f, 0});

  UiBox balloon = kBalloonBox;
  balloon.anchor = Anchor::Fill;
  AddImage(node, "Balloon", balloon, Skins::Outlined({kWhite}, 44));
  const Vec2 tailRoot = kBalloonBox.Center() + Vec2(0, kBalloonBox.height / 2);
  const UiNode tail =
      AddImage(node, "Tail", UiBox::Around(tailRoot, 80, 2 * kTailHeight), MakeTail());

  auto& bubble = node.Add<SpeechBubble>();
  // The inset of 16 is less than kPadding's 40, so the text keeps some slack until kWidest caps
  // the bubble.
  bubble.replica = AddText(node, "Replica", balloon.Inset(16), "", DarkText(46));
  bubble.group = node.Add<CanvasGroup>();
  bubble.group->alpha = 0;

  auto& shape = node.Add<BubbleShape>();
  // LateUpdate uses all three references unchecked, so they must be set before its first run.
  shape.bubble = bubble;
  shape.follow = FollowHead(node.Object(), model);
  shape.tail = tail;
  return bubble;
}

}  // namespace

void AddSpeech(SceneObject& puppet, const CharacterModel& model) {
  SceneObject& speech = puppet.AddChild("Speech");
  const auto screen = SetUpCanvas(speech, CanvasOrder::SpeechBubble);
  screen->receivesInput = false;
  SpeechBubble& bubble = AddBubble(screen, model);
  speech.Add<IdleSpeechBubbleInvoke>().bubble = bubble;
  speech.Add<ActiveSpeechBubbleInvoke>().bubble = bubble;
}

}  // namespace smithereens
