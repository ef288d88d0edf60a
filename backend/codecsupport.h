#pragma once

#include <QString>

namespace CodecSupport {

// Whether a container (".mp4") can hold a stream made with a codec label of
// the window's lists ("G.711"). Choices that encode nothing ("Same as source",
// "None"), labels outside the table of choices and containers that the codec
// table does not know count as fitting.
bool fits(const QString &container, const QString &codecLabel);

} // namespace CodecSupport
