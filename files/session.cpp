#include "files/session.h"

namespace files {

// Temporary: the main and view windows still reach this one session until
// they own theirs. Kept out of ViewerState.cpp so the readers built alone
// (fuzz and sanitized replays) need none of the session's lists.
Session& defaultSession()
{
    static Session session;
    return session;
}

ViewerState& viewerState() { return defaultSession().state; }

void resetViewerState() { defaultSession().state = defaultViewerState(); }

} // namespace files
