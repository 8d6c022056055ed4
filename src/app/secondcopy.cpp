// Refusing to run a second copy of the same program.
#include "secondcopy.h"

#include "edition.h"
#include "programend.h"
#include "prompter.h"
#include "singleinstance.h"

void refuseSecondCopy(SingleInstance& instance, Prompter& prompter, ProgramEnd& programEnd, const SplashDesign& texts)
{
    if (!instance.anotherCopyRunning())
        return;
    prompter.ask(texts.secondCopyText, texts.secondCopyTitle, BoxIcon::Error, BoxButtons::Ok);
    programEnd.endNow(0);
}
