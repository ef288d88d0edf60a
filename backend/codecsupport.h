#pragma once

#include <QString>

namespace CodecSupport {

// Whether a container (".mp4") can hold a stream made with a codec label of
// the window's lists ("G.711"). "Same as source", "None" and any label or
// container that the table does not know count as fitting.
bool fits(const QString &container, const QString &codecLabel);

} // namespace CodecSupport
