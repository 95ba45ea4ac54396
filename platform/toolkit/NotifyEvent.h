#pragma once
// Optional handlers of the components. An empty function means "not assigned",
// and several rules depend on telling the two apart.

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* Sender)>;
