// The sound engine as the module that DeferredMediaFactory loads.
#include "sound/deferredmediafactory.h"
#include "sound/sdlmediafactory.h"

extern "C" Q_DECL_EXPORT MediaFactory* kivandiNewMediaFactory()
{
    return new SdlMediaFactory;
}
