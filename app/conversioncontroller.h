#pragma once

class DesktopSession;
class VideoFileConverter;

// Joins the back-end's Start and Stop to the conversion job, and the job's
// reports back to the back-end's state.
namespace ConversionController {

void setUp();
void tearDown();

} // namespace ConversionController

// The application's one conversion job; null outside setUp()..tearDown().
extern VideoFileConverter *converterInstance;

// What the desktop learns of the runs; null outside setUp()..tearDown().
extern DesktopSession *desktopSessionInstance;
