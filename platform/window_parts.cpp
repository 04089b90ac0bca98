#include "platform/window_parts.h"

namespace platform {

WindowParts::~WindowParts()
{
    // A part's destructor may end another part (one it made): take each
    // off the list before deleting it, and skip those already gone.
    while (!parts_.empty()) {
        QPointer<WindowPart> part = parts_.back();
        parts_.pop_back();
        delete part.data();
    }
}

WindowPart::WindowPart(WindowParts& parts, QObject* parent) : QObject(parent)
{
    // Parts made and dropped while the window stands leave no entries behind.
    std::erase_if(parts.parts_, [](const QPointer<WindowPart>& p) { return p.isNull(); });
    parts.parts_.emplace_back(this);
}

} // namespace platform
