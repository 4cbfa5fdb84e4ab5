#include "render/background_state.h"
#include "render/view_state.h"

ViewState viewState;
BackgroundState backgroundState;
