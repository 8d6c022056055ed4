// The sound engine as the module that DeferredMediaFactory loads.
#include "deferredmediafactory.h"
#include "sdlmediafactory.h"

extern "C" Q_DECL_EXPORT MediaFactory* kivandiNewMediaFactory()
{
    return new SdlMediaFactory;
}
