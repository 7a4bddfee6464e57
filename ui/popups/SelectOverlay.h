#pragma once

#include <string>
#include <string_view>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/lifetime/Handle.h"
#include "ui/popups/DataSelect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What the selection menu and the popup share: while enabled it answers one request event
// by showing its options, and it reports the option taken, kSelectDelaySeconds after the
// tap, under the option's own event name. While open it holds the interface's focus.
//
// The first answer wins: once an option is tapped (or the popup closed), later taps of the
// same showing are ignored.
class SelectOverlay : public engine::Component {
public:
    static constexpr float kSelectDelaySeconds = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* _container = nullptr;
    // Where the request's caption is shown, or none; hidden for a request without one.
    engine::Text* _caption = nullptr;

protected:
    // Answers the request event named.
    explicit SelectOverlay(EventNames::Name<MyUtilites::Payload> requestEvent)
        : _onRequest(MyUtilites::On<&SelectOverlay::OnRequest>(this, requestEvent)) {}

    // Puts the request's options on the buttons; false when the request cannot be shown.
    virtual bool Fill(const DataSelect& request) = 0;
    // Stops the options of this showing from taking further taps.
    virtual void LockOptions() = 0;

    // The buttons' click handler.
    void OnSelect(std::string_view keyEvent, ItemSelect& payload);
    void Hide();

    bool _didSelect = false;
    std::string _keyEvent;

private:
    void OnRequest(const MyUtilites::Payload& payload);
    void Show();
    engine::Routine ReportAfterDelay(std::string keyEvent, engine::Handle<ItemSelect> payload);

    MyUtilites::Subscription _onRequest;
};
