#pragma once

// The library's interface-thread group: tasks on the interface thread, the modal dialogs and the toasts.
#include "NotificationAudioNames.h"
#include "ToastNotification.h"
#include "UIDialogs.h"
#include "UIResults.h"
#include "UITask.h"
