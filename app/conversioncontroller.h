#pragma once

class DesktopSession;
class KeyframeFinder;
class SourceDescriber;
class VideoFileConverter;

// Joins the back-end's Start and Stop to the conversion job, and the job's
// reports back to the back-end's state. Each source is described as soon as it
// is named, so that the job keeps all its tracks.
namespace ConversionController {

void setUp();
void tearDown();

} // namespace ConversionController

// The application's one conversion job; null outside setUp()..tearDown().
extern VideoFileConverter *converterInstance;

// What the desktop learns of the runs; null outside setUp()..tearDown().
extern DesktopSession *desktopSessionInstance;

// Describes each new source for the back-end; null outside setUp()..tearDown().
extern SourceDescriber *sourceDescriberInstance;

// Asks the tool where a copied part will really begin; null outside setUp()..tearDown().
extern KeyframeFinder *keyframeFinderInstance;
