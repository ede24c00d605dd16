/*
 * Shows a message and schedules its hiding under a name, so that a newer message can replace the
 * pending call.
 */
#include "sdk/core/sample/Dialogs.h"

namespace Zorbe::Sample {

void NotificationDialog::ShowMessage(std::string_view message) {
    constexpr std::string_view kHideCall = "Hide";
    constexpr float kSecondsShown = 2;

    txt->SetText(message);
    dialog->SetActive(true);
    // Without this, a message shown 1.5 seconds after another would vanish after half a second.
    CancelCall(kHideCall);
    CallLater(kHideCall, kSecondsShown, [this] { Hide(); });
}

}  // namespace Zorbe::Sample
