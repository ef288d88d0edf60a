#include "codecsupport.h"

#include "choicetable.h"

#include <iterator>

namespace {

struct Pair
{
    const char *container;
    const char *codec;
};

// Found by trying every pair with ffmpeg (scripts/make-codec-table.py): a
// refused pair fails the run, or ffmpeg quietly leaves the stream out.
constexpr Pair refused[] = {
#include "codectable.inc"
};

} // namespace

namespace CodecSupport {

bool fits(const QString &container, const QString &codecLabel)
{
    const ChoiceTable::Choice *codec = ChoiceTable::find(ChoiceTable::Kind::Video, codecLabel);
    if (!codec)
        codec = ChoiceTable::find(ChoiceTable::Kind::Audio, codecLabel);
    if (!codec || !codec->encodes)
        return true;
    const QString ext = container.toLower();
    for (const Pair &pair : refused) {
        if (ext == QLatin1String(pair.container) && codecLabel == QLatin1String(pair.codec))
            return false;
    }
    return true;
}

} // namespace CodecSupport
