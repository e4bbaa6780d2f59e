/*
 * Builds the notification canvas with a small and a large card and fills in the component that
 * drives them. Both cards come from BuildCard, which nests a text in a plate in a coloured frame
 * and hands back the frame and the text, the two parts that carry the news colour.
 */
#include "content/NotificationPopupBuilder.h"

#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/NotificationUI.h"

namespace hl {

namespace {
constexpr float kFrame = 5.0f;  // the coloured frame's width round the plate

// A coloured frame with a dark plate and a text inside; returns the frame image.
Image* BuildCard(const char* name, Transform& parent, const ui::Place& place, int fontSize, Text*& text) {
  Image* frame = ui::MakeImage(name, parent, place, NotificationLook::kGoodNews, sprite::kPanel);
  ui::Place inner{{0.5f, 0.5f}, {0.0f, 0.0f}, {place.size.x - 2 * kFrame, place.size.y - 2 * kFrame}};
  Image* plate = ui::MakeImage("Plate", frame->transform(), inner, NotificationLook::kPlate, sprite::kPanel);
  ui::Place line{{0.5f, 0.5f}, {0.0f, 0.0f}, {inner.size.x - 24.0f, inner.size.y}};
  text = ui::MakeText("Text", plate->transform(), line, "", fontSize, NotificationLook::kGoodNews,
                      TextAnchor::MiddleCenter, true);
  return frame;
}
}  // namespace

NotificationUI* BuildNotificationPopup(Transform* parent) {
  Canvas* canvas = ui::MakeScreenCanvas("Notification", NotificationLook::kSortingOrder, parent);
  Transform& root = canvas->transform();
  return canvas->gameObject()->AddComponentWith<NotificationUI>([&](NotificationUI& n) {
    n.goodNewsColor = NotificationLook::kGoodNews;
    n.badNewsColor = NotificationLook::kBadNews;
    // The explicit centre pivot makes the card grow from its middle and not from its top edge.
    n.SmallNotificationBg =
        BuildCard("SmallNotification", root, {{0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 84.0f}, {0.5f, 0.5f}},
                  30, n.SmallNotificationText);
    n.SmallNotification = &n.SmallNotificationBg->transform();
    // Hidden by scale and still active, so growing it is enough to show it; the large card is
    // switched off instead.
    n.SmallNotification->SetLocalScale(Vec3::zero);
    Image* large = BuildCard("LargeNotification", root, {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 220.0f}}, 52,
                             n.LargeNotificationText);
    n.LargeNotification = &large->transform();
    large->gameObject()->SetActive(false);
  });
}

}  // namespace hl
