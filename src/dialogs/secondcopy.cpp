// Refusing to run a second copy of the same program.
#include "dialogs/secondcopy.h"

#include "editions/edition.h"
#include "platform/programend.h"
#include "platform/prompter.h"
#include "platform/singleinstance.h"

void refuseSecondCopy(SingleInstance& instance, Prompter& prompter, ProgramEnd& programEnd, const SplashDesign& texts)
{
    if (!instance.anotherCopyRunning())
        return;
    prompter.ask(texts.secondCopyText, texts.secondCopyTitle, BoxIcon::Error, BoxButtons::Ok);
    programEnd.endNow(0);
}
