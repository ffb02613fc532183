/*
 * Lays out the screen on which a part of a photo is framed, and gives its pieces to the Pictrim on
 * the root. The picture and the shade sit in a clipped node, with the frame and its handles above
 * them. CropArea receives shade and frame as the two parts of the selection, so both start from
 * the same box.
 */
#include "content/screens/photo_screens.h"
#include "screens/cropping/crop_area.h"
#include "screens/cropping/pictrim.h"

namespace smithereens {
namespace {

constexpr Color kBackdrop = Rgb(0x1B0F3A);
constexpr UiBox kArea{36, 240, 1008, 1200};
constexpr UiBox kSelection = UiBox::Around(kArea.Center(), 540, 720);

// A ring around the selection, which reaches past the area wherever that is.
UiNode AddShade(UiNode parent) {
  // More than the selection can be away from an edge of the area, which is 1008 by 1200. The
  // ring's inner edge is the selection itself.
  constexpr float kWidth = 1200;
  const UiNode shade = parent.Child("Shade", kSelection);
  AddImage(shade, "Ring", kSelection.Inset(-kWidth),
           Skins::Ring({WithAlpha(kBackdrop, 0.6f)}, kWidth, 0));
  return shade;
}

void AddGuideline(UiNode frame, Vec2 from, Vec2 to) {
  // A line from {1/3, 0} to {1/3, 1} is upright, so it gets its 3 units of width in x and its
  // length from the anchors. Being fractions of the frame, these keep the lines at the thirds when
  // its size changes.
  const Vec2 halfWidth = from.x == to.x ? Vec2(1.5f, 0) : Vec2(0, 1.5f);
  RectTransform& line =
      AddImage(frame, "Guideline", kSelection, Skins::Flat({Rgb(0xFFFFFF, 0.6f)})).Transform();
  line.SetAnchors(from, to);
  line.SetOffsets(-halfWidth, halfWidth);
}

// A gold angle, whose arms run along the selection's edges.
void AddHandle(UiNode frame, Vec2 corner, Anchor anchor) {
  constexpr float kArm = 72;
  // For corner {-1, -1} this is (540, 840) - (270, 360) = (270, 480). The node has no size and is
  // anchored to that corner, so it goes where the corner goes.
  const Vec2 tip = kSelection.Center() + corner * Vec2(kSelection.width, kSelection.height) / 2.f;
  const UiNode handle = frame.Child("Handle", UiBox::Around(tip, 0, 0, anchor));
  // Ink first, then gold on top. Ink arms are 102 by 30 and gold ones 90 by 18, which leaves an
  // edge of 6 all round.
  for (const auto& [color, width] : {std::pair(Palette::kInk, 30.f), {Palette::kAccent, 18.f}}) {
    for (const Vec2& arm : {Vec2(kArm, 0), Vec2(0, kArm)}) {
      AddImage(handle, "Arm", UiBox::Around(tip - corner * arm / 2.f, arm.x + width, arm.y + width),
               Skins::Flat({color}, kFullyRound));
    }
  }
}

UiNode AddFrame(UiNode parent) {
  const UiNode frame = parent.Child("Selection", kSelection);
  for (const float third : {1 / 3.f, 2 / 3.f}) {
    AddGuideline(frame, {third, 0}, {third, 1});
    AddGuideline(frame, {0, third}, {1, third});
  }
  // Both rings straddle the selection's edge: 7 of ink to each side, then 3 of white, so 4 of ink
  // stay visible on either side.
  AddImage(frame, "Edge", kSelection.Inset(-7), Skins::Ring({Palette::kInk}, 14, 0));
  AddImage(frame, "Line", kSelection.Inset(-3), Skins::Ring({kWhite}, 6, 0));
  AddHandle(frame, {-1, -1}, Anchor::TopLeft);
  AddHandle(frame, {1, -1}, Anchor::TopRight);
  AddHandle(frame, {-1, 1}, Anchor::BottomLeft);
  AddHandle(frame, {1, 1}, Anchor::BottomRight);
  return frame;
}

void AddArea(UiNode screen, Pictrim& cropper) {
  const auto node = AddHitArea(screen, "CropArea", kArea);
  node->hitPadding = Vec2(36);  // For a corner at its very edge.
  const UiNode clip = node.Child("Clip");
  clip.Add<RectClip>();

  auto& area = node.Add<CropArea>();
  const auto background = AddImage(clip, "Picture", kArea, Skins::Flat({kWhite}));
  area.picture = background.Add<RawImage>();
  // The frame is a child of the node and not of the clip, or handles at the border of the area
  // would be cut in half.
  area.selectionParts = {AddShade(clip), AddFrame(node)};
  cropper.area = area;
  cropper.pictureBackground = background;
}

void AddButtons(UiNode screen, Pictrim& cropper) {
  const UiButton pick =
      AddWideButton(screen, "ReturnToPick", {100, 1482, 700, 148}, Palette::kNeutral, "", "pick");
  cropper.returnToPickButton = pick;
  cropper.buttonText = pick.label;
  cropper.preselectedText = "USE MY PHOTO";
  cropper.customText = "ANOTHER PHOTO";
  cropper.rotateButton =
      AddIconButton(screen, "Rotate", {828, 1482, 148, 148}, Palette::kNeutral, "rotate");

  const UiButton crop = AddAdButton(screen, "Crop", {220, 1682, 640, 188}, "CROP");
  cropper.cropButton = crop;
  cropper.cropButtonBack = crop.face;
  cropper.adsIcon = crop.icon;
  cropper.cropButtonText = crop.label;
  // Taken from the finished button, so it has to follow AddAdButton. The cropper then holds both
  // looks, with and without the ad.
  cropper.adsBack = crop.face->skin;
  cropper.usualBack = Skins::WideButton(Palette::kConfirm);
}

}  // namespace

void BuildCropScreen(SceneObject& root) {
  const auto screen = SetUpCanvas(root, CanvasOrder::Dialog);
  // The canvas starts out disabled.
  screen->SetEnabled(false);
  auto& cropper = root.Add<Pictrim>();

  AddBackdrop(screen, {kBackdrop});
  AddArea(screen, cropper);
  AddButtons(screen, cropper);

  const UiNode header = AddSafeArea(screen);
  AddText(header, "Title", {150, 68, 640, 100, Anchor::Top}, "FRAME THE FACE", LightText(72));
  cropper.closeButton = AddCloseButton(header, "Close");
}

}  // namespace smithereens
